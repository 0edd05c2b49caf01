// The playlist commands of the context menu in the whole main form, while a track plays: the
// track goes on, and a track that ends while a dialog of the menu is up is followed by the next
// one of the playlist as it was then.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form_container.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"
#include "form_points.h"
#include "player_log.h"

namespace kestrune::app {
namespace {

using platform::MediaMode;
using platform::MouseButton;
using platform::Point;
using Lines = std::vector<std::string>;

class PlaylistCommands : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TClassMainForm_107D66C>(sim);
        form->start();
        sim.advance(100);
        sim.addFolder("C:\\Lists");
    }
    void TearDown() override {
        form.reset();
        elements::setDeliveryEnabled(true);
    }

    void dropTracks(const std::vector<std::pair<std::string, std::uint32_t>>& tracks) {
        Lines paths;
        for (const auto& [path, length] : tracks) {
            sim.declareMedium(path, length);
            paths.push_back(path);
        }
        const auto c = sim.info(form->mainForm().window()->handle()).screenClient;
        ASSERT_TRUE(sim.dropFiles({c.left + 120, c.top + 120}, paths));
    }
    platform::NativeHandle listView() { return testing::listViewOf(*form); }
    Point line(int i) { return testing::linePoint(sim, *form, i); }
    void playLine(int i) { sim.doubleClick(line(i)); }
    void rightPress() {
        sim.mouseDown(line(0), MouseButton::Right);
        sim.mouseUp(line(0), MouseButton::Right);
    }
    Lines lines() { return sim.listBox(listView()).lines; }
    Lines entries() { return form->playlist().pathList().entries(); }
    std::string lastOpened() { return testing::lastOpened(sim); }
    int opens() { return testing::opens(sim); }
    std::optional<MediaMode> mode() { return testing::playerMode(sim, *form); }

    platform::sim::SimPlatform sim{resources::embeddedResources()};
    std::unique_ptr<TClassMainForm_107D66C> form;
};

TEST_F(PlaylistCommands, OpeningAPlaylistWhileATrackPlaysLeavesItPlaying) {
    dropTracks({{"C:\\M\\a.mp3", 60000}, {"C:\\M\\b.mp3", 60000}, {"C:\\M\\c.mp3", 60000}});
    playLine(1);
    sim.advance(1000);
    ASSERT_EQ(lastOpened(), "C:\\M\\b.mp3");
    ASSERT_EQ(mode(), MediaMode::Playing);
    const int opened = opens();

    sim.declareMedium("C:\\N\\y.wav", 60000);
    sim.declareMedium("C:\\N\\z.wav", 60000);
    sim.addFile("C:\\Lists\\new.plsg", "C:\\N\\x.wav\r\nC:\\N\\y.wav\r\nC:\\N\\z.wav\r\n");
    sim.queueMenuAnswer(4);
    sim.queueFileDialogAnswer("C:\\Lists\\new.plsg", 500);
    rightPress();
    EXPECT_EQ(lines(), (Lines{"x", "y", "z"}));
    EXPECT_EQ(mode(), MediaMode::Playing);
    EXPECT_EQ(opens(), opened) << "the player was not touched";
    sim.advance(1000);
    EXPECT_EQ(mode(), MediaMode::Playing);

    // Next counts on from the old index, 1, in the new list.
    const auto c = sim.info(form->mainForm().window()->handle()).screenClient;
    sim.click({c.left + 85 + 10, c.top + c.height - 40 + 15});
    EXPECT_EQ(lastOpened(), "C:\\N\\z.wav");
}

