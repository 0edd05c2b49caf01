// Dropping a folder tree of 10,000 files on the playlist, in the simulation: the time until
// the last line is listed, against a bare walk of the same tree with the platform's listing
// calls. The ratio is what the network costs on top of the file system.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "playlist_rig.h"
#include "resources/embedded.h"

namespace {

using namespace kestrune;
using Clock = std::chrono::steady_clock;
using bench::seconds;

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 100;
const char* const kExtensions[] = {"mp3", "wav", "wma", "MP3", "txt"};   // four in five pass

int buildTree(platform::sim::SimPlatform& sim) {
    int accepted = 0;
    for (int f = 0; f < kFolders; ++f) {
        const std::string folder = "C:\\Tree\\album " + std::to_string(f) + "\\";
        for (int i = 0; i < kFilesPerFolder; ++i) {
            const char* ext = kExtensions[(f + i) % 5];
            sim.addFile(folder + "track " + std::to_string(i) + "." + ext);
            if (std::string(ext) != "txt") ++accepted;
        }
    }
    return accepted;
}

// The same walk the folder scan makes, with nothing on top: list, skip dot names, descend.
int bareWalk(platform::FileSystem& files, const std::string& folder) {
    int count = 0;
    files.listFolder(folder + "*.*", [&](const platform::FolderEntry& e) {
        if (e.name.empty() || e.name.front() == '.') return;
        if (e.attributes.directory) {
            count += bareWalk(files, folder + e.name + '\\');
        } else {
            ++count;
        }
    });
    return count;
}

// One fixture: the tree and a started network, fresh for every round.
struct Rig {
    platform::sim::SimPlatform sim{resources::embeddedResources()};
    int expected = buildTree(sim);
    bench::PlaylistRig playlist{sim};
};

// Time to the last line listed; the bare walk of the same tree is timed beside it, so the
// ratio counter compares the two on the same machine and the same round.
void dropTreeToLastLine(benchmark::State& state) {
    double dropTotal = 0, walkTotal = 0;
    int listed = 0, walked = 0, expected = 0;
    for (auto _ : state) {
        Rig rig;
        expected = rig.expected;
        const auto t0 = Clock::now();
        walked = bareWalk(rig.sim.files(), "C:\\Tree\\");
        const auto t1 = Clock::now();
        rig.sim.dropFiles(rig.playlist.listCentre(), {"C:\\Tree"});
        const auto t2 = Clock::now();
        listed = rig.playlist.listedLines();
        state.SetIterationTime(seconds(t2 - t1));
        dropTotal += seconds(t2 - t1);
        walkTotal += seconds(t1 - t0);
    }
    if (listed != expected) state.SkipWithError("not every accepted file was listed");
    state.counters["files"] = walked;
    state.counters["lines"] = listed;
    state.counters["walk_ms"] = benchmark::Counter(walkTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = walkTotal > 0 ? dropTotal / walkTotal : 0;
}
BENCHMARK(dropTreeToLastLine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
