// The playing line in the sim: bold while its track plays or is paused, whichever line is
// selected; on no line when nothing plays; with the entry through every road that moves the
// current track or the entries (next, previous, the end of a track, the wrap, removals, shuffle,
// a new list), and scrolled into view when its track starts.
#include <algorithm>

#include "fixture.h"
#include "resources/skin/playlist_menu.h"

namespace kestrune::playback::testing {
namespace {

class PlayingLine : public PlaybackTest {
public:
    std::vector<std::string> tracks;
    void addTracks(int count, std::uint32_t lengthMs = 10000) {
        for (int i = 0; i < count; ++i) tracks.push_back(addTrack("t" + std::to_string(tracks.size()), lengthMs));
    }
    void playLine(int line) {
        select(line);
        play();
    }
    void removeLine(int line) {
        select(line);
        elements::fire(network->inputs().removeSelected);
    }
    platform::sim::ListBoxInfo view() { return sim.listBox(playlist->listView().listBox()->handle()); }
    // The bold line's entry, "" for none: the mark must name the track that plays.
    std::string marked() {
        const int line = view().boldLine;
        const auto entries = playlist->pathList().entries();
        return line < 0 ? std::string() : line < int(entries.size()) ? entries[std::size_t(line)] : "(past the end)";
    }
};

TEST_F(PlayingLine, FollowsTheTrackThatPlaysThroughEveryStep) {
    addTracks(4);
    EXPECT_EQ(marked(), "") << "before the first play";
    playLine(1);
    select(3);
    EXPECT_EQ(view().boldLine, 1) << "another line selected";
    EXPECT_EQ(view().selected, 3);
    const struct {
        const char* step;
        std::function<void()> act;
        int track;   // -1 for none
    } steps[] = {
        {"next", [this] { next(); }, 2},
        {"previous", [this] { previous(); }, 1},
        {"the end of a track", [this] { sim.advance(10300); }, 2},
        {"pause", [this] { pause(); }, 2},
        {"resume", [this] { pause(); }, 2},
        {"stop", [this] { stop(); }, -1},
        {"play of the selected line", [this] { playLine(3); }, 3},
        {"the wrap past the end", [this] { sim.advance(10300); }, 0},
        {"a removal before it", [this] {
             next();
             removeLine(0);
         }, 1},
        {"a removal after it", [this] { removeLine(2); }, 1},
        {"the removal of its own entry", [this] { removeLine(0); }, -1},
        {"the next track after that: the one that took its place", [this] { next(); }, 2},
        {"a seek on a stopped track", [this] {
             stop();
             setBar(2000);
             press(panels::transport_points::kEventMouseDown);
             press(panels::transport_points::kEventMouseUp);
         }, 2},
        {"a new list while it plays", [this] {
             elements::fire(playlist->clearPlaylist());
             addTracks(3);
         }, -1},
        {"a track of the new list", [this] { playLine(0); }, 4},
        {"its end when the list stops after it", [this] {
             elements::fire(network->inputs().toggleStopAfterTrack);
             sim.advance(10300);
         }, -1},
    };
    for (const auto& s : steps) {
        s.act();
        const std::string expected = s.track < 0 ? "" : tracks[std::size_t(s.track)];
        EXPECT_EQ(marked(), expected) << "after " << s.step;
        if (s.track >= 0) EXPECT_EQ(lastOpened(), expected) << "after " << s.step;
    }
}

// Moves, the removal of repeats and undo take entries from under the mark and put them back:
// it stays with the track that plays.
TEST_F(PlayingLine, StaysWithItsEntryThroughMovesRepeatsAndUndo) {
    addTracks(2);
    append(tracks[0]);   // a repeat, before the track that will play
    addTracks(2);
    const auto menu = [this](playlist_menu::Item item) {
        elements::fire(playlist->inputs().menuItem, TData(std::int32_t(item)));
    };
    const auto lineOf = [this](const std::string& path) {
        const auto entries = playlist->pathList().entries();
        return int(std::find(entries.begin(), entries.end(), path) - entries.begin());
    };
    playLine(3);
    ASSERT_EQ(marked(), tracks[2]);
    const struct {
        const char* step;
        std::function<void()> act;
        int track;   // -1 for none
    } steps[] = {
        {"its line moved up", [&] { select(lineOf(tracks[2])), elements::fire(playlist->inputs().moveUp); }, 2},
        {"another line moved down across it", [&] { select(0), elements::fire(playlist->inputs().moveDown),
                                                    elements::fire(playlist->inputs().moveDown); }, 2},
        {"the repeat before it removed", [&] { menu(playlist_menu::kRemoveRepeats); }, 2},
        {"its own line deleted", [&] { removeLine(lineOf(tracks[2])); }, -1},
        {"its line put back by undo", [&] { menu(playlist_menu::kUndo); }, 2},
        {"next, in the order the list has now (t1 t2 t0 t3)", [&] { next(); }, 0},
    };
    for (const auto& s : steps) {
        s.act();
        const std::string expected = s.track < 0 ? "" : tracks[std::size_t(s.track)];
        EXPECT_EQ(marked(), expected) << "after " << s.step;
        if (s.track >= 0) {
            EXPECT_EQ(view().boldLine, lineOf(expected)) << "after " << s.step;
        }
    }
    EXPECT_EQ(lastOpened(), tracks[0]);
}

// Shortly before the end the next entry is opened on a second device: the mark stays with the
// track that sounds until that device plays, then moves with it.
TEST_F(PlayingLine, MovesToTheTrackOpenedAheadWhenThatDevicePlays) {
    addTracks(3);
    playLine(0);
    sim.advance(9990);
    const auto ahead = network->mediaPlayer().aheadDevice();
    ASSERT_TRUE(ahead) << "the next entry opened ahead";
    EXPECT_EQ(marked(), tracks[0]) << "while the first still sounds";
    sim.advance(400);
    EXPECT_EQ(network->mediaPlayer().device(), ahead) << "the end played the device opened ahead";
    EXPECT_EQ(marked(), tracks[1]);
    EXPECT_EQ(view().selected, 1);
}

TEST_F(PlayingLine, FollowsTheShuffledOrder) {
    addTracks(6);
    elements::fire(network->inputs().toggleShuffle);
    playLine(0);
    for (int k = 0; k < 8; ++k) {
        next();
        EXPECT_EQ(marked(), lastOpened()) << "shuffled step " << k;
    }
    previous();
    EXPECT_EQ(marked(), lastOpened()) << "back along the tracks heard";
}

TEST_F(PlayingLine, ScrollsIntoViewWhenItsTrackStartsWithNoLineSelected) {
    addTracks(60, 2000);
    const int shown = view().visibleLines;
    ASSERT_LT(shown, 59);
    playLine(59);
    EXPECT_GT(view().topIndex, 0);
    sim.advance(2300);   // the wrap: line 0 plays, none is selected
    EXPECT_EQ(view().selected, -1);
    EXPECT_EQ(view().boldLine, 0);
    EXPECT_EQ(view().topIndex, 0);
}

}  // namespace
}  // namespace kestrune::playback::testing
