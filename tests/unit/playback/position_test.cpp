// The position road in the sim: the one-second ticks to the bar and the time formatter, and
// the seek gestures on the bar (press stops the ticks, release restarts them and seeks).
#include "fixture.h"

#include <cstdlib>

#include "display/time_formatter.h"

namespace kestrune::playback::testing {
namespace {

namespace tp = panels::transport_points;
using platform::MediaMode;

// The tests move the clock for the ticks and use press, setBar and release for the gestures, then
// read what reached the bar from transportLog and what reached the device from commands() and
// position(). The logs keep growing, so a test clears them just before the part it checks.
class PositionRoad : public PlaybackTest {
protected:
    std::vector<std::int32_t> barPositions() const {
        std::vector<std::int32_t> out;
        for (const auto& v : transportLog.values(tp::kWorkPosition)) out.push_back(std::atoi(v.c_str()));
        return out;
    }
    // 200000 ms leaves room for the ticks and for seeks to the middle without reaching the end by
    // accident.
    void startLong(const std::string& ext = "mp3") {
        addTrack("long", 200000, ext);
        select(0);
        play();
    }
    // The button travels as the data of the event. Tests pass 0 and 1 and expect the same handling
    // of the ticks and the seek.
    void pressBar(int button = 0) { press(tp::kEventMouseDown, TData(button)); }
    void releaseBar(int button = 0) { press(tp::kEventMouseUp, TData(button)); }
};

TEST_F(PositionRoad, TicksSendThePositionToTheBarThenTheFormatter) {
    sim.advance(1000);
    EXPECT_EQ(transportLog.calls, std::vector<std::string>{"0=0"}) << "before any track every tick sends 0";
    // Both logs are emptied together, so the later comparison of bar and formatter covers the same
    // ticks and leaves out the 0 sent before the track.
    transportLog.calls.clear();
    formatterLog.calls.clear();
    startLong();
    EXPECT_EQ(transportLog.values(tp::kWorkMax), std::vector<std::string>{"200000"});
    sim.advance(3000);
    const auto bar = barPositions();
    ASSERT_EQ(bar.size(), 3u);
    EXPECT_EQ(bar[1] - bar[0], 1000);
    EXPECT_EQ(bar[2] - bar[1], 1000);
    EXPECT_EQ(formatterLog.values(display::time_points::kPosition),
              transportLog.values(tp::kWorkPosition)) << "the formatter gets the same positions";
}

struct SeekCase {
    const char* ext;
    // In this order. After the seek the wave device goes on with a plain play, while the other two
    // name the position again.
    std::vector<std::string> seekCommands;   // sent by the release at 100000
};
void PrintTo(const SeekCase& c, std::ostream* os) { *os << c.ext; }
class Seek : public PositionRoad, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(Seek, DragToTheMiddleAndRelease) {
    startLong(GetParam().ext);
    sim.advance(3500);
    pressBar();
    EXPECT_FALSE(network->positionTimer().enabled());
    setBar(100000);
    sim.advance(700);
    // The release must be alone in the log for the exact comparison, and the opens counted at the
    // end of the test start from zero with it.
    sim.clearMediaLog();
    releaseBar();
    EXPECT_EQ(commands(), GetParam().seekCommands);
    EXPECT_TRUE(network->positionTimer().enabled());
    EXPECT_EQ(mode(), MediaMode::Playing);
    EXPECT_NEAR(position(), 100000, 500);
    transportLog.calls.clear();
    // The press stopped the timer, so the release starts a full new period: nothing for 999 ms,
    // then one tick.
    sim.advance(999);
    EXPECT_TRUE(barPositions().empty()) << "the next tick comes a second after the release";
    sim.advance(1);
    ASSERT_EQ(barPositions().size(), 1u);
    EXPECT_NEAR(barPositions()[0], 101000, 500);
    // Together with the second above this is 99499 ms after the release, so the track stands near
    // 199500 of 200000. The margin stays clear of the moment shortly before the end when the next
    // entry is opened ahead.
    sim.advance(98999 - 500);
    EXPECT_EQ(opened().size(), 0u) << "the rest of the track plays";
    sim.advance(1000);
    EXPECT_EQ(opened().size(), 1u) << "and then the playlist goes on";
}

INSTANTIATE_TEST_SUITE_P(PositionRoad, Seek,
                         ::testing::Values(SeekCase{"wav", {"seek to 100000 notify", "play notify"}},
                                           SeekCase{"mp3", {"seek to 100000 notify", "play from 100000 notify"}},
                                           SeekCase{"wma", {"seek to 100000 notify", "play from 100000 notify"}}),
                         [](const ::testing::TestParamInfo<SeekCase>& info) { return std::string(info.param.ext); });

// The bar holds still under a press that does not move it (on the thumb), so the release
// seeks back to the position it showed.
TEST_F(PositionRoad, HoldingTheBarStillForFiveSecondsJumpsBack) {
    startLong();
    sim.advance(10000);
    const std::int32_t shown = barPositions().back();
    // The release seeks to wherever the bar stands, so the bar is put at the last position it was
    // sent, about 10000. The sound runs on to 15000 under the press and the release brings it
    // back.
    setBar(shown);
    pressBar();
    transportLog.calls.clear();
    sim.advance(5000);
    EXPECT_TRUE(barPositions().empty()) << "the bar stands still";
    EXPECT_NEAR(position(), 15000, 50) << "while playback goes on";
    releaseBar();
    EXPECT_NEAR(position(), shown, 50);
    sim.advance(1000);
    EXPECT_EQ(barPositions().size(), 1u) << "the bar follows again";
}

TEST_F(PositionRoad, RightClickJumpsBackToTheShownPosition) {
    startLong();
    sim.advance(4600);
    // The last tick came at about 4000 while the track is at 4600, so the click loses the part
    // since that tick, which is always less than one period.
    const std::int32_t shown = barPositions().back();
    setBar(shown);
    pressBar(1);
    releaseBar(1);
    EXPECT_NEAR(position(), shown, 50);
    EXPECT_LT(4600 - position(), 1000);
    EXPECT_TRUE(network->positionTimer().enabled());
}

// The release starts playback at the new position instead of keeping the pause: one second later
// the track is at 51000.
TEST_F(PositionRoad, DraggingWhilePausedResumesFromTheNewPosition) {
    startLong();
    sim.advance(2000);
    pause();
    EXPECT_EQ(mode(), MediaMode::Paused);
    pressBar();
    setBar(50000);
    releaseBar();
    EXPECT_EQ(mode(), MediaMode::Playing);
    EXPECT_TRUE(network->mediaPlayer().watching());
    sim.advance(1000);
    EXPECT_NEAR(position(), 51000, 50);
}

// With no track open the release sends the device nothing, yet it restarts the ticks, and the
// first of them puts the bar back from 7000 to 0.
TEST_F(PositionRoad, DraggingBeforeAnyTrackPlaysNothing) {
    pressBar();
    setBar(7000);
    releaseBar();
    EXPECT_EQ(commands(), std::vector<std::string>{});
    sim.advance(1000);
    EXPECT_EQ(barPositions().back(), 0) << "the bar returns to 0 at the next tick";
}

// The release is what restarts the ticks. Playback does not, so ten seconds pass without one.
TEST_F(PositionRoad, PressWithoutReleaseKeepsTheTimerStopped) {
    startLong();
    pressBar(1);
    transportLog.calls.clear();
    sim.advance(10000);
    EXPECT_TRUE(barPositions().empty());
    EXPECT_FALSE(network->positionTimer().enabled());
}

// The timer was never stopped, so the release does not begin a new period: the tick due at 3000 ms
// comes 500 ms after the seek at 2500, unlike after a press and release.
TEST_F(PositionRoad, AReleaseWithoutAPressSeeksAndLeavesTheTickPeriodAlone) {
    startLong();
    sim.advance(2500);
    setBar(40000);
    transportLog.calls.clear();
    releaseBar();
    EXPECT_EQ(position(), 40000);
    sim.advance(500);
    EXPECT_EQ(barPositions().size(), 1u) << "the tick still comes on its old beat";
}

// Stop leaves the timer running, and the ticks then report position 0, which takes the bar back to
// the start.
TEST_F(PositionRoad, AfterStopTheTicksShowTheStart) {
    startLong();
    sim.advance(5000);
    stop();
    sim.advance(1000);
    EXPECT_EQ(barPositions().back(), 0);
}

}  // namespace
}  // namespace kestrune::playback::testing
