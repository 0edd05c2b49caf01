// What the native playlist benchmarks share: a main window of Kestrune's size in the
// simulation with the playlist network built on it and started, as the program entry does it.
#ifndef KESTRUNE_BENCH_PLAYLIST_RIG_H
#define KESTRUNE_BENCH_PLAYLIST_RIG_H

#include <chrono>
#include <memory>

#include "elements/container.h"
#include "elements/init_list.h"
#include "elements/links.h"
#include "elements/win.h"
#include "platform/sim/sim_platform.h"
#include "playlist/playlist_network.h"

namespace kestrune::bench {

class BenchForm : public elements::THIWin {
public:
    explicit BenchForm(platform::Platform& p) : THIWin(p, nullptr) {
        left = 20;
        top = 105;
        width = 244;
        height = 324;
    }

protected:
    std::unique_ptr<platform::Window> createWindow(platform::Window*) override {
        platform::TopLevelParams params;
        params.outer = settingsBounds();
        params.caption1251 = "bench";
        return platform().windows().createTopLevel(params);
    }
    void windowCreated() override { window()->setVisible(true); }
};

// The network on a window of its own; `sim` is set up (files added) before the rig is made.
struct PlaylistRig {
    platform::sim::SimPlatform& sim;
    BenchForm form{sim};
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
