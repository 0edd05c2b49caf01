// Opening a playlist file of 100,000 lines through the playlist open dialog, in the
// simulation: from the dialog's answer to the last line listed, against a bare loop that reads
// the same file and adds each line's name to the same list box. The ratio is what the load and
// the rebuild's element chain cost on top of the list box's own work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>

#include "playlist_rig.h"
#include "resources/embedded.h"

namespace {

using namespace kestrune;
using Clock = std::chrono::steady_clock;
using bench::seconds;

constexpr int kLines = 100000;
constexpr const char* kPlaylist = "C:\\Lists\\big.plsg";

std::string playlistBytes() {
    std::string bytes;
    for (int i = 0; i < kLines; ++i) {
        bytes += "C:\\Music\\Album " + std::to_string(i / 12) + "\\" + std::to_string(100000 + i).substr(1) +
                 " track number " + std::to_string(i) + ".mp3\r\n";
    }
    return bytes;
}

struct Rig {
    platform::sim::SimPlatform sim{resources::embeddedResources()};
    bench::PlaylistRig playlist{[this]() -> platform::sim::SimPlatform& {
        sim.addFile(kPlaylist, playlistBytes());
        return sim;
    }()};
};

void openToLastLine(benchmark::State& state) {
    double openTotal = 0, bareTotal = 0;
    int listed = 0, bare = 0;
    for (auto _ : state) {
        Rig rig;
        playlist::THIODialog& dialog = rig.playlist.network->playlistOpenDialog();
        const elements::EventLink open = elements::eventLink<&playlist::THIODialog::doExecute>(dialog);
        const auto t0 = Clock::now();
        bare = bench::bareOpen(rig.sim.files(), *rig.playlist.network->listView().listBox(), kPlaylist);
        const auto t1 = Clock::now();
        rig.sim.queueFileDialogAnswer(kPlaylist);
        elements::fire(open);
        const auto t2 = Clock::now();
        listed = rig.playlist.listedLines();
        state.SetIterationTime(seconds(t2 - t1));
        openTotal += seconds(t2 - t1);
        bareTotal += seconds(t1 - t0);
    }
    if (listed != kLines || bare != kLines) state.SkipWithError("not every line was listed");
    state.counters["lines"] = listed;
    state.counters["bare_ms"] = benchmark::Counter(bareTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = bareTotal > 0 ? openTotal / bareTotal : 0;
}
BENCHMARK(openToLastLine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
