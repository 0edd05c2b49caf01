// The play modes in the sim: shuffle (rounds, history, changes of the list, off), repeat the
// track, stop after the track and which of them wins at the end of a track.
#include "fixture.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

namespace kestrune::playback::testing {
namespace {

using platform::MediaMode;
using Paths = std::vector<std::string>;

// The tests build a list with addOne, start a line with playLine, switch modes with toggle and
// judge the result by the paths that were opened. The paths come from the log of opens, so a step
// that starts nothing still shows up, as an empty string. The helpers are public, and doubleClick
// and select are brought out of the base, because the lambdas in the Changes table call them from
// outside the class.
class PlayOrder : public PlaybackTest {
public:
    using PlaybackTest::doubleClick;
    using PlaybackTest::select;
    // Paths in the order they were added. Removals and clearList leave this untouched, so a test
    // that changes the list reads list() for what is there now.
    Paths tracks;
    Paths list() { return playlist->pathList().entries(); }
    void clearList() { elements::fire(playlist->clearPlaylist()); }
    void addTracks(int count, std::uint32_t lengthMs = 10000) {
        for (int i = 0; i < count; ++i) addOne(lengthMs);
    }
    // The name comes from the size of tracks, so it stays unique while tracks grows: after five
    // tracks the next is t5. Once a test clears tracks the names begin at t0 again, giving the
    // same paths as before.
    std::string addOne(std::uint32_t lengthMs = 10000) {
        tracks.push_back(addTrack("t" + std::to_string(tracks.size()), lengthMs));
        return tracks.back();
    }
    void playLine(int line) {
        select(line);
        play();
    }
    void toggle(elements::EventLink PlaybackNetwork::Inputs::*mode) { elements::fire(network->inputs().*mode); }
    void shuffle() { toggle(&PlaybackNetwork::Inputs::toggleShuffle); }
    void repeatTrack() { toggle(&PlaybackNetwork::Inputs::toggleRepeatTrack); }
    void stopAfterTrack() { toggle(&PlaybackNetwork::Inputs::toggleStopAfterTrack); }
    int modeOn(elements::DataLink PlaybackNetwork::Inputs::*mode) { return elements::read(network->inputs().*mode).toInt(); }
    // The removal acts on the selected line, so the selection moves here first, whatever line is
    // playing.
    void removeLine(int line) {
        select(line);
        elements::fire(network->inputs().removeSelected);
    }
    // Runs `step` `times` times and gives the path each one opened ("" for none).
    Paths steps(int times, const std::function<void()>& step) {
        Paths out;
        for (int k = 0; k < times; ++k) {
            // The count taken before the step tells an open from none. If a step opened more than
            // one path, just the last would be recorded.
            const auto before = opened().size();
            step();
            out.push_back(opened().size() > before ? lastOpened() : std::string());
        }
        return out;
    }
    Paths nexts(int times) {
        return steps(times, [this] { next(); });
    }
};

bool allDifferent(const Paths& paths) { return std::set<std::string>(paths.begin(), paths.end()).size() == paths.size(); }
Paths joined(Paths a, const Paths& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The order inside a round depends on the seed, so rounds are compared after sorting. Repeats
// survive the sort, so a round that plays one entry twice and leaves out another does not match.
Paths sorted(Paths p) {
    std::sort(p.begin(), p.end());
    return p;
}

// Each round plays every entry once, by next and by the end of a track alike, whatever the
// seed; the round after does not start with the track that ended the one before.
struct RoundCase {
    std::uint64_t seed;
    // True lets the clock run past the end of the track, false calls next().
    bool byEnd;
};
class Rounds : public PlayOrder, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(Rounds, EachEntryPlaysOncePerRound) {
    sim.setChanceSeed(GetParam().seed);
    addTracks(5);
    playLine(0);
    shuffle();
    EXPECT_EQ(modeOn(&PlaybackNetwork::Inputs::shuffleOn), 1);
    // A track lasts 10000 ms, so 10300 passes one end and the next track is already sounding. The
    // extra 300 ms add up: after the 14 steps of this test the clock is about 4200 ms into a
    // track, still far from another end, so no step crosses two.
    const auto step = [this] { GetParam().byEnd ? sim.advance(10300) : next(); };
    const Paths first = joined({tracks[0]}, steps(4, step));
    EXPECT_EQ(sorted(first), sorted(tracks)) << "line 0 counts as played in the first round";
    const Paths second = steps(5, step);
    EXPECT_EQ(sorted(second), sorted(tracks));
    // The round border is the one place where a track could follow itself, since within a round
    // the entries differ.
    EXPECT_NE(second.front(), first.back());
    const Paths third = steps(5, step);
    EXPECT_EQ(sorted(third), sorted(tracks));
    EXPECT_NE(third.front(), second.back());
    EXPECT_EQ(selected(), currentIndex()) << "the line of the track that plays is selected";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Rounds,
                         ::testing::Values(RoundCase{1, false}, RoundCase{2, false}, RoundCase{35, false},
                                           RoundCase{977, false}, RoundCase{3, true}, RoundCase{35, true}));

TEST_F(PlayOrder, TheSameSeedMakesTheSameOrderAndAnotherSeedAnother) {
    addTracks(8);
    const auto orderFor = [this](std::uint64_t seed) {
        stop();
        if (modeOn(&PlaybackNetwork::Inputs::shuffleOn)) shuffle();
        sim.setChanceSeed(seed);
        playLine(0);
        shuffle();
        return nexts(7);
    };
    const Paths a = orderFor(7);
    EXPECT_EQ(orderFor(7), a);
    EXPECT_NE(orderFor(8), a);
}

// With t0, a, b heard, two steps back open a and t0, and a third opens nothing and leaves the
// place before the history. Three nexts then replay t0, a, b from the history, and two more bring
// the entries not yet heard, which completes the round of five.
TEST_F(PlayOrder, PreviousAndNextWalkTheHistoryBeforeNewTracks) {
    addTracks(5);
    playLine(0);
    shuffle();
    const Paths ahead = nexts(2);   // a, b
    EXPECT_EQ(nexts(0), Paths{});
    const auto back = [this] { previous(); };
    EXPECT_EQ(steps(2, back), (Paths{ahead[0], tracks[0]}));
    // Before the history's start: as previous at index 0 in list order.
    EXPECT_EQ(steps(1, back), Paths{""});
    // The index is -1 although the track still sounds, which is why the next step opens t0 again
    // instead of a.
    EXPECT_EQ(currentIndex(), -1);
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(mode(), MediaMode::Playing) << "the track goes on";
    EXPECT_EQ(nexts(3), (Paths{tracks[0], ahead[0], ahead[1]}));
    const Paths rest = nexts(2);
    EXPECT_EQ(sorted(joined({tracks[0], ahead[0], ahead[1]}, rest)), sorted(tracks)) << "then the unplayed ones";
}

// A change of the list in the middle of a round, and what the round plays after it. Line 0
// played, shuffle turned on, one next; then the change.
class Changes;
struct ChangeCase {
    const char* name;
    // Runs on the fixture in mid-round and may also edit its played list, which rest receives
    // afterwards.
    std::function<void(Changes&)> change;
    // The entries the rest of the round plays, given the list and the two played so far.
    std::function<Paths(const Paths& list, const Paths& played)> rest;
};
// GoogleTest finds this through the argument's namespace and prints the name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

// Entries are matched by path and each copy of a path goes, which is exact here because the tracks
// have different names.
Paths without(Paths list, const Paths& gone) {
    for (const auto& g : gone) list.erase(std::remove(list.begin(), list.end(), g), list.end());
    return list;
}

class Changes : public PlayOrder, public ::testing::WithParamInterface<ChangeCase> {
public:
    Paths played;
    // Gives the size of the list when the path is missing, which is not a valid line, so callers
    // pass paths that are still in the list.
    int lineOf(const std::string& path) {
        const Paths now = list();
        return int(std::find(now.begin(), now.end(), path) - now.begin());
    }
};

// Two of five entries are played before the change. Adding two leaves 7 - 2 = 5 to play; removing
// an unplayed one leaves 4 - 2 = 2; removing a played one leaves 3, since the list shrinks but the
// unplayed part does not.
TEST_P(Changes, TheRoundFollowsTheEntries) {
    addTracks(5);
    playLine(0);
    shuffle();
    played = joined({tracks[0]}, nexts(1));
    GetParam().change(*this);
    // Worked out after the change, from the list as it now is and the played entries as the change
    // left them.
    const Paths expected = GetParam().rest(list(), played);
    const Paths rest = nexts(int(expected.size()));
    EXPECT_EQ(sorted(rest), sorted(expected));
    EXPECT_TRUE(allDifferent(rest));
    if (!list().empty()) {
        // Counts from the exact end of the old round: had the rest held one entry more or fewer,
        // these steps would straddle two rounds.
        const Paths next = nexts(int(list().size()));
        EXPECT_EQ(sorted(next), sorted(list())) << "a new round of the list as it is";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shuffle, Changes,
    ::testing::Values(
        ChangeCase{"an added entry joins the unplayed part",
                   [](Changes& t) { t.addOne(); t.addOne(); },
                   [](const Paths& list, const Paths& played) { return without(list, played); }},
        ChangeCase{"a removed unplayed entry leaves the round",
                   [](Changes& t) { t.removeLine(t.lineOf(without(t.list(), t.played)[1])); },
                   [](const Paths& list, const Paths& played) { return without(list, played); }},
        ChangeCase{"a removed played entry before the others: the lines move, the round holds",
                   [](Changes& t) { t.removeLine(0); },
                   [](const Paths& list, const Paths& played) { return without(list, played); }},
        ChangeCase{"the current track removed",
                   [](Changes& t) { t.removeLine(t.lineOf(t.played[1])); },
                   [](const Paths& list, const Paths& played) { return without(list, played); }},
        ChangeCase{"a cleared list starts a new order",
                   [](Changes& t) {
                       t.clearList();
                       // Makes the new entries t0 to t2 again, the same paths as before, so t0 has
                       // to play in the new order although it was heard in the old one.
                       t.tracks.clear();
                       t.addTracks(3);
                   },
                   [](const Paths& list, const Paths&) { return list; }},
        ChangeCase{"a double-clicked line counts as played",
                   [](Changes& t) {
                       // Three entries are unplayed at this point, so index 2 is the last of them
                       // in list order. The path is kept because it is needed again after the
                       // double click.
                       const std::string chosen = without(t.list(), t.played)[2];
                       t.select(t.lineOf(chosen));
                       t.doubleClick();
                       // The double click starts the entry outside the shuffled order, so it is
                       // recorded here for rest to leave out: 5 - 3 = 2 entries remain.
                       t.played.push_back(chosen);
                   },
                   [](const Paths& list, const Paths& played) { return without(list, played); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) {
        // GoogleTest does not accept spaces or punctuation in the name of a parameterized test, so
        // just the letters and digits are kept. Case names must still differ after that.
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

TEST_F(PlayOrder, AnOpenedListStartsANewOrder) {
    addTracks(3);
    sim.addFile("C:\\Lists\\in.plsg", "C:\\Music\\t0.mp3\r\nC:\\Music\\t1.mp3\r\nC:\\Music\\t2.mp3\r\n");
    playLine(0);
    shuffle();
    nexts(1);
    // The answer must be waiting before the menu item fires. The file lists the same three paths,
    // so the entries look unchanged and what differs is the order: t0 and the track after it count
    // as unplayed again.
    sim.queueFileDialogAnswer("C:\\Lists\\in.plsg");
    elements::fire(playlist->inputs().menuItem, TData(std::int32_t(4)));
    ASSERT_EQ(playlist->pathList().entries(), tracks);
    EXPECT_EQ(sorted(nexts(3)), sorted(tracks)) << "nothing counts as played";
}

TEST_F(PlayOrder, OffGoesOnInListOrderFromTheCurrentTrack) {
    addTracks(6);
    playLine(0);
    shuffle();
    const Paths shuffled = nexts(1);
    // Nothing has been removed, so the index in tracks is also the line. If shuffle had gone to
    // t3, next now opens t4 and previous returns to t3.
    const auto at = std::find(tracks.begin(), tracks.end(), shuffled[0]) - tracks.begin();
    shuffle();
    EXPECT_EQ(modeOn(&PlaybackNetwork::Inputs::shuffleOn), 0);
    EXPECT_EQ(nexts(1), Paths{tracks[std::size_t(at + 1) % tracks.size()]});
    EXPECT_EQ(steps(1, [this] { previous(); }), Paths{tracks[std::size_t(at)]});
}

// With one entry, the rule that a round does not begin with the last track heard has to give way,
// by next and by the end of the track alike.
TEST_F(PlayOrder, OneEntryPlaysAgainAndAnEmptyListStepsAsInListOrder) {
    addTracks(1);
    playLine(0);
    shuffle();
    EXPECT_EQ(nexts(2), (Paths{tracks[0], tracks[0]}));
    EXPECT_EQ(steps(1, [this] { sim.advance(10300); }), Paths{tracks[0]});
    clearList();
    EXPECT_EQ(nexts(1), Paths{""});
    EXPECT_EQ(currentIndex(), 0) << "as next on an empty list does";
}

// Repeat the track, stop after the track, and what each end of a track and each step does
// with them on.
enum class Step { End, Next, Previous };
struct ModeCase {
    const char* name;
    // Both are switched on one second into the track, before the step, so they apply to the track
    // already playing.
    bool repeat, stopAfter;
    Step step;
    int started;           // line started by the step; -1: none
    bool stopped;          // the device was stopped
    // The modes expected after the step, as 1 or 0. Repeat keeps its value; stop after falls to 0
    // once it has stopped a track and stays 1 when next moves on.
    int repeatAfter, stopAfterAfter;
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

const ModeCase kModeCases[] = {
    {"repeat: the end starts the track again", true, false, Step::End, 1, false, 1, 0},
    {"repeat: next still moves", true, false, Step::Next, 2, false, 1, 0},
    {"repeat: previous still moves", true, false, Step::Previous, 0, false, 1, 0},
    {"stop after: the end stops and clears the mark", false, true, Step::End, -1, true, 0, 0},
    {"stop after wins over repeat", true, true, Step::End, -1, true, 1, 0},
    {"stop after: next moves and keeps the mark", false, true, Step::Next, 2, false, 0, 1},
    {"neither: the end goes on with the next line", false, false, Step::End, 2, false, 0, 0},
};

class Modes : public PlayOrder, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(Modes, AtTheEndOfATrackAndOnEachStep) {
    const ModeCase& c = GetParam();
    addTracks(3, 4000);
    playLine(1);
    sim.advance(1000);
    if (c.repeat) repeatTrack();
    if (c.stopAfter) stopAfterTrack();
    // Drops the commands of the set-up, so a stop found below was sent by the step itself. The
    // count of opens reads the same log and is therefore taken after this.
    sim.clearMediaLog();
    const auto before = opened().size();
    switch (c.step) {
    // 1000 + 3300 = 4300 ms, past the end of the 4000 ms track and well short of the next end.
    case Step::End: sim.advance(3300); break;
    case Step::Next: next(); break;
    case Step::Previous: previous(); break;
    }
    if (c.started >= 0) {
        // Exactly one open, also at an end: a device opened ahead is played and not opened a
        // second time.
        ASSERT_EQ(opened().size(), before + 1);
        EXPECT_EQ(lastOpened(), tracks[std::size_t(c.started)]);
        EXPECT_EQ(mode(), MediaMode::Playing);
        EXPECT_EQ(selected(), c.started);
    } else {
        EXPECT_EQ(opened().size(), before);
    }
    const auto sent = commands();
    // Looks at the start of each command. Moving to another track must not send a stop, so the
    // cases that start a line expect none.
    const bool stopCommand =
        std::any_of(sent.begin(), sent.end(), [](const std::string& c) { return c.rfind("stop", 0) == 0; });
    EXPECT_EQ(stopCommand, c.stopped);
    if (c.stopped) EXPECT_FALSE(network->mediaPlayer().watching());
    EXPECT_EQ(modeOn(&PlaybackNetwork::Inputs::repeatTrackOn), c.repeatAfter);
    EXPECT_EQ(modeOn(&PlaybackNetwork::Inputs::stopAfterTrackOn), c.stopAfterAfter);
}

INSTANTIATE_TEST_SUITE_P(PlayModes, Modes, ::testing::ValuesIn(kModeCases),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST_F(PlayOrder, RepeatPlaysTheTrackOverAndStopAfterItsEndThenTheListGoesOnAgain) {
    addTracks(3, 2000);
    playLine(0);
    repeatTrack();
    EXPECT_EQ(steps(3, [this] { sim.advance(2300); }), (Paths{tracks[0], tracks[0], tracks[0]}));
    repeatTrack();
    stopAfterTrack();
    EXPECT_EQ(steps(1, [this] { sim.advance(2300); }), Paths{""});
    sim.advance(5000);
    // The first play and three repeats make four opens. The end under stop after added none, and
    // neither do five more seconds.
    EXPECT_EQ(opened().size(), 4u) << "silence after the track";
    play();
    EXPECT_EQ(steps(1, [this] { sim.advance(2300); }), Paths{tracks[1]}) << "the mark went with the stop";
}

// Repeat comes first, so t2 is heard three times before the round goes on; the three ends after
// that must bring the other three entries. The five steps gain 300 ms each, so stop after is set
// about 1500 ms into a 2000 ms track, before its end.
TEST_F(PlayOrder, ShuffleWithRepeatRepeatsAndWithStopAfterStops) {
    addTracks(4, 2000);
    playLine(2);
    shuffle();
    repeatTrack();
    EXPECT_EQ(steps(2, [this] { sim.advance(2300); }), (Paths{tracks[2], tracks[2]}));
    repeatTrack();
    const Paths round = steps(3, [this] { sim.advance(2300); });
    EXPECT_EQ(sorted(joined({tracks[2]}, round)), sorted(tracks)) << "the repeats took nothing of the round";
    stopAfterTrack();
    EXPECT_EQ(steps(1, [this] { sim.advance(2300); }), Paths{""});
}

}  // namespace
}  // namespace kestrune::playback::testing
