// The playlist network over the simulation, the way every playlist network test sees it: a
// test form with the network built on it, delivery on and the start steps run.
#ifndef KESTRUNE_TESTS_UNIT_PLAYLIST_PLAYLIST_FIXTURE_H
#define KESTRUNE_TESTS_UNIT_PLAYLIST_PLAYLIST_FIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "elements/init_list.h"
#include "elements/links.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"
#include "playlist/playlist_network.h"
#include "test_form.h"

namespace kestrune::playlist::testing {

using Lines = std::vector<std::string>;

// Counts the dialog objects the network asks for; everything else is the sim's.
class CountingPlatform : public platform::Platform, private platform::Dialogs {
public:
    // Keeps a reference, not a copy, so the sim must outlive this object.
    explicit CountingPlatform(platform::sim::SimPlatform& sim) : sim_(sim) {}
    platform::Application& application() override { return sim_.application(); }
    platform::WindowSystem& windows() override { return sim_.windows(); }
    platform::TimerService& timers() override { return sim_.timers(); }
    platform::Media& media() override { return sim_.media(); }
    platform::OutputLevel& outputLevel() override { return sim_.outputLevel(); }
    platform::FileSystem& files() override { return sim_.files(); }
    // Returns this object rather than the sim's dialogs, so a request for a dialog object passes
    // through the counter below.
    platform::Dialogs& dialogs() override { return *this; }
    platform::Menus& menus() override { return sim_.menus(); }
    platform::DropTargets& drops() override { return sim_.drops(); }
    platform::Handovers& handovers() override { return sim_.handovers(); }
    platform::Resources& resources() override { return sim_.resources(); }
    platform::CodePages& codePages() override { return sim_.codePages(); }
    platform::Chance& chance() override { return sim_.chance(); }

    int dialogsCreated = 0;

private:
    // Counts requests for a dialog object, not showings: one object shown five times still counts
    // once.
    std::unique_ptr<platform::FileDialog> createFileDialog(platform::FileDialogKind kind) override {
        ++dialogsCreated;
        return sim_.dialogs().createFileDialog(kind);
    }
    platform::sim::SimPlatform& sim_;
};

class Playlist : public ::testing::Test {
protected:
    // Delivery is off while the form and network are built and on again before the init list runs.
    // Drops are refused until those start steps have run, so a test that drops files depends on
    // the last call here.
    void SetUp() override {
        elements::setDeliveryEnabled(false);
        form.init();
        network = std::make_unique<elements::Standalone<PlaylistNetwork>>(platform, form);
        network->createListView();
        elements::setDeliveryEnabled(true);
        elements::runInitList();
    }
    // The network goes first, while the form and platform it was built on still exist. The init
    // list and delivery switch belong to no object, so both are reset here to keep one test's
    // state out of the next.
    void TearDown() override {
        network.reset();
        elements::discardInitList();
        elements::setDeliveryEnabled(true);
    }

public:
    // For elements a test joins to the network (a timer's watcher) as well as the test itself.
    Lines entriesNow() { return network->pathList().entries(); }
    Lines linesNow() { return sim.listBox(network->listView().window()->handle()).lines; }

protected:
    Lines entries() { return entriesNow(); }
    Lines lines() { return sim.listBox(network->listView().window()->handle()).lines; }
    void append(const std::string& path) { elements::fire(network->appendTrack(), elements::TData(path)); }
    // Drops at the middle of the form's client area, in screen coordinates. True means the drop
    // was taken, not that an entry was added: paths that do not exist also give true.
    bool drop(const Lines& paths) {
        const auto client = sim.info(form.window()->handle()).screenClient;
        return sim.dropFiles({client.left + client.width / 2, client.top + client.height / 2}, paths);
    }
    elements::TData read(void (THIListBox::*getter)(elements::TData&, std::uint16_t)) {
        elements::TData out;
        (network->listView().*getter)(out, 0);
        return out;
    }

    // Declared first because the platform and the form are both built from it; members are
    // destroyed in reverse order, so it also goes last.
    platform::sim::SimPlatform sim{resources::embeddedResources()};
    CountingPlatform platform{sim};
    TestForm form{sim};
    std::unique_ptr<elements::Standalone<PlaylistNetwork>> network;
};

}  // namespace kestrune::playlist::testing

#endif
