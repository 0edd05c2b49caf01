// What the native playlist benchmarks share: a main window of Kestrune's size in the
// simulation with the playlist network built on it and started, as the program entry does it.
#ifndef KESTRUNE_BENCH_PLAYLIST_RIG_H
#define KESTRUNE_BENCH_PLAYLIST_RIG_H

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "elements/container.h"
#include "elements/init_list.h"
#include "elements/links.h"
#include "platform/sim/sim_platform.h"
#include "playlist/playlist_network.h"
#include "../tests/unit/playlist/test_form.h"

namespace kestrune::bench {

// The network on a window of its own; `sim` is set up (files added) before the rig is made.
struct PlaylistRig {
    platform::sim::SimPlatform& sim;
    playlist::testing::TestForm form{sim};
    std::unique_ptr<elements::Standalone<playlist::PlaylistNetwork>> network;

    explicit PlaylistRig(platform::sim::SimPlatform& platform) : sim(platform) {
        elements::setDeliveryEnabled(false);
        form.init();
        network = std::make_unique<elements::Standalone<playlist::PlaylistNetwork>>(sim, form);
        network->createListView();
        elements::setDeliveryEnabled(true);
        elements::runInitList();
    }

    platform::Point listCentre() const {
        const auto client = sim.info(form.window()->handle()).screenClient;
        return {client.left + client.width / 2, client.top + client.height / 2};
    }

    int listedLines() { return network->listView().listBox()->count(); }
};

inline double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The least work an open of the ".plsg" at `path` can do: read it and list each line's name
// (after the last ':' or '\\', the last extension dropped). The number of lines listed.
inline int bareOpen(platform::FileSystem& files, platform::ListBox& box, const std::string& path) {
    const auto bytes = files.readFile(path);
    box.clear();
    int added = 0;
    std::string_view rest(*bytes);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\r');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : std::min(rest.size(), end + 2));
        const std::size_t separator = line.find_last_of(":\\");
        if (separator != std::string_view::npos) line.remove_prefix(separator + 1);
        const std::size_t dot = line.rfind('.');
        box.addLine(line.substr(0, dot));
        ++added;
    }
    return added;
}

}  // namespace kestrune::bench

#endif
