// Opening ahead: shortly before a track ends the entry that will follow is opened on a second
// device, and the end plays that device instead of opening one. Whatever changes the next entry
// before the end (a step, an edit of the list, a mode, a seek, a stop) leaves the right track
// playing, and the device opened ahead is closed; never more than one is open beside the
// playing one.
#include "fixture.h"

#include <algorithm>
#include <functional>

namespace kestrune::playback::testing {
namespace {

namespace tp = panels::transport_points;
using Paths = std::vector<std::string>;

class OpenAhead : public PlaybackTest {
protected:
    Paths tracks;
    std::size_t mostOpen = 0;   // the most devices open at once, over every ms run so far

    void addTracks(int count, const std::string& ext = "mp3") {
        for (int i = 0; i < count; ++i) tracks.push_back(addTrack("t" + std::to_string(i), 5000, ext));
    }
    void playLine(int line) {
        select(line);
        play();
    }
    std::size_t devicesOpen() const { return sim.openDevices().size(); }
    // Lets the clock reach `at` ms from the start, a millisecond at a time.
    void until(std::int64_t at) {
        while (sim.now() < at) {
            sim.advance(1);
            mostOpen = std::max(mostOpen, devicesOpen());
        }
    }
    void seekTo(std::int32_t position) {
        press(tp::kEventMouseDown);
        setBar(position);
        press(tp::kEventMouseUp);
    }
    void toggle(elements::EventLink PlaybackNetwork::Inputs::*mode) { elements::fire(network->inputs().*mode); }
    void removeLine(int line) {
        select(line);
        elements::fire(network->inputs().removeSelected);
    }
};

// The next entry opens before the end on each kind of device (DirectShow from the tick timed to
// the rest, the wave device from the tick that reads its length while it still sounds, the
// MPEG-video device named for FLAC), and the end plays that very device.
class AheadOnEachDevice : public OpenAhead, public ::testing::WithParamInterface<const char*> {};

TEST_P(AheadOnEachDevice, TheEndPlaysTheDeviceOpenedAhead) {
    addTracks(3, GetParam());
    playLine(0);
    until(4999);
    EXPECT_EQ(opened(), (Paths{tracks[0], tracks[1]}));
    EXPECT_EQ(started(), Paths{tracks[0]});
    const auto ahead = network->mediaPlayer().aheadDevice();
    ASSERT_TRUE(ahead);
    EXPECT_EQ(sim.media().mode(*ahead), platform::MediaMode::Stopped) << "played before the end";
    until(5300);
    EXPECT_EQ(started(), (Paths{tracks[0], tracks[1]}));
    EXPECT_EQ(opened(), (Paths{tracks[0], tracks[1]})) << "opened again at the end";
    EXPECT_EQ(network->mediaPlayer().device(), ahead);
    EXPECT_EQ(devicesOpen(), 1u);
    EXPECT_EQ(selected(), 1);
    until(10300);
    EXPECT_EQ(started(), (Paths{tracks[0], tracks[1], tracks[2]}));
    EXPECT_EQ(opened(), (Paths{tracks[0], tracks[1], tracks[2]}));
    EXPECT_EQ(mostOpen, 2u);
}

INSTANTIATE_TEST_SUITE_P(OpenAhead, AheadOnEachDevice, ::testing::Values("mp3", "wav", "wma", "flac"),
                         [](const auto& info) { return std::string(info.param); });

// What happens at 4900 ms, after entry 1 was opened ahead (at 4800) and before track 0 ends at
// 5000; which tracks then start by 9500 ms and which paths were opened.
class AheadChanges;
struct Change {
    const char* name;
    int line;                                     // the line played first
    std::function<void(AheadChanges&)> act;
    std::size_t devicesAfter;                     // open right after the change
    std::vector<int> started, opened;             // entries, as they were before any change
};
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class AheadChanges : public OpenAhead, public ::testing::WithParamInterface<Change> {
public:
    using OpenAhead::next;
    using OpenAhead::pause;
    using OpenAhead::previous;
    using OpenAhead::removeLine;
    using OpenAhead::seekTo;
    using OpenAhead::stop;
    using OpenAhead::toggle;
    void clear() { elements::fire(playlist->clearPlaylist()); }
    void passTime(int ms) { until(sim.now() + ms); }
};

const Change kAheadChanges[] = {
    {"NextPlaysTheDeviceOpenedAhead", 0, [](AheadChanges& t) { t.next(); }, 1, {0, 1}, {0, 1}},
    {"PreviousClosesItAndOpensItsOwn", 1, [](AheadChanges& t) { t.previous(); }, 1, {1, 0}, {1, 2, 0}},
    {"TheNextEntryRemoved", 0, [](AheadChanges& t) { t.removeLine(1); }, 2, {0, 2}, {0, 1, 2}},
    {"TheListCleared", 0, [](AheadChanges& t) { t.clear(); }, 2, {0}, {0, 1}},
    {"RepeatTurnedOn", 0, [](AheadChanges& t) { t.toggle(&PlaybackNetwork::Inputs::toggleRepeatTrack); }, 2, {0, 0},
     {0, 1, 0}},
    {"StopAfterTheTrackTurnedOn", 0, [](AheadChanges& t) { t.toggle(&PlaybackNetwork::Inputs::toggleStopAfterTrack); }, 2,
     {0}, {0, 1}},
    {"ASeekBackClosesItAndTheNewEndOpensItAgain", 0, [](AheadChanges& t) { t.seekTo(1000); }, 1, {0, 1}, {0, 1, 1}},
    {"Stop", 0, [](AheadChanges& t) { t.stop(); }, 1, {0}, {0, 1}},
    {"APauseKeepsItForTheEndAfterTheResume", 0,
     [](AheadChanges& t) {
         t.pause();
         t.passTime(1000);
         t.pause();
     },
     2, {0, 1}, {0, 1}},
};

TEST_P(AheadChanges, TheRightTrackPlaysAndTheDeviceAheadIsClosed) {
    const Change& c = GetParam();
    addTracks(3);
    const Paths entries = tracks;
    auto paths = [&entries](const std::vector<int>& indices) {
        Paths out;
        for (int i : indices) out.push_back(entries[std::size_t(i)]);
        return out;
    };
    playLine(c.line);
    until(4900);
    ASSERT_TRUE(network->mediaPlayer().aheadDevice());
    c.act(*this);
    EXPECT_EQ(devicesOpen(), c.devicesAfter);
    until(9500);
    EXPECT_EQ(started(), paths(c.started));
    EXPECT_EQ(opened(), paths(c.opened));
    EXPECT_EQ(devicesOpen(), 1u);
    EXPECT_FALSE(network->mediaPlayer().aheadDevice());
    EXPECT_LE(mostOpen, 2u);
}

INSTANTIATE_TEST_SUITE_P(OpenAhead, AheadChanges, ::testing::ValuesIn(kAheadChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// The same file as the one that plays: it opens on a second device and plays from its start.
TEST_F(OpenAhead, TheSameFileAgainPlaysFromASecondDevice) {
    for (const bool repeat : {false, true}) {
        SCOPED_TRACE(repeat ? "repeat the track" : "a list of one");
        tracks.clear();
        elements::fire(playlist->clearPlaylist());
        addTracks(repeat ? 2 : 1);
        if (repeat) toggle(&PlaybackNetwork::Inputs::toggleRepeatTrack);
        sim.clearMediaLog();
        playLine(0);
        const std::int64_t start = sim.now();
        until(start + 4999);
        ASSERT_TRUE(network->mediaPlayer().aheadDevice());
        EXPECT_NE(network->mediaPlayer().aheadDevice(), network->mediaPlayer().device());
        until(start + 5300);
        EXPECT_EQ(started(), (Paths{tracks[0], tracks[0]}));
        EXPECT_EQ(opened(), (Paths{tracks[0], tracks[0]}));
        EXPECT_EQ(mode(), platform::MediaMode::Playing);
        EXPECT_NEAR(position(), 300 - THIMediaPlayer::kSettle, 1);
        EXPECT_EQ(devicesOpen(), 1u);
        if (repeat) toggle(&PlaybackNetwork::Inputs::toggleRepeatTrack);
        stop();
    }
}

// Shuffle: the entry opened ahead is the one the round plays next.
TEST_F(OpenAhead, ShuffleOpensTheEntryTheRoundPlaysNext) {
    addTracks(6);
    toggle(&PlaybackNetwork::Inputs::toggleShuffle);
    playLine(0);
    for (int k = 1; k <= 4; ++k) {
        until(5010 * k - 10);
        ASSERT_EQ(opened().size(), std::size_t(k + 1));
        until(5010 * k + 10);
        ASSERT_EQ(started().size(), std::size_t(k + 1));
        EXPECT_EQ(started().back(), opened().back());
    }
    EXPECT_EQ(opened().size(), 5u) << "opened again at an end";
}

// A next entry that cannot be opened: the open ahead fails, and the end passes it over as it
// always did, opening the one after it there.
TEST_F(OpenAhead, AnUnplayableNextEntryIsStillPassedOver) {
    tracks.push_back(addTrack("t0", 5000));
    const std::string fake = std::string(kFolder) + "not-audio.mp3";
    sim.addFile(fake, "This is a text file\r\n");
    append(fake);
    tracks.push_back(addTrack("t2", 5000));
    playLine(0);
    until(4999);
    EXPECT_EQ(opened(), (Paths{tracks[0], fake}));
    EXPECT_FALSE(network->mediaPlayer().aheadDevice());
    until(5400);
    EXPECT_EQ(started(), (Paths{tracks[0], tracks[1]}));
    EXPECT_EQ(opened(), (Paths{tracks[0], fake, fake, tracks[1]}));
    EXPECT_EQ(selected(), 2);
}

}  // namespace
}  // namespace kestrune::playback::testing
