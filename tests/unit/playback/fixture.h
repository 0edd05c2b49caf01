// The playback network on the sim, joined as the main form joins it to the playlist network
// and to stand-ins for the three panels: each stand-in's face records what reaches its work
// points, and its variable points read values the test sets (the bar's position).
#ifndef KESTRUNE_TESTS_UNIT_PLAYBACK_FIXTURE_H
#define KESTRUNE_TESTS_UNIT_PLAYBACK_FIXTURE_H

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "elements/container.h"
#include "elements/init_list.h"
#include "app/playback_joins.h"
#include "elements/memory.h"
#include "panels/transport_panel.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"
#include "playback/playback_network.h"
#include "playlist/playlist_network.h"
#include "playlist/test_form.h"

namespace kestrune::playback::testing {

using elements::TData;
using platform::sim::SimPlatform;

// What reached one panel's work points, in order, as "point=value".
struct PointLog {
    std::vector<std::string> calls;
    // The equals sign belongs to the prefix, so point 1 does not pick up entries of point 12. Only
    // the prefix is cut: "2=a=b" gives "a=b" for point 2.
    std::vector<std::string> values(elements::WorkPoint point) const {
        std::vector<std::string> out;
        const std::string prefix = std::to_string(point.index) + "=";
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size()));
        return out;
    }
};

class StandInPanel : public elements::Container {
public:
    class Recorder : public elements::Element {
    public:
        explicit Recorder(PointLog& log) : log_(log) {}
        // The point number is the one given to eventLink at the join, which lets one recorder
        // serve several points and still tell them apart.
        void doTake(TData& value, std::uint16_t point) {
            log_.calls.push_back(std::to_string(point) + "=" + value.toText());
        }

    private:
        PointLog& log_;
    };

    // The variable points are linked to the caller's own elements, not to copies, so a value set
    // later is what the network reads. The vector must therefore outlive the panel and keep its
    // size.
    StandInPanel(elements::THIMultiElementEx& host, PointLog& log, std::vector<elements::THIMemory>& variables)
        : recorder_(log) {
        // Work points 0 to 3 are recorded.
        for (std::uint16_t i = 0; i < 4; ++i) face_.joinWork({i}, elements::eventLink<&Recorder::doTake>(recorder_, i));
        for (std::uint16_t i = 0; i < variables.size(); ++i)
            face_.joinVariable({i}, elements::dataLink<&elements::THIMemory::getValue>(variables[i]));
        face_.setHost(&host);
    }
    elements::THIEditMultiEx& face() { return face_; }

private:
    // Declared before the face, so it is destroyed after the face whose links point to it.
    Recorder recorder_;
    elements::THIEditMultiEx face_;
};

class PlaybackTest : public ::testing::Test {
protected:
    static constexpr const char* kFolder = "C:\\Music\\";

    // Delivery is off while the networks are built and joined and the list view is created. The
    // init list runs last, with delivery on again, when everything it may reach is in place.
    void SetUp() override {
        elements::setDeliveryEnabled(false);
        form.init();
        playlist = std::make_unique<elements::Standalone<playlist::PlaylistNetwork>>(sim, form);
        network = std::make_unique<elements::Standalone<PlaybackNetwork>>(sim);
        join();
        standIn(formatter, formatterLog, noVariables);
        standIn(display, displayLog, noVariables);
        standIn(transport, transportLog, barVariables);
        playlist->createListView();
        elements::setDeliveryEnabled(true);
        elements::runInitList();
    }
    // The playback network goes before the playlist it was joined to. The init list and the
    // delivery switch are shared by all tests, so both are put back for the next one.
    void TearDown() override {
        network.reset();
        playlist.reset();
        elements::discardInitList();
        elements::setDeliveryEnabled(true);
    }

    void join() {
        app::joinPlayback(*network, *playlist, {transport, display, formatter});
    }

    // The creator keeps references to the log and the variables, so both must live as long as the
    // host can call it. The face pointer stays good when the panel is handed over, because only
    // the unique_ptr moves.
    void standIn(elements::THIMultiElementEx& host, PointLog& log, std::vector<elements::THIMemory>& variables) {
        host.setCreator([&log, &variables](elements::THIMultiElementEx& h, elements::THIEditMultiEx*& face) {
            auto panel = std::make_unique<StandInPanel>(h, log, variables);
            face = &panel->face();
            return std::unique_ptr<elements::Container>(std::move(panel));
        });
    }

