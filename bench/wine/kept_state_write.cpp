// The kept state's write against a menu save of the same list, both through the Windows
// backend's crash-safe writer into one folder, alternated round by round.
//
//     kept_state_write.exe FOLDER ENTRIES ROUNDS
//
// Prints each one's median in milliseconds and their ratio. The menu save is the least work
// that keeps the list: its bytes made and written; the kept state writes its lines before them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/kept_state.h"
#include "platform/platform.h"
#include "playlist/playlist_file.h"

using namespace kestrune;

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <class Work>
double timed(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: kept_state_write FOLDER ENTRIES ROUNDS\n");
        return 2;
    }
    auto os = platform::createPlatform(argc, argv);
    const std::string folder = argv[1];
    const int count = std::atoi(argv[2]), rounds = std::atoi(argv[3]);
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back("C:\\Music\\Artist " + std::to_string(i % 97) + "\\Album " + std::to_string(i % 13) +
                          "\\" + std::to_string(i) + " - a track of a usual length.mp3");

    std::vector<double> save, keep;
    std::size_t saveBytes = 0;
    for (int round = 0; round < rounds; ++round) {
        save.push_back(timed([&] {
            const std::string bytes = playlist::playlistFileBytes(entries, os->codePages());
            saveBytes = bytes.size();
            os->files().writeFile(folder + "\\list.plsg", bytes);
        }));
        keep.push_back(timed([&] {
            app::writeKeptState(os->files(), folder + "\\state.kst", entries, count / 2, count / 2, 32768,
                                os->codePages());
        }));
    }
    std::printf("kept_state_write: %d entries, %d alternating rounds\n", count, rounds);
    std::printf("  menu save (%zu bytes), median       %9.1f ms\n", saveBytes, median(save));
    std::printf("  kept state, median                  %9.1f ms\n", median(keep));
    std::printf("  ratio kept state/menu save          %9.2f\n", median(keep) / median(save));
    return 0;
}
