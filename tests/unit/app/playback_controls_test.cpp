// Playback through the main form's own controls in the sim, as a user works them: tracks
// dropped on the window, a double click on a line, the five transport buttons, the position
// bar, and the times on the display strip.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form_container.h"
#include "platform/cp1251.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"
#include "display_strip.h"
#include "form_points.h"
#include "player_log.h"

namespace kestrune::app {
namespace {

using platform::MediaMode;
using platform::Point;

class PlaybackControls : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TClassMainForm_107D66C>(sim);
        form->start();
        sim.advance(100);
    }
    void TearDown() override {
        form.reset();
        elements::setDeliveryEnabled(true);
    }

    std::vector<std::string> dropTracks(const std::vector<std::pair<std::string, std::uint32_t>>& tracks) {
        std::vector<std::string> paths;
        for (const auto& [name, length] : tracks) {
            paths.push_back("C:\\Music\\" + name);
            sim.declareMedium(paths.back(), length);
        }
        EXPECT_TRUE(sim.dropFiles(client({120, 120}), paths));
        return paths;
    }

    Point client(Point p) { return testing::clientPoint(sim, *form, p); }
    platform::NativeHandle listView() { return testing::listViewOf(*form); }
    Point line(int i) { return testing::linePoint(sim, *form, i); }
    // The transport strip is the bottom 40 pixels of the client area; its buttons are 20
    // pixels square at y 5, the bar the 10 pixels above its 2-pixel frame.
    Point button(int left) {
        const auto c = sim.info(form->mainForm().window()->handle()).screenClient;
        return {c.left + left + 10, c.top + c.height - 40 + 15};
    }
    Point previousButton() { return button(5); }
    Point pauseButton() { return button(25); }
    Point playButton() { return button(45); }
    Point stopButton() { return button(65); }
    Point nextButton() { return button(85); }
    Point bar(int x) {
        const auto c = sim.info(form->mainForm().window()->handle()).screenClient;
        return {c.left + 2 + x, c.top + c.height - 2 - 5};
    }

    std::string lastOpened() { return testing::lastOpened(sim); }
    int opens() { return testing::opens(sim); }
    std::optional<MediaMode> mode() { return testing::playerMode(sim, *form); }
    std::int32_t position() {
        elements::TData v;
        form->playback().mediaPlayer().getPosition(v, 0);
        return v.toInt();
    }
    std::int32_t barPosition() {
        elements::TData v;
        form->transportPanelHost().getVar(v, 0);
        return v.toInt();
    }
    int selected() { return sim.listBox(listView()).selected; }

    std::vector<std::string> strip() { return testing::stripTexts(sim, *form); }

    platform::sim::SimPlatform sim{resources::embeddedResources()};
    std::unique_ptr<TClassMainForm_107D66C> form;
};

TEST_F(PlaybackControls, ButtonsWorkTheTrackChoice) {
    const auto paths = dropTracks({{"a.wav", 20000}, {"b.mp3", 30000}, {"c.wma", 40000}});
    sim.doubleClick(line(0));
    EXPECT_EQ(lastOpened(), paths[0]);
    EXPECT_EQ(selected(), 0);

    sim.click(nextButton());
    EXPECT_EQ(lastOpened(), paths[1]);
    EXPECT_EQ(selected(), 1);
    sim.click(previousButton());
    EXPECT_EQ(lastOpened(), paths[0]);
    EXPECT_EQ(selected(), 0);

    sim.advance(2000);
    sim.click(pauseButton());
    EXPECT_EQ(mode(), MediaMode::Paused);
    sim.click(pauseButton());
    EXPECT_EQ(mode(), MediaMode::Playing);

    sim.click(stopButton());
    EXPECT_EQ(mode(), MediaMode::Stopped);
    EXPECT_EQ(position(), 0);

    sim.click(line(2));
    sim.click(playButton());
    EXPECT_EQ(lastOpened(), paths[2]);
    EXPECT_EQ(opens(), 4);
}

TEST_F(PlaybackControls, TheStripShowsTheLengthAndCountsTheSeconds) {
    const std::string of = platform::win1251("из");
    dropTracks({{"long.mp3", 200000}});
    sim.doubleClick(line(0));
    EXPECT_EQ(strip(), (std::vector<std::string>{"0 : 0", of, "3 : 20"}));
    // The position timer and the formatter's own are not synchronised: where their ticks
    // fall together, either may run first, and the text may lag the position by a second.
    const std::vector<std::string> fiveSeconds = {"0 : 4", "0 : 5"};
    const std::vector<std::string> oneMinuteFive = {"1 : 4", "1 : 5"};
    sim.advance(5000);
    EXPECT_THAT(fiveSeconds, ::testing::Contains(strip()[0]));
    sim.advance(60000);
    EXPECT_THAT(oneMinuteFive, ::testing::Contains(strip()[0]));
}

TEST_F(PlaybackControls, DraggingTheThumbToTheMiddleSeeks) {
    dropTracks({{"long.mp3", 200000}});
    sim.doubleClick(line(0));
    sim.advance(1000);
    // The thumb's left edge is 10 + position * 204 / 200000 pixels in: at 11 after a second.
    sim.mouseDown(bar(15));
    sim.mouseMove(bar(15 + 102));
    sim.advance(3000);
    EXPECT_NEAR(barPosition(), 100000, 1000);
    sim.mouseUp(bar(15 + 102));
    EXPECT_NEAR(position(), barPosition(), 10);
    EXPECT_EQ(mode(), MediaMode::Playing);
    sim.advance(1000);
    EXPECT_NEAR(barPosition(), position(), 10) << "the bar follows again from there";
}

// A click on the bar's track seeks where the thumb's middle lands: the bar is 234 wide, so
// its middle, x 117, puts the thumb's left edge at 112, position 102 / 204 of the track.
TEST_F(PlaybackControls, AClickOnTheTrackSeeksThereAndPlaysOn) {
    struct Case {
        int x;
        std::int32_t seeksTo;
    };
    for (const Case c : {Case{117, 30000}, Case{66, 15000}, Case{219, 60000}}) {
        SCOPED_TRACE(c.x);
        sim.clearMediaLog();
        form.reset();
        form = std::make_unique<TClassMainForm_107D66C>(sim);
        form->start();
        sim.advance(100);
        dropTracks({{"minute.mp3", 60000}});
        sim.doubleClick(line(0));
        sim.advance(2000);
        sim.click(bar(c.x));
        EXPECT_NEAR(position(), c.seeksTo, 300);
        if (c.seeksTo < 60000) {
            EXPECT_EQ(mode(), MediaMode::Playing);
            sim.advance(3000);
            EXPECT_NEAR(position(), c.seeksTo + 3000, 300) << "and plays on from there";
        }
    }
}

TEST_F(PlaybackControls, RightPressReleasedOffTheBarStillRestartsTheTicks) {
    dropTracks({{"long.mp3", 200000}});
    sim.doubleClick(line(0));
    sim.advance(3000);
    const std::int32_t shown = barPosition();
    ASSERT_GT(shown, 2000);
    sim.mouseDown(bar(150), platform::MouseButton::Right);
    EXPECT_FALSE(form->playback().positionTimer().enabled());
    sim.mouseMove(client({120, 100}));
    sim.advance(2000);
    sim.mouseUp(client({120, 100}), platform::MouseButton::Right);
    EXPECT_TRUE(form->playback().positionTimer().enabled());
    EXPECT_EQ(position(), shown) << "jumped back to what the bar showed";
    sim.advance(1000);
    EXPECT_EQ(barPosition(), shown + 1000);
}

}  // namespace
}  // namespace kestrune::app
