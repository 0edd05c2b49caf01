// What the native playlist benchmarks share: a main window of Kestrune's size in the
// simulation with the playlist network built on it and started, as the program entry does it.
#ifndef KESTRUNE_BENCH_PLAYLIST_RIG_H
#define KESTRUNE_BENCH_PLAYLIST_RIG_H

#include <chrono>
#include <memory>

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

}  // namespace kestrune::bench

#endif