// The open dialog's own default text, "nul", confirmed as it is: the name opens the NUL
// device, which is no playlist; opening and saving there leave the list as it was.
TEST_F(PlaylistCommands, APlaylistNamedAfterTheNulDeviceLeavesTheListAlone) {
    dropTracks({{"C:\\M\\a.mp3", 60000}, {"C:\\M\\b.mp3", 60000}});
    for (const std::string name : {"C:\\Lists\\nul.plsg", "C:\\Lists\\NUL"}) {
        SCOPED_TRACE(name);
        sim.queueMenuAnswer(4);
        sim.queueFileDialogAnswer(name);
        rightPress();
        EXPECT_EQ(lines(), (Lines{"a", "b"}));
        EXPECT_EQ(entries(), (Lines{"C:\\M\\a.mp3", "C:\\M\\b.mp3"}));
        sim.queueMenuAnswer(3);
        sim.queueFileDialogAnswer(name);
        rightPress();
        EXPECT_EQ(entries(), (Lines{"C:\\M\\a.mp3", "C:\\M\\b.mp3"}));
    }
    EXPECT_EQ(sim.fileBytes("C:\\Lists\\nul.plsg"), std::nullopt) << "no file was made";
}

TEST_F(PlaylistCommands, ClearingWhileATrackPlaysEmptiesBothListsAndPlaysOn) {
    dropTracks({{"C:\\M\\a.mp3", 60000}, {"C:\\M\\b.mp3", 60000}});
    playLine(0);
    sim.advance(1000);
    const int opened = opens();
    sim.queueMenuAnswer(1);
    rightPress();
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(entries().empty());
    sim.advance(2000);
    EXPECT_EQ(mode(), MediaMode::Playing);
    EXPECT_EQ(opens(), opened);
}

TEST_F(PlaylistCommands, ATrackEndingWhileTheOpenDialogIsUpIsFollowedFromTheOldList) {
    dropTracks({{"C:\\M\\short.mp3", 1000}, {"C:\\M\\long.mp3", 60000}});
    sim.addFile("C:\\Lists\\new.plsg", "C:\\N\\x.wav\r\n");
    playLine(0);
    ASSERT_EQ(lastOpened(), "C:\\M\\short.mp3");
    sim.queueMenuAnswer(4, 200);
    sim.queueFileDialogAnswer("C:\\Lists\\new.plsg", 3000);   // the track ends meanwhile
    rightPress();
    EXPECT_EQ(lastOpened(), "C:\\M\\long.mp3") << "the end watch ran while the dialog was up";
    EXPECT_EQ(mode(), MediaMode::Playing);
    EXPECT_EQ(entries(), Lines{"C:\\N\\x.wav"});
    EXPECT_EQ(lines(), Lines{"x"});
}

// Another player's list opened in the whole form: the entries after its leading tracks (here a
// folder's) follow the one load, and playback knows the whole new list.
TEST_F(PlaylistCommands, AForeignListOpenedKeepsTheEntriesAfterItsLeadingTracks) {
    dropTracks({{"C:\\M\\a.mp3", 60000}});
    for (const char* track : {"C:\\N\\x.wav", "C:\\N\\Album\\1.wav", "C:\\N\\Album\\2.wav", "C:\\N\\z.wav"})
        sim.declareMedium(track, 60000);
    sim.addFile("C:\\Lists\\new.m3u", "..\\N\\x.wav\r\n..\\N\\Album\r\n..\\N\\z.wav\r\n");
    sim.queueMenuAnswer(4);
    sim.queueFileDialogAnswer("C:\\Lists\\new.m3u");
    rightPress();
    EXPECT_EQ(entries(), (Lines{"C:\\N\\x.wav", "C:\\N\\Album\\1.wav", "C:\\N\\Album\\2.wav", "C:\\N\\z.wav"}));
    EXPECT_EQ(lines(), (Lines{"x", "1", "2", "z"}));
    playLine(2);
    ASSERT_EQ(lastOpened(), "C:\\N\\Album\\2.wav");
    const auto c = sim.info(form->mainForm().window()->handle()).screenClient;
    sim.click({c.left + 85 + 10, c.top + c.height - 40 + 15});
    EXPECT_EQ(lastOpened(), "C:\\N\\z.wav");
}

}  // namespace
}  // namespace kestrune::app
