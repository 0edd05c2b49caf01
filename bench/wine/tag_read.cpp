// One entry's tags read as a tooltip reads them (the file service's ranged reader and the tag
// reader), against a bare program's least work on the same file: open it, read its first 4 KB,
// close it. Alternated batch by batch, each file in turn.
//
//     tag_read.exe ROUNDS FILE...
//
// Prints, per file, each one's median microseconds a read and their ratio, and the title read.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "playlist/track_tags.h"

using namespace kestrune;

namespace {

constexpr int kBatch = 200;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <class Work>
double microsecondsEach(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < kBatch; ++k) work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kBatch;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tag_read ROUNDS FILE...\n");
        return 2;
    }
    auto os = platform::createPlatform(argc, argv);
    const int rounds = std::atoi(argv[1]);
    for (int f = 2; f < argc; ++f) {
        const std::string path = argv[f];
        std::vector<double> bare, tags;
        std::string title;
        for (int round = 0; round < rounds; ++round) {
            bare.push_back(microsecondsEach([&] {
                HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
                char bytes[4096];
                DWORD got = 0;
                ReadFile(file, bytes, sizeof bytes, &got, nullptr);
                CloseHandle(file);
            }));
            tags.push_back(microsecondsEach([&] {
                const auto reader = os->files().openReader(path);
                title = reader ? playlist::readTrackTags(*reader, os->codePages()).title : "(not opened)";
            }));
        }
        std::printf("tag_read: %s, %d alternating rounds of %d reads, title \"%s\"\n", path.c_str(), rounds, kBatch,
                    title.c_str());
        std::printf("  bare open, 4 KB read, close, median   %9.1f us\n", median(bare));
        std::printf("  tags read, median                     %9.1f us\n", median(tags));
        std::printf("  ratio tags/bare                       %9.2f\n", median(tags) / median(bare));
    }
    return 0;
}
