// The end of a track as the device tells it: the next entry starts as the device's completion
// notification comes, or where none comes from a watch tick timed to the length still to play;
// a notification of a play that a seek, a stop or another track ended first ends nothing, and
// the end is raised once.
#include "fixture.h"

namespace kestrune::playback::testing {
namespace {

namespace tp = panels::transport_points;
using platform::MediaMode;

constexpr int kSettle = THIMediaPlayer::kSettle;

class EndNotice : public PlaybackTest {
protected:
    std::vector<std::string> tracks;
    void addTracks(const std::string& ext, std::uint32_t lengthMs, int count = 3) {
        for (int i = 0; i < count; ++i) tracks.push_back(addTrack("t" + std::to_string(i), lengthMs, ext));
    }
    void playLine(int line) {
        select(line);
        play();
    }
    // Lets the clock reach `at` ms from the start.
    void until(std::int64_t at) { sim.advance(int(at - sim.now())); }
    void seekTo(std::int32_t position) {
        press(tp::kEventMouseDown);
        setBar(position);
        press(tp::kEventMouseUp);
    }
};

// How long after the sound's end the next entry starts: kSettle ms after the notification
// (the wave device has stopped by then, DirectShow too, which still reads playing at its
// length for a moment after it). Without notifications DirectShow's position tells the rest,
// while the wave device's runs ahead of its sound and leaves the 300 ms ticks to find it.
struct Case {
    const char* name;
    const char* ext;
    bool notices;
    int after;   // ms after the sound's end
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"WaveFromItsNotice", "wav", true, kSettle},
    {"Mp3FromItsNotice", "mp3", true, kSettle},
    {"WmaFromItsNotice", "wma", true, kSettle},
    {"Mp3FromATickTimedToTheRest", "mp3", false, kSettle},
    {"WaveFromTheWatchsPeriod", "wav", false, 100},   // ticks at 4500 and 4800 read the length; 5100 stopped
};

class NextStarts : public EndNotice, public ::testing::WithParamInterface<Case> {};

TEST_P(NextStarts, AtTheEndAsTheDeviceShowsIt) {
    const Case& c = GetParam();
    sim.setMediaNoticesSent(c.notices);
    addTracks(c.ext, 5000);
    playLine(0);
    until(5000 + c.after - 1);
    EXPECT_EQ(opened(), std::vector<std::string>{tracks[0]}) << "cut short";
    until(5000 + c.after);
    EXPECT_EQ(opened(), (std::vector<std::string>{tracks[0], tracks[1]}));
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(currentIndex(), 1);
    until(9000);
    EXPECT_EQ(opened().size(), 2u) << "the end was raised once";
    EXPECT_EQ(mode(), MediaMode::Playing);
}

INSTANTIATE_TEST_SUITE_P(EndNotice, NextStarts, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The last entry's end wraps as before, from its notification: the wrap index starts, the
// selection is removed.
TEST_F(EndNotice, TheLastEntrysNoticeWraps) {
    addTracks("wav", 2000);
    playLine(2);
    until(2000 + kSettle);
    EXPECT_EQ(opened(), (std::vector<std::string>{tracks[2], tracks[0]}));
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(currentIndex(), 0);
}

TEST_F(EndNotice, AStopsNoticesEndNothing) {
    for (const char* ext : {"wav", "mp3"}) {
        SCOPED_TRACE(ext);
        tracks.clear();
        const std::string path = addTrack(std::string("s") + ext, 5000, ext);
        playLine(int(playlist->pathList().entries().size()) - 1);
        sim.advance(1000);
        sim.clearMediaLog();
        stop();   // the play's Aborted, and on the wave device the stop's and the seek's Successful
        sim.advance(20000);
        EXPECT_EQ(opened(), std::vector<std::string>{});
        EXPECT_EQ(mode(), MediaMode::Stopped);
    }
}

// A seek's Aborted and its own Successful arrive while the play from the new position goes on;
// near the end the wave device already reads its length then, and is not cut short.
TEST_F(EndNotice, ASeeksNoticesEndNothingAndTheTrackPlaysToItsEnd) {
    struct Seek {
        const char* ext;
        std::int32_t to;
    };
    for (const Seek s : {Seek{"wav", 2000}, Seek{"wav", 4800}, Seek{"mp3", 2000}, Seek{"mp3", 4800}}) {
        SCOPED_TRACE(std::string(s.ext) + " to " + std::to_string(s.to));
        tracks.clear();
        sim.clearMediaLog();
        addTracks(s.ext, 5000, 2);
        const int first = int(playlist->pathList().entries().size()) - 2;
        playLine(first);
        sim.advance(1000);
        seekTo(s.to);
        const std::int64_t soundEnds = sim.now() + 5000 - s.to;
        sim.advance(1);
        EXPECT_EQ(opened(), std::vector<std::string>{tracks[0]});
        until(soundEnds - 1);
        EXPECT_EQ(opened(), std::vector<std::string>{tracks[0]}) << "cut short";
        until(soundEnds + kSettle);
        EXPECT_EQ(opened(), (std::vector<std::string>{tracks[0], tracks[1]}));
        stop();
    }
}

// Another track started while one plays: the old device's Aborted comes after its close and
// starts nothing more.
TEST_F(EndNotice, ANewTracksStartEndsTheOldPlayOnly) {
    for (const char* ext : {"wav", "mp3"}) {
        SCOPED_TRACE(ext);
        tracks.clear();
        sim.clearMediaLog();
        addTracks(ext, 5000);
        const int first = int(playlist->pathList().entries().size()) - 3;
        playLine(first);
        sim.advance(1000);
        playLine(first + 2);
        sim.advance(4000);
        EXPECT_EQ(opened(), (std::vector<std::string>{tracks[0], tracks[2]}));
        EXPECT_EQ(selected(), first + 2);
        stop();
    }
}

// The loop takes notifications late (a busy queue): the tick timed to the rest finds the end
// first; the old device's Successful then reaches a new one that plays, and ends nothing.
TEST_F(EndNotice, ALateNoticeOfTheLastTrackEndsNothingOfTheNext) {
    sim.setMediaNoticeDelay(50);
    addTracks("mp3", 5000);
    playLine(0);
    until(5000 + kSettle);
    EXPECT_EQ(opened(), (std::vector<std::string>{tracks[0], tracks[1]}));
    until(5000 + 60);   // the old notice came, naming no device
    EXPECT_EQ(opened().size(), 2u);
    until(5000 + kSettle + 4999);
    EXPECT_EQ(opened().size(), 2u) << "the second track was cut short";
    until(5000 + kSettle + 5000 + 50 + kSettle);
    EXPECT_EQ(opened(), (std::vector<std::string>{tracks[0], tracks[1], tracks[2]}));
}

// Pause holds the notification and resume lets it come at the end, which is found once.
TEST_F(EndNotice, APauseHoldsTheNoticeAndTheEndComesAfterTheResume) {
    addTracks("wav", 3000);
    playLine(0);
    sim.advance(1000);
    pause();
    sim.advance(5000);
    EXPECT_EQ(opened().size(), 1u);
    pause();
    until(6000 + 2000 + kSettle - 1);
    EXPECT_EQ(opened().size(), 1u);
    until(6000 + 2000 + kSettle);
    EXPECT_EQ(opened(), (std::vector<std::string>{tracks[0], tracks[1]}));
}

}  // namespace
}  // namespace kestrune::playback::testing
