// The other players' playlist formats against Kestrune's own, in the simulation: the same
// 100,000 tracks opened through the playlist open dialog from a ".plsg", an ".m3u8" and a
// ".pls" (from the dialog's answer to the last line listed), and saved through the save
// dialog as each, the three taken in turn in every round so that the machine's load falls on
// them alike. The ratios are each format's time over the ".plsg"'s; the bare figure is a loop
// that only reads the ".plsg" and lists its names, the least work an open can do.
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

constexpr int kTracks = 100000;
constexpr const char* kFormats[] = {"plsg", "m3u8", "pls"};

// Tracks in the playlist's folder and on another drive, so the writers do both kinds of path.
std::string track(int i) {
    return (i % 2 ? "C:\\Lists\\Album " : "D:\\Music\\Album ") + std::to_string(i / 12) + "\\" +
           std::to_string(100000 + i).substr(1) + " track number " + std::to_string(i) + ".mp3";
}

std::string fileBytes(std::string_view format) {
    std::string bytes = format == "m3u8" ? "#EXTM3U\r\n" : format == "pls" ? "[playlist]\r\n" : "";
    for (int i = 0; i < kTracks; ++i) {
        const std::string path = track(i);
        if (format == "plsg") bytes += path + "\r\n";
        if (format == "m3u8") bytes += "#EXTINF:-1,x\r\n" + path + "\r\n";
        if (format == "pls") bytes += "File" + std::to_string(i + 1) + "=" + path + "\r\nTitle" + std::to_string(i + 1) + "=x\r\n";
    }
    if (format == "pls") bytes += "NumberOfEntries=" + std::to_string(kTracks) + "\r\nVersion=2\r\n";
    return bytes;
}

std::string listPath(std::string_view format) { return "C:\\Lists\\big." + std::string(format); }

struct Rig {
    platform::sim::SimPlatform sim{resources::embeddedResources()};
    bench::PlaylistRig playlist{[this]() -> platform::sim::SimPlatform& {
        for (const char* format : kFormats) sim.addFile(listPath(format), fileBytes(format));
        return sim;
    }()};
};

void formatsOpenAndSave(benchmark::State& state) {
    double open[3] = {}, save[3] = {}, bare = 0;
    bool whole = true;
    for (auto _ : state) {
        Rig rig;
        auto& network = *rig.playlist.network;
        auto t0 = Clock::now();
        whole = bench::bareOpen(rig.sim.files(), *network.listView().listBox(), listPath("plsg")) == kTracks && whole;
        bare += seconds(Clock::now() - t0);
        // Every timed open replaces the same full list, the first one too.
        rig.sim.queueFileDialogAnswer(listPath("plsg"));
        elements::TData first;
        network.playlistOpenDialog().doExecute(first, 0);
        for (int k = 0; k < 3; ++k) {
            rig.sim.queueFileDialogAnswer(listPath(kFormats[k]));
            elements::TData none;
            t0 = Clock::now();
            network.playlistOpenDialog().doExecute(none, 0);
            open[k] += seconds(Clock::now() - t0);
            whole = rig.playlist.listedLines() == kTracks && whole;
        }
        for (int k = 0; k < 3; ++k) {
            const std::string path = "C:\\Lists\\saved." + std::string(kFormats[k]);
            rig.sim.queueFileDialogAnswer(path);
            elements::TData none;
            t0 = Clock::now();
            network.saveDialog().doExecute(none, 0);
            save[k] += seconds(Clock::now() - t0);
            whole = rig.sim.fileBytes(path).has_value() && whole;
        }
        state.SetIterationTime(seconds(Clock::now() - t0));
    }
    if (!whole) state.SkipWithError("not every line was listed or saved");
    const auto ms = [](double total) { return benchmark::Counter(total * 1000, benchmark::Counter::kAvgIterations); };
    state.counters["bare_open_ms"] = ms(bare);
    state.counters["plsg_open_ms"] = ms(open[0]);
    state.counters["plsg_save_ms"] = ms(save[0]);
    state.counters["m3u8_open_ratio"] = open[1] / open[0];
    state.counters["pls_open_ratio"] = open[2] / open[0];
    state.counters["m3u8_save_ratio"] = save[1] / save[0];
    state.counters["pls_save_ratio"] = save[2] / save[0];
    state.counters["plsg_open_over_bare"] = open[0] / bare;
}
BENCHMARK(formatsOpenAndSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
