// The track choice in the sim: play, next, previous and the end of a track over the playlist,
// the wrap to the first entry, missing and unplayable entries, pause and stop.
#include "fixture.h"

#include <algorithm>
#include <cctype>

namespace kestrune::playback::testing {
namespace {

namespace tp = panels::transport_points;
using platform::MediaMode;

class TrackChoice : public PlaybackTest {
protected:
    // The paths are kept in the order in which they were added. tracks[i] is line i only while the
    // list is filled through addTracks alone; a test that appends other entries between them has
    // to allow for the shift.
    std::vector<std::string> tracks;
    void addTracks(int count, std::uint32_t lengthMs = 10000) {
        for (int i = 0; i < count; ++i) tracks.push_back(addTrack("t" + std::to_string(i), lengthMs));
    }
    // This starts the line with the play command, not with a double click, so the selection
    // decides which entry plays.
    void playLine(int line) {
        select(line);
        play();
    }
};

// The situations of the track choice. Before the action, entry `playing` plays (none for -1)
// with the current index at `index` and line `selectedBefore` selected.
enum class Action { Play, Next, Previous, End };
// The value -1 has its own meaning in each field: nothing played, the index in front of the first
// entry, no line selected, or nothing started by the action.
struct Situation {
    const char* name;
    int count;
    int playing;          // entry started by play before the action; -1: nothing started
    int index;            // current index before the action (-1: reached by previous at 0)
    int selectedBefore;   // -1: no line
    Action action;
    int started;          // entry that the action starts; -1: none (the old sound goes on)
    int indexAfter;
    int selectedAfter;
};

// GoogleTest finds this function by the type of its argument and prints the name of the case in
// place of the raw bytes of the structure.
void PrintTo(const Situation& s, std::ostream* os) { *os << s.name; }

// Moving past the last entry leads to index 0 and also clears the selection, while an ordinary
// step selects the new line. With an empty list the index still moves, to 0 by next and to -1 by
// previous, though nothing starts. Play with no line selected sets the index to -1 and lets the
// old sound go on.
const Situation kSituations[] = {
    {"play, line 1 selected", 3, -1, 0, 1, Action::Play, 1, 1, 1},
    {"play the line that plays: from its beginning", 3, 1, 1, 1, Action::Play, 1, 1, 1},
    {"play, no line selected", 3, 0, 0, -1, Action::Play, -1, -1, -1},
    {"next from 0", 3, 0, 0, 0, Action::Next, 1, 1, 1},
    {"next from -1", 3, 0, -1, -1, Action::Next, 0, 0, 0},
    {"next from the last entry wraps to the first, no line selected", 3, 2, 2, 2, Action::Next, 0, 0, -1},
    {"end of a middle entry", 3, 1, 1, 1, Action::End, 2, 2, 2},
    {"end of the last entry wraps to the first, no line selected", 3, 2, 2, 2, Action::End, 0, 0, -1},
    {"end of the only entry plays it again", 1, 0, 0, 0, Action::End, 0, 0, -1},
    {"previous from the last entry", 3, 2, 2, 2, Action::Previous, 1, 1, 1},
    {"previous from 0: the track goes on, no line selected", 3, 0, 0, 0, Action::Previous, -1, -1, -1},
    {"next with an empty list", 0, -1, 0, -1, Action::Next, -1, 0, -1},
    {"previous with an empty list", 0, -1, 0, -1, Action::Previous, -1, -1, -1},
};

class Situations : public TrackChoice, public ::testing::WithParamInterface<Situation> {};

TEST_P(Situations, StartIndexAndSelection) {
    {
        const Situation& s = GetParam();
        addTracks(s.count);
        if (s.playing >= 0) playLine(s.playing);
        // The index -1 can be reached only by previous from entry 0, which leaves that track
        // playing; hence the check that entry 0 was the one started.
        if (s.index == -1) {
            ASSERT_EQ(s.playing, 0);
            previous();
        }
        ASSERT_EQ(currentIndex(), s.index);
        // The selection is set after the steps above because playing and previous both change it.
        select(s.selectedBefore);
        // One second passes so that a fresh start can be told from the old track, which is at 1000
        // ms or later by the time of the check.
        sim.advance(1000);
        const auto openedBefore = opened().size();
        switch (s.action) {
        case Action::Play: play(); break;
        case Action::Next: next(); break;
        case Action::Previous: previous(); break;
        // The tracks last 10000 ms and 1000 ms have passed, so the end comes 9000 ms into this
        // wait. The entry after it has then played for a little less than a second, which the
        // position check below allows.
        case Action::End: sim.advance(10000); break;
        }
        if (s.started >= 0) {
            ASSERT_EQ(opened().size(), openedBefore + 1);
            EXPECT_EQ(lastOpened(), tracks[s.started]);
            EXPECT_EQ(mode(), MediaMode::Playing);
            EXPECT_LT(position(), 1000) << "the entry starts from its beginning";
        } else {
            EXPECT_EQ(opened().size(), openedBefore) << "nothing new starts";
            // With an empty list nothing was ever started, so there is no old sound to check.
            if (s.playing >= 0) EXPECT_EQ(mode(), MediaMode::Playing) << "the old sound goes on";
        }
        EXPECT_EQ(currentIndex(), s.indexAfter);
        EXPECT_EQ(selected(), s.selectedAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(TrackChoice, Situations, ::testing::ValuesIn(kSituations),
                         [](const ::testing::TestParamInfo<Situation>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique. The index in front keeps them
                             // apart: "next from -1" becomes 4_nextfrom1.
                             std::string name;
                             // The cast matters because isalnum is undefined for a negative char.
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return std::to_string(info.index) + "_" + name;
                         });

TEST_F(TrackChoice, DoubleClickPlaysTheSelectedLineAndThePlaylistPlaysOn) {
    addTracks(3, 2000);
    select(0);
    doubleClick();
    EXPECT_EQ(opened(), std::vector<std::string>{tracks[0]});
    EXPECT_EQ(selected(), 0);
    // Each wait covers one 2000 ms track and the 300 ms within which its end is noticed. Three
    // such waits pass three ends, and the last of them wraps to the first entry.
    sim.advance(2300);
    EXPECT_EQ(opened().size(), 2u);
    EXPECT_EQ(selected(), 1);
    sim.advance(2300);
    sim.advance(2300);
    EXPECT_EQ(opened(), (std::vector<std::string>{tracks[0], tracks[1], tracks[2], tracks[0]}));
    EXPECT_EQ(selected(), -1) << "the wrap removes the selection";
    EXPECT_EQ(currentIndex(), 0);
}

TEST_F(TrackChoice, TrackStartSendsTheLengthThenThePlaysPointThenTheText) {
    addTracks(2, 200000);
    playLine(1);
    EXPECT_EQ(transportLog.values(tp::kWorkMax), std::vector<std::string>{"200000"});
    // The log keeps the order of the calls: the length arrives at point 1 before the path arrives
    // at point 2.
    EXPECT_EQ(formatterLog.calls, (std::vector<std::string>{"1=200000", "2=" + tracks[1]}));
    EXPECT_EQ(displayLog.calls, std::vector<std::string>{"0=t1"});
}

TEST_F(TrackChoice, OpenAndPlaySendsTheCommandsInOrder) {
    addTracks(2);
    playLine(0);
    playLine(1);
    // The first play has no device to close. The second closes the old one before it opens the new
    // one, so the two tracks do not sound together.
    EXPECT_EQ(commands(), (std::vector<std::string>{"open " + tracks[0], "play notify", "close wait",
                                                     "open " + tracks[1], "play notify"}));
    EXPECT_TRUE(network->mediaPlayer().watching());
}

// The kinds only the media framework plays open on the MPEG-video device, their extension in any
// letter case; the others by extension, as they always have. A file of either that the system
// cannot play is passed over as an unplayable MP3 is.
TEST_F(TrackChoice, EachKindOpensOnItsDeviceWhateverTheLetterCase) {
    // The last two names have two extensions, and only the last one decides: j.flac.mp3 opens as
    // an MP3 and k.mp3.FLAC on the MPEG-video device.
    const struct {
        const char* name;
        bool mpegVideo;
    } cases[] = {
        {"a.mp3", false}, {"b.WAV", false},  {"c.Wma", false},  {"d.flac", true},      {"e.OGG", true},
        {"f.oga", true},  {"g.Opus", true},  {"h.m4a", true},   {"i.AAC", true},       {"j.flac.mp3", false},
        {"k.mp3.FLAC", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string(kFolder) + c.name;
        sim.declareMedium(path, 10000);
        append(path);
        sim.clearMediaLog();
        // The cases share one growing list, so the entry just appended is on the last line.
        playLine(int(playlist->pathList().entries().size()) - 1);
        const std::string open = "open " + path + (c.mpegVideo ? " type mpegvideo" : "");
        // The raw log is searched because opened() gives the path alone and would not show the
        // device type.
        EXPECT_EQ(std::count(sim.mediaLog().begin(), sim.mediaLog().end(), open), 1);
        EXPECT_EQ(opened(), std::vector<std::string>{path});
        EXPECT_EQ(mode(), MediaMode::Playing);
    }
    for (const char* name : {"noise.ogg", "noise.M4A", "noise.mp3"}) {
        SCOPED_TRACE(name);
        const std::string fake = std::string(kFolder) + name;
        sim.addFile(fake, "This is a text file\r\n");
        append(fake);
        const std::string after = addTrack(std::string("after ") + name, 10000);
        // The fake file is the last line but one, with the playable track behind it for the player
        // to pass on to.
        playLine(int(playlist->pathList().entries().size()) - 2);
        EXPECT_FALSE(network->mediaPlayer().device());
        sim.advance(300);
        EXPECT_EQ(lastOpened(), after);
    }
}

TEST_F(TrackChoice, DeletedEntryLeavesAPlayingTrackAlone) {
    addTracks(2, 30000);
    playLine(0);
    sim.remove(tracks[1]);
    // The log is cleared after the first track has started, so a close or an open found below
    // could come only from the attempt on the missing file.
    sim.clearMediaLog();
    playLine(1);
    EXPECT_EQ(commands(), std::vector<std::string>{}) << "no close, no open";
    EXPECT_EQ(mode(), MediaMode::Playing);
    EXPECT_EQ(currentIndex(), 1);
    EXPECT_EQ(selected(), 1);
    // The failed start still sends a maximum. It has no length of its own to send, so the value of
    // the playing track goes out a second time.
    EXPECT_EQ(transportLog.values(tp::kWorkMax), (std::vector<std::string>{"30000", "30000"}))
        << "the bar's maximum is the old track's length";
}

TEST_F(TrackChoice, DeletedEntryIsPassedOverWhenNothingPlays) {
    addTracks(3, 2000);
    sim.remove(tracks[1]);
    playLine(0);
    sim.advance(2300);                     // entry 0 ends; entry 1 is missing
    // The index first stops on the missing entry, with nothing playing; the step to entry 2 is
    // left to the watch that runs on.
    EXPECT_EQ(currentIndex(), 1);
    sim.advance(300);                      // passed over on the first tick
    EXPECT_EQ(started(), (std::vector<std::string>{tracks[0], tracks[2]}));
    EXPECT_EQ(currentIndex(), 2);
    EXPECT_EQ(mode(), MediaMode::Playing);
}

TEST_F(TrackChoice, UnplayableEntryIsPassedOverWithin300Ms) {
    tracks.push_back(addTrack("t0", 2000));
    const std::string fake = std::string(kFolder) + "not-audio.mp3";
    sim.addFile(fake, "This is a text file\r\n");
    append(fake);
    tracks.push_back(addTrack("t2", 2000));
    playLine(1);
    EXPECT_FALSE(network->mediaPlayer().device());
    sim.advance(300);
    EXPECT_EQ(lastOpened(), tracks[1]);
    EXPECT_EQ(selected(), 2);
}

TEST_F(TrackChoice, ListOfOnlyUnplayableEntriesStopsAfterOneRound) {
    for (int i = 0; i < 3; ++i) {
        const std::string fake = std::string(kFolder) + "fake" + std::to_string(i) + ".mp3";
        sim.addFile(fake, "text");
        append(fake);
    }
    playLine(0);
    sim.advance(60000);
    // These files exist, so each one is opened and fails, and the failed opens count here. The
    // round ends once it has passed over as many entries as the list has, instead of going round
    // for the whole minute.
    EXPECT_EQ(opened().size(), 3u) << "each entry tried once";
    EXPECT_FALSE(network->mediaPlayer().watching());
    next();
    sim.advance(60000);
    // Next starts the count from zero, so another three entries are tried.
    EXPECT_EQ(opened().size(), 6u) << "next starts a new round";
}

// A round of pass-overs that the user stopped or started again leaves no count behind: the
// next round passes over as many entries as the list has, whichever road starts it.
enum class Restart { Play, DoubleClick, Previous };
struct NewRound {
    const char* name;
    bool stopFirst;
    Restart restart;
};
void PrintTo(const NewRound& r, std::ostream* os) { *os << r.name; }

// Four missing entries stand before the one track that plays. Any count left from the first round
// would end the second before it gets there.
class RoundStartedAgain : public TrackChoice, public ::testing::WithParamInterface<NewRound> {};

TEST_P(RoundStartedAgain, PassesOverEveryEntryAgain) {
    for (int i = 0; i < 4; ++i) append(std::string(kFolder) + "gone" + std::to_string(i) + ".mp3");
    const std::string tone = addTrack("tone", 10000);
    playLine(0);
    sim.advance(600);   // two entries passed over, the third started
    ASSERT_EQ(currentIndex(), 2);
    if (GetParam().stopFirst) {
        stop();
        sim.advance(1000);
    }
    switch (GetParam().restart) {
    case Restart::Play: playLine(0); break;
    case Restart::DoubleClick:
        select(0);
        doubleClick();
        break;
    case Restart::Previous: previous(); break;   // only the stop before it starts the round anew
    }
    // Four entries to pass over at up to 300 ms each take at most 1200 ms, so this is long enough
    // for the longest road.
    sim.advance(1500);
    // The missing files do not reach an open command at all, unlike files that exist and cannot be
    // played, so the tone is the only path in the list.
    EXPECT_EQ(opened(), std::vector<std::string>{tone}) << "the entries before it passed over";
    EXPECT_EQ(mode(), MediaMode::Playing);
}

// Previous appears only with a stop in front of it, because without one it carries on the round
// that is already running.
INSTANTIATE_TEST_SUITE_P(EachRoad, RoundStartedAgain,
                         ::testing::Values(NewRound{"StopThenPlay", true, Restart::Play},
                                           NewRound{"StopThenDoubleClick", true, Restart::DoubleClick},
                                           NewRound{"StopThenPrevious", true, Restart::Previous},
                                           NewRound{"Play", false, Restart::Play},
                                           NewRound{"DoubleClick", false, Restart::DoubleClick}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackChoice, ClearingWhilePlayingLetsTheTrackEndAndNothingFollows) {
    addTracks(3, 5000);
    playLine(1);
    // Clearing the list does not touch the device: the 5000 ms track is still playing 4000 ms
    // later and runs to its end.
    elements::fire(playlist->clearPlaylist());
    sim.advance(4000);
    EXPECT_EQ(mode(), MediaMode::Playing);
    sim.advance(20000);
    EXPECT_EQ(opened().size(), 1u);
    EXPECT_EQ(currentIndex(), 0) << "stepped past the empty list to the wrap index";
    EXPECT_FALSE(network->mediaPlayer().watching());
}

TEST_F(TrackChoice, PauseStopsTheWatchAndResumeRestartsIt) {
    addTracks(2, 3000);
    playLine(0);
    sim.advance(1000);
    pause();
    EXPECT_EQ(mode(), MediaMode::Paused);
    EXPECT_FALSE(network->mediaPlayer().watching());
    // The 10000 ms wait below is longer than the whole 3000 ms track, so an unnoticed advance
    // would show either in the position or as a second open.
    const auto held = position();
    sim.advance(10000);
    EXPECT_EQ(position(), held) << "paused";
    EXPECT_EQ(opened().size(), 1u);
    pause();
    EXPECT_EQ(mode(), MediaMode::Playing);
    EXPECT_TRUE(network->mediaPlayer().watching());
    // The track had 2000 ms left when it was paused, so this reaches 300 ms past its end, the time
    // allowed for noticing it.
    sim.advance(2300);
    EXPECT_EQ(opened().size(), 2u) << "the end is still found after a resume";
    // The first two commands are the open and the play, so the pause and the resume are the third
    // and the fourth.
    EXPECT_EQ(commands()[2], "pause wait");
    EXPECT_EQ(commands()[3], "resume wait");
}

TEST_F(TrackChoice, StopRewindsOnBothDevicesAndPlayStartsTheSelectedLine) {
    struct Case {
        const char* ext;
        std::vector<std::string> stopCommands;
    };
    // The wave device gets two commands. The others get a further seek to the start, whichever
    // letter case the extension has.
    const Case cases[] = {
        {"wav", {"stop notify", "seek to 0 notify"}},
        {"mp3", {"stop notify", "seek to 0 notify", "seek to start notify"}},
        {"wma", {"stop notify", "seek to 0 notify", "seek to start notify"}},
        {"flac", {"stop notify", "seek to 0 notify", "seek to start notify"}},
        {"Opus", {"stop notify", "seek to 0 notify", "seek to start notify"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ext);
        const std::string path = addTrack(std::string("s") + c.ext, 10000, c.ext);
        const int line = int(playlist->pathList().entries().size()) - 1;
        playLine(line);
        sim.advance(3000);
        // Clearing the log here leaves only the commands of the stop to compare, and it makes the
        // later check for new opens start from nothing.
        sim.clearMediaLog();
        stop();
        EXPECT_EQ(commands(), c.stopCommands);
        EXPECT_EQ(position(), 0);
        EXPECT_EQ(mode(), MediaMode::Stopped);
        EXPECT_FALSE(network->mediaPlayer().watching());
        sim.advance(20000);
        EXPECT_EQ(opened(), std::vector<std::string>{}) << "a stopped track does not advance";
        // Play after a stop opens the file again instead of resuming the device that was rewound.
        play();
        EXPECT_EQ(lastOpened(), path);
        EXPECT_EQ(currentIndex(), line);
    }
}

// The end as each device shows it: the wave device reads the length half a second before its
// sound ends, the DirectShow device ends stopped at 0 (or at the start of a play from a
// position). The next entry starts within one watch period of the sound's end, never before.
struct EndCase {
    const char* ext;
    bool seekFirst;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.ext << (c.seekFirst ? " after a seek" : ""); }
class EndOfTrack : public TrackChoice, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndOfTrack, NextStartsWithinOneWatchPeriodOfTheSoundsEnd) {
    {
        const EndCase& c = GetParam();
        const std::string first = addTrack("a", 5000, c.ext);
        const std::string second = addTrack("b", 5000, c.ext);
        playLine(0);
        // The time is counted from the start of the first entry. After a seek it is 3000: 1000 ms
        // played, then the 2000 ms that remain from position 3000 of a 5000 ms track.
        std::int64_t soundEnds = 5000;
        if (c.seekFirst) {
            sim.advance(1000);
            // The seek is made as a user makes it on the bar: press, move, release.
            press(tp::kEventMouseDown);
            setBar(3000);
            press(tp::kEventMouseUp);
            soundEnds = 1000 + 2000;
        }
        // This stops one millisecond before the sound ends, whatever time the steps above took.
        sim.advance(int(soundEnds - sim.now() - 1));
        // Started tracks are counted here, not opened ones, since the next entry may already be
        // open on its own device before the end.
        EXPECT_EQ(started().size(), 1u) << "not cut short";
        // One millisecond leads to the end of the sound, and the other 299 are the time in which
        // the next entry has to start.
        sim.advance(300);
        EXPECT_EQ(started(), (std::vector<std::string>{first, second}));
    }
}

INSTANTIATE_TEST_SUITE_P(TrackChoice, EndOfTrack,
                         ::testing::Values(EndCase{"wav", false}, EndCase{"mp3", false}, EndCase{"wma", false},
                                           EndCase{"ogg", false}, EndCase{"wav", true}, EndCase{"mp3", true},
                                           EndCase{"wma", true}, EndCase{"m4a", true}),
                         [](const ::testing::TestParamInfo<EndCase>& info) {
                             return std::string(info.param.ext) + (info.param.seekFirst ? "_after_a_seek" : "");
                         });

TEST_F(TrackChoice, DestructionClosesTheDeviceWaiting) {
    addTracks(1);
    playLine(0);
    // Destroying the object has to close its device. The close is sent with "wait", so it is
    // finished before the object is gone and no device is left open.
    network.reset();
    EXPECT_EQ(sim.mediaLog().back(), "close wait");
    EXPECT_TRUE(sim.openDevices().empty());
}

}  // namespace
}  // namespace kestrune::playback::testing
