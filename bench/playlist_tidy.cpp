// Removing the repeats from a list of 100,000 entries (10,000 repeats, letter case changed) in
// the simulation: from the menu item to the list box holding the 90,000 lines that remain,
// against a bare loop that adds those 90,000 names to the same list box. Beside it, the view's
// rebuild of the 90,000 alone (the element chain the rebuild takes), so the ratio splits into
// what the tidying costs and what the rebuild costs on top of the list box's own work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "playlist_rig.h"
#include "resources/embedded.h"
#include "resources/skin/playlist_menu.h"

namespace {

using namespace kestrune;
using Clock = std::chrono::steady_clock;
using bench::seconds;

constexpr int kEntries = 100000;

// Ten entries to an album; the sixth of each ten repeats the fourth in capitals.
std::vector<std::string> entries(std::vector<std::string>& remainingNames) {
    std::vector<std::string> out;
    for (int i = 0; i < kEntries; ++i) {
        const std::string album = "C:\\Music\\Album " + std::to_string(i / 10) + "\\";
        if (i % 10 == 5) {
            std::string name = std::to_string(100000 + i - 2).substr(1) + " track";
            for (char& c : name) c = char(c >= 'a' && c <= 'z' ? c - 32 : c);
            out.push_back(album + name + ".WAV");
            continue;
        }
        const std::string name = std::to_string(100000 + i).substr(1) + " track";
        out.push_back(album + name + ".wav");
        remainingNames.push_back(name);
    }
    return out;
}

void removeRepeats(benchmark::State& state) {
    double tidyTotal = 0, rebuildTotal = 0, bareTotal = 0;
    int listed = 0;
    std::vector<std::string> names;
    const std::vector<std::string> list = entries(names);
    for (auto _ : state) {
        platform::sim::SimPlatform sim{resources::embeddedResources()};
        bench::PlaylistRig rig{sim};
        auto& network = *rig.network;
        platform::ListBox& box = *network.listView().listBox();
        network.restore(list);
        const auto t0 = Clock::now();
        box.clear();
        for (const auto& name : names) box.addLine(name);
        const auto t1 = Clock::now();
        network.restore(list);
        const auto t2 = Clock::now();
        elements::fire(network.inputs().menuItem, elements::TData(std::int32_t(playlist_menu::kRemoveRepeats)));
        const auto t3 = Clock::now();
        listed = rig.listedLines();
        elements::fire(network.clearView());
        const auto t4 = Clock::now();
        elements::fire(network.rebuildView());
        const auto t5 = Clock::now();
        state.SetIterationTime(seconds(t3 - t2));
        tidyTotal += seconds(t3 - t2);
        bareTotal += seconds(t1 - t0);
        rebuildTotal += seconds(t5 - t4);
    }
    if (listed != int(names.size())) state.SkipWithError("the repeats did not all leave");
    state.counters["bare_ms"] = benchmark::Counter(bareTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["rebuild_ms"] = benchmark::Counter(rebuildTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = bareTotal > 0 ? tidyTotal / bareTotal : 0;
    state.counters["rebuild_ratio"] = bareTotal > 0 ? rebuildTotal / bareTotal : 0;
}
BENCHMARK(removeRepeats)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