    // Adds a playable track to the playlist; `ext` picks the device.
    std::string addTrack(const std::string& name, std::uint32_t lengthMs, const std::string& ext = "mp3") {
        // addTrack("t0", 5000, "wav") declares and appends C:\Music\t0.wav. The medium is declared
        // first, so the file exists by the time the playlist gets its path.
        const std::string path = kFolder + name + "." + ext;
        sim.declareMedium(path, lengthMs);
        append(path);
        return path;
    }
    // Declares nothing, so a test can also append a path that has no medium.
    void append(const std::string& path) { elements::fire(playlist->appendTrack(), TData(path)); }

    // A transport panel event point, as its button or bar fires it.
    void press(elements::EventPoint point, TData value = TData()) { transport.fireEvent(value, point.index); }
    void play() { press(panels::transport_points::kEventPlay); }
    void next() { press(panels::transport_points::kEventNext); }
    void previous() { press(panels::transport_points::kEventPrevious); }
    // One event serves both ways: a second press resumes.
    void pause() { press(panels::transport_points::kEventPause); }
    void stop() { press(panels::transport_points::kEventStop); }
    void doubleClick() { elements::fire(playlist->listView().onDblClick); }

    void select(int line) { elements::fire(elements::eventLink<&playlist::THIListBox::doSelect>(playlist->listView()), TData(line)); }
    // Reads the simulated list box itself, which gives -1 when no line is selected.
    int selected() { return sim.listBox(playlist->listView().listBox()->handle()).selected; }
    int currentIndex() {
        TData v;
        network->currentTrackIndex().getValue(v, 0);
        return v.toInt();
    }
    // Fires no event; the network sees the new position when it next reads the bar's variable
    // point.
    void setBar(std::int32_t position) { barVariables[0].defaultValue = TData(position); }

    // The paths opened so far, in order (the media log's "open" lines), on whichever device.
    std::vector<std::string> opened() const {
        // The sim logs an open before its outcome is known, so failed attempts are listed too.
        // From "open C:\Music\t0.mp3 type mpegvideo", 35 characters, the 5 in front and the 15 of
        // the suffix go, leaving the 15 of the path.
        std::vector<std::string> out;
        for (const auto& line : sim.mediaLog())
            if (line.rfind("open ", 0) == 0) out.push_back(line.substr(5, line.size() - 5 - typeSuffix(line).size()));
        return out;
    }
    static std::string_view typeSuffix(std::string_view openLine) {
        constexpr std::string_view kMpegVideo = " type mpegvideo";
        return openLine.ends_with(kMpegVideo) ? kMpegVideo : std::string_view();
    }
    std::string lastOpened() const {
        auto all = opened();
        return all.empty() ? std::string() : all.back();
    }
    // The log without status queries: the commands that change something.
    std::vector<std::string> commands() const {
        std::vector<std::string> out;
        for (const auto& line : sim.mediaLog())
            if (line.rfind("status", 0) != 0) out.push_back(line);
        return out;
    }
    // Asks the media player, not the sim, so this is the position as the network reports it.
    std::int32_t position() {
        TData v;
        network->mediaPlayer().getPosition(v, 0);
        return v.toInt();
    }
    // Empty when the player holds no device, and also when the sim does not know the device. The
    // query itself adds a "status mode" line to the media log, which commands() leaves out.
    std::optional<platform::MediaMode> mode() {
        auto device = network->mediaPlayer().device();
        return device ? sim.media().mode(*device) : std::nullopt;
    }

    // First of the members, so it is destroyed last: the form and both networks are built on it.
    SimPlatform sim{resources::embeddedResources()};
    playlist::testing::TestForm form{sim};
    std::vector<elements::THIMemory> noVariables;
    // A single element, variable point 0, which setBar writes.
    std::vector<elements::THIMemory> barVariables = std::vector<elements::THIMemory>(1);
    PointLog formatterLog, displayLog, transportLog;
    elements::THIMultiElementEx formatter, display, transport;
    std::unique_ptr<elements::Standalone<playlist::PlaylistNetwork>> playlist;
    std::unique_ptr<elements::Standalone<PlaybackNetwork>> network;
};

}  // namespace kestrune::playback::testing

#endif
