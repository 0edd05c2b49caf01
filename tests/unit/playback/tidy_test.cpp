// Tidying the list (repeats, missing files), moving lines and undo, with playback joined: the
// entries, the lines, the selection and the current track after each change.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "fixture.h"
#include "resources/skin/playlist_menu.h"

namespace kestrune::playback::testing {
namespace {

using Lines = std::vector<std::string>;

// The helpers act by firing the playlist's events and read the outcome in two places: the entries
// held by the path list, and the text in the simulated list box. Comparing both catches a change
// that reaches the one and not the other.
class Tidy : public PlaybackTest {
protected:
    void fill(const Lines& paths) {
        for (const auto& path : paths) append(path);
    }
    void menu(playlist_menu::Item item) { elements::fire(playlist->inputs().menuItem, TData(std::int32_t(item))); }
    void moveUp() { elements::fire(playlist->inputs().moveUp); }
    void moveDown() { elements::fire(playlist->inputs().moveDown); }
    // This fires the path list's own doMoveTo, not one of the playlist's inputs. The line counts
    // from 0 and is passed on unclamped, so a test can ask for a place past the end.
    void moveTo(int line) { elements::fire(elements::eventLink<&playlist::THIStrList::doMoveTo>(playlist->pathList()), TData(line)); }
    Lines entries() { return playlist->pathList().entries(); }
    // The lines are read from the simulator by window handle, so they are what the list box holds
    // and not the playlist's own record of it.
    Lines lines() { return sim.listBox(playlist->listView().listBox()->handle()).lines; }
    // getUndoable writes its answer into `out`; a number other than 0 means that an undo is
    // waiting.
    bool undoable() {
        TData out;
        playlist->pathList().getUndoable(out, 0);
        return out.toInt() != 0;
    }
    // Plays line `line` as a double click does.
    void playLine(int line) {
        // The line has to be selected first, because the double click carries no line of its own.
        select(line);
        doubleClick();
    }
};

// Names of the lines the view shows, from the paths.
Lines namesOf(const Lines& paths) {
    Lines out;
    for (const auto& p : paths) {
        // The name starts after the last backslash or colon. With neither, find_last_of returns
        // npos, and npos + 1 wraps to 0, so the whole string is taken.
        std::string name = p.substr(p.find_last_of("\\:") + 1);
        // Just the last extension is cut: "a .mp3" gives "a " with its space. A name with no dot,
        // such as "con", stays whole, since rfind then returns npos as the length.
        out.push_back(name.substr(0, name.rfind('.')));
    }
    return out;
}

TEST_F(Tidy, RepeatsLeaveByLetterCaseIgnoredAndTheFirstStays) {
    struct Case {
        const char* what;
        Lines before, after;
    };
    // The whole path is compared, not the shown name: in the last row a.mp3 and a.wav both show as
    // "a", and D:\a.mp3 does too, yet all of them stay. In the row before it x, y, X, z, Y loses
    // its third and fifth entries and the rest keep their order.
    const Case cases[] = {
        {"none", {"C:\\a.mp3", "C:\\b.mp3"}, {"C:\\a.mp3", "C:\\b.mp3"}},
        {"the same path", {"C:\\a.mp3", "C:\\b.mp3", "C:\\a.mp3"}, {"C:\\a.mp3", "C:\\b.mp3"}},
        {"Latin case", {"C:\\M\\Song.mp3", "c:\\m\\SONG.MP3", "C:\\m\\song.Mp3"}, {"C:\\M\\Song.mp3"}},
        {"Cyrillic case", {"C:\\Музыка\\Ёлка.mp3", "C:\\МУЗЫКА\\ЁЛКА.mp3", "C:\\музыка\\ёлка.mp3"}, {"C:\\Музыка\\Ёлка.mp3"}},
        {"first of each stays in place", {"C:\\x.mp3", "C:\\y.mp3", "C:\\X.MP3", "C:\\z.mp3", "C:\\Y.mp3"},
         {"C:\\x.mp3", "C:\\y.mp3", "C:\\z.mp3"}},
        {"other names stay", {"C:\\a.mp3", "C:\\a.wav", "C:\\a .mp3", "D:\\a.mp3"},
         {"C:\\a.mp3", "C:\\a.wav", "C:\\a .mp3", "D:\\a.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        elements::fire(playlist->clearPlaylist());
        // These paths are not put on the simulated disk, so finding the repeats has to work from
        // the text of the paths alone.
        fill(c.before);
        menu(playlist_menu::kRemoveRepeats);
        EXPECT_EQ(entries(), c.after);
        EXPECT_EQ(lines(), namesOf(c.after));
    }
}

TEST_F(Tidy, MissingFilesFoldersAndDeviceNamesLeaveWithOneQueryEach) {
    sim.addFile("C:\\M\\here.mp3");
    sim.addFile("C:\\M\\Hidden.wav", {}, {.hidden = true});
    sim.addFolder("C:\\M\\folder.mp3");
    sim.addFile("C:\\M\\gone.mp3");
    // Added and then removed, this file stands for one that was there once; never.mp3 below was
    // not there at any time.
    sim.remove("C:\\M\\gone.mp3");
    struct Case {
        const char* path;
        bool stays;
    };
    // An entry stays when its path leads to a file, in any letter case and hidden or not. A folder
    // goes even if its name ends in .mp3. The names nul, COM1 and con are reserved for devices on
    // Windows, with or without an extension, so they do not count as files.
    const Case cases[] = {
        {"C:\\M\\here.mp3", true},      {"c:\\m\\HERE.MP3", true},     {"C:\\M\\Hidden.wav", true},
        {"C:\\M\\gone.mp3", false},     {"C:\\M\\folder.mp3", false},  {"C:\\M\\nul.mp3", false},
        {"C:\\M\\COM1.wav", false},     {"C:\\M\\con", false},         {"Z:\\no\\drive.mp3", false},
        {"C:\\M\\never.mp3", false},
    };
    // Both lists are built from the one table in a single pass, so the comparison also checks that
    // the entries that stay keep their order.
    Lines before, after;
    for (const Case& c : cases) {
        before.push_back(c.path);
        if (c.stays) after.push_back(c.path);
    }
    fill(before);
    // The counters are read after the fill, so that only what the menu command itself does is
    // counted below.
    const std::size_t queries = sim.attributeQueries();
    const std::size_t opens = sim.fileOpens();
    menu(playlist_menu::kRemoveMissing);
    EXPECT_EQ(entries(), after);
    EXPECT_EQ(lines(), namesOf(after));
    // The entries here.mp3 and HERE.MP3 name the same file and still cost a query each: ten
    // entries, ten queries.
    EXPECT_EQ(sim.attributeQueries() - queries, before.size()) << "one attribute query per entry";
    // An attribute query is enough to tell a file from a folder or a gap; opening files would make
    // the command slower on a long list.
    EXPECT_EQ(sim.fileOpens(), opens) << "nothing opened";
}

TEST_F(Tidy, MovesFollowTheSelectedEntry) {
    struct Case {
        const char* what;
        int selected;
        int how;   // -1 up, +1 down, otherwise a move to line how - 10
        Lines after;
        int selectedAfter;
        bool changes;
    };
    const Lines start = {"C:\\0.mp3", "C:\\1.mp3", "C:\\2.mp3", "C:\\3.mp3"};
    const Case cases[] = {
        {"up", 2, -1, {"C:\\0.mp3", "C:\\2.mp3", "C:\\1.mp3", "C:\\3.mp3"}, 1, true},
        {"down", 1, +1, {"C:\\0.mp3", "C:\\2.mp3", "C:\\1.mp3", "C:\\3.mp3"}, 2, true},
        {"up at the top: onto itself", 0, -1, start, 0, false},
        {"down at the bottom", 3, +1, start, 3, false},
        {"to the top", 3, 10, {"C:\\3.mp3", "C:\\0.mp3", "C:\\1.mp3", "C:\\2.mp3"}, 0, true},
        {"to the bottom", 0, 13, {"C:\\1.mp3", "C:\\2.mp3", "C:\\3.mp3", "C:\\0.mp3"}, 3, true},
        {"past the bottom: to it", 1, 40, {"C:\\0.mp3", "C:\\2.mp3", "C:\\3.mp3", "C:\\1.mp3"}, 3, true},
        {"onto itself", 2, 12, start, 2, false},
        {"nothing selected", -1, +1, start, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        elements::fire(playlist->clearPlaylist());
        fill(start);
        select(c.selected);
        // The generation is taken after the fill and the selection, which may change it
        // themselves, so that a difference below comes from the move alone.
        const auto generation = playlist->generation();
        if (c.how == -1) moveUp();
        else if (c.how == 1) moveDown();
        else moveTo(c.how - 10);
        EXPECT_EQ(entries(), c.after);
        EXPECT_EQ(lines(), namesOf(c.after));
        EXPECT_EQ(selected(), c.selectedAfter);
        // A move that changes nothing must leave the generation alone too, or whatever compares
        // generations would see a new list where there is none.
        EXPECT_EQ(playlist->generation() != generation, c.changes);
    }
}

// The current track is an entry: it keeps playing and stays current wherever its line goes,
// and next and previous step from where it is now.
TEST_F(Tidy, TheCurrentTrackFollowsItsEntry) {
    struct Case {
        const char* what;
        int playing;        // the line played
        int selected;       // then selected
        int how;            // as above; 20: remove repeats; 21: remove missing
        int currentAfter;   // the current index after
        std::string next;   // what next plays
    };
    const Case cases[] = {
        {"the playing line moves up", 2, 2, -1, 1, "b"},
        {"the playing line moves to the top", 3, 3, 10, 0, "a"},
        {"a line moves over the playing one", 1, 0, +1, 0, "a"},
        {"a line below moves", 0, 3, -1, 0, "b"},
        {"repeats before the playing line leave", 3, 0, 20, 2, "a"},
        {"the playing line is a repeat", 2, 0, 20, 1, "c"},
        {"missing ones leave round it", 1, 0, 21, 0, "c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        elements::fire(playlist->clearPlaylist());
        // Lines a, b, a (a repeat), c for the tidying cases; a, b, c, d for the moves.
        const bool tidy = c.how >= 20;
        // Both lines "a" of the tidying list have the same path. That makes the second a repeat,
        // and it also means that removing the one file makes both lines missing.
        const Lines names = tidy ? Lines{"a", "b", "a", "c"} : Lines{"a", "b", "c", "d"};
        for (const auto& n : names) addTrack(n, 60000);
        if (c.how == 21) sim.remove(std::string(kFolder) + "a.mp3");   // a's drive unplugged
        playLine(c.playing);
        // What was opened last is noted before the change; if the change restarted playback on
        // another entry, the comparison below would show it.
        const std::string playing = lastOpened();
        select(c.selected);
        if (c.how == -1) moveUp();
        else if (c.how == 1) moveDown();
        else if (c.how == 20) menu(playlist_menu::kRemoveRepeats);
        else if (c.how == 21) menu(playlist_menu::kRemoveMissing);
        else moveTo(c.how - 10);
        EXPECT_EQ(currentIndex(), c.currentAfter);
        EXPECT_EQ(lastOpened(), playing) << "nothing else was opened";
        EXPECT_EQ(mode(), platform::MediaMode::Playing) << "the track plays on";
        // The index alone could be right while the order of play is stale, so a step to the next
        // entry checks that as well.
        next();
        EXPECT_EQ(lastOpened(), std::string(kFolder) + c.next + ".mp3");
    }
}

// A line dragged with the mouse moves as doMoveTo moves it: the playing line keeps playing
// from its new place, and the line before it in the list is what previous plays.
TEST_F(Tidy, ADraggedLineMovesAndThePlayingOneStaysCurrent) {
    for (const auto& n : {"a", "b", "c", "d"}) addTrack(n, 60000);
    playLine(3);
    const auto box = playlist->listView().listBox();
    const int h = box->lineArea(0).height;
    const auto at = [&](int line) { return box->clientToScreen({10, line * h + h / 2}); };
    sim.mouseDown(at(3));
    sim.mouseMove(at(2));
    sim.mouseMove(at(0));
    sim.mouseUp(at(0));
    EXPECT_EQ(lines(), (Lines{"d", "a", "b", "c"}));
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(currentIndex(), 0);
    EXPECT_EQ(mode(), platform::MediaMode::Playing);
    EXPECT_EQ(lastOpened(), "C:\\Music\\d.mp3");
    // After the drag d is at the top with a behind it, so next plays a; from its old place at the
    // bottom, d would have wrapped round.
    next();
    EXPECT_EQ(lastOpened(), "C:\\Music\\a.mp3");
    menu(playlist_menu::kUndo);
    EXPECT_EQ(lines(), (Lines{"a", "b", "c", "d"})) << "a drag is undone as a move";
}

TEST_F(Tidy, ARemovedCurrentEntryFollowsTheDeleteKeysRule) {
    for (const auto& n : {"a", "b", "a", "c"}) addTrack(n, 60000);
    playLine(2);   // the repeat of a
    menu(playlist_menu::kRemoveRepeats);
    EXPECT_EQ(entries(), (Lines{"C:\\Music\\a.mp3", "C:\\Music\\b.mp3", "C:\\Music\\c.mp3"}));
    EXPECT_EQ(currentIndex(), 1) << "the entry before the gap";
    next();
    EXPECT_EQ(lastOpened(), "C:\\Music\\c.mp3") << "the entry that took its place";
    // The list is built again because next has already moved on from the gap, and previous has to
    // be tried from the same state.
    elements::fire(playlist->clearPlaylist());
    for (const auto& n : {"a", "b", "a", "c"}) addTrack(n, 60000);
    playLine(2);
    menu(playlist_menu::kRemoveRepeats);
    // The current index is 1 here, so a plain step back would play a at 0. Previous has to play b
    // itself, since the removed track stood after it.
    previous();
    EXPECT_EQ(lastOpened(), "C:\\Music\\b.mp3") << "previous: the one before the gap";
}

TEST_F(Tidy, UndoPutsBackTheListBeforeTheLastChangeOnce) {
    sim.addFile("C:\\M\\x.mp3");
    sim.addFolder("C:\\Lists");
    // The list file holds one path, and opening it replaces all four entries with that one.
    sim.addFile("C:\\Lists\\in.plsg", "C:\\In\\one.wav\r\n");
    // Only x.mp3 is on the simulated disk. Removing the missing ones therefore drops y and z and
    // keeps both spellings of x, while removing the repeats drops the second spelling instead.
    const Lines start = {"C:\\M\\x.mp3", "C:\\M\\y.mp3", "C:\\m\\X.MP3", "C:\\M\\z.mp3"};
    struct Case {
        const char* what;
        std::function<void()> change;
        Lines changed;
    };
    // The comma in these steps runs them from left to right: the line is selected before it is
    // moved or removed, and the dialog's answer is queued before the command that asks for it.
    const Case cases[] = {
        {"repeats", [&] { menu(playlist_menu::kRemoveRepeats); }, {"C:\\M\\x.mp3", "C:\\M\\y.mp3", "C:\\M\\z.mp3"}},
        {"missing", [&] { menu(playlist_menu::kRemoveMissing); }, {"C:\\M\\x.mp3", "C:\\m\\X.MP3"}},
        {"move", [&] { select(3), moveUp(); }, {"C:\\M\\x.mp3", "C:\\M\\y.mp3", "C:\\M\\z.mp3", "C:\\m\\X.MP3"}},
        {"delete", [&] { select(1), elements::fire(network->inputs().removeSelected); },
         {"C:\\M\\x.mp3", "C:\\m\\X.MP3", "C:\\M\\z.mp3"}},
        {"clear", [&] { menu(playlist_menu::kClear); }, {}},
        {"open", [&] { sim.queueFileDialogAnswer("C:\\Lists\\in.plsg"), menu(playlist_menu::kOpen); },
         {"C:\\In\\one.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        elements::fire(playlist->clearPlaylist());
        fill(start);
        menu(playlist_menu::kUndo);   // the clear before; then nothing
        elements::fire(playlist->clearPlaylist());
        fill(start);
        playlist->pathList().restore(start);   // a restore leaves nothing to undo
        elements::fire(playlist->rebuildView());
        // Without this check, an undo left over from the clear or the fill could make the later
        // check pass even if the change itself recorded nothing.
        EXPECT_FALSE(undoable());
        c.change();
        EXPECT_EQ(entries(), c.changed);
        EXPECT_TRUE(undoable());
        menu(playlist_menu::kUndo);
        EXPECT_EQ(entries(), start);
        EXPECT_EQ(lines(), namesOf(start));
        EXPECT_FALSE(undoable());
        // A second undo must not bring the change back: undo does not switch between the two
        // lists, it is used up.
        menu(playlist_menu::kUndo);
        EXPECT_EQ(entries(), start) << "once";
    }
}

// Undo of a move puts the entries back in their order, and what was added since stays after.
TEST_F(Tidy, UndoOfAMoveKeepsWhatWasAddedSince) {
    fill({"C:\\0.mp3", "C:\\1.mp3", "C:\\2.mp3", "C:\\3.mp3"});
    // Two moves are made so that the test can tell the last from the first: 0, 1, 2, 3 becomes 1,
    // 2, 0, 3 and then 1, 2, 3, 0. The undo has to return to the middle order and not to the
    // start.
    select(0);
    moveTo(2);
    select(3);
    moveUp();   // the last change: 1, 2, 3, 0
    ASSERT_EQ(entries(), (Lines{"C:\\1.mp3", "C:\\2.mp3", "C:\\3.mp3", "C:\\0.mp3"}));
    fill({"C:\\4.mp3", "C:\\5.mp3"});
    menu(playlist_menu::kUndo);
    EXPECT_EQ(entries(), (Lines{"C:\\1.mp3", "C:\\2.mp3", "C:\\0.mp3", "C:\\3.mp3", "C:\\4.mp3", "C:\\5.mp3"}));
    EXPECT_EQ(lines(), (Lines{"1", "2", "0", "3", "4", "5"}));
    EXPECT_EQ(selected(), 3) << "the selection stays on 3";
}

TEST_F(Tidy, UndoKeepsWhatWasAddedSinceAndTheCurrentTrack) {
    for (const auto& n : {"a", "b", "c"}) addTrack(n, 60000);
    sim.remove("C:\\Music\\a.mp3");
    sim.remove("C:\\Music\\b.mp3");
    playLine(2);
    menu(playlist_menu::kRemoveMissing);   // a drive unplugged: a and b go
    EXPECT_EQ(entries(), (Lines{"C:\\Music\\c.mp3"}));
    EXPECT_EQ(currentIndex(), 0);
    addTrack("d", 60000);
    select(0);
    menu(playlist_menu::kUndo);
    // Undo does not look at the disk: a and b come back although their files are still gone. The
    // entry d, added after the removal, stays at the end.
    EXPECT_EQ(entries(), (Lines{"C:\\Music\\a.mp3", "C:\\Music\\b.mp3", "C:\\Music\\c.mp3", "C:\\Music\\d.mp3"}));
    EXPECT_EQ(currentIndex(), 2) << "c, which plays on";
    EXPECT_EQ(selected(), 2) << "the selection stays on c";
    next();
    EXPECT_EQ(lastOpened(), "C:\\Music\\d.mp3");
}

// The track opened ahead on a second device, shortly before the end, is the one next plays
// after a move, a tidying change or an undo: made before the open (at 2000 ms of a 5000 ms
// track) it opens that track, and the end plays that very device; made after it (at 4900 ms)
// the end still plays that track, and the device opened ahead is closed.
TEST_F(Tidy, TheTrackOpenedAheadIsTheOneNextPlaysAfterTheChange) {
    struct Case {
        const char* what;
        Lines names;
        int playing;
        std::function<void()> change;
        std::string next;   // empty: the entry shuffle would have played next before the change
    };
    const auto removeLine = [&](int line) { select(line), elements::fire(network->inputs().removeSelected); };
    // The expected track follows from the list after the change. With a playing, b moved down
    // gives a, c, b, d, so c is next. With b playing and moved to the end, the list is a, c, d, b,
    // so next wraps to a. In the row with two lines "a", removing b and then the repeat leaves a,
    // c, and c still follows the place where b was.
    const Case cases[] = {
        {"the next line moves down", {"a", "b", "c", "d"}, 0, [&] { select(1), moveDown(); }, "c"},
        {"a line moves into the next place", {"a", "b", "c", "d"}, 0, [&] { select(3), moveTo(1); }, "d"},
        {"the playing line moves down", {"a", "b", "c", "d"}, 0, [&] { select(0), moveDown(); }, "c"},
        {"the playing line moves to the end", {"a", "b", "c", "d"}, 1, [&] { select(1), moveTo(3); }, "a"},
        {"the next one's file went", {"a", "b", "c", "d"}, 0,
         [&] { sim.remove(std::string(kFolder) + "b.mp3"), menu(playlist_menu::kRemoveMissing); }, "c"},
        {"the next line repeats the playing one", {"a", "b", "b", "c"}, 1, [&] { menu(playlist_menu::kRemoveRepeats); }, "c"},
        {"a move undone", {"a", "b", "c", "d"}, 0, [&] { select(1), moveDown(), menu(playlist_menu::kUndo); }, "b"},
        {"a removal undone", {"a", "b", "c", "d"}, 0, [&] { removeLine(1), menu(playlist_menu::kUndo); }, "b"},
        {"the playing line removed", {"a", "b", "c", "d"}, 1, [&] { removeLine(1); }, "c"},
        {"a line before the playing one removed and put back", {"a", "b", "c", "d"}, 1,
         [&] { removeLine(0), menu(playlist_menu::kUndo); }, "c"},
        {"the playing line removed and put back", {"a", "b", "c", "d"}, 1,
         [&] { removeLine(1), menu(playlist_menu::kUndo); }, "c"},
        {"the first line playing, removed and put back", {"a", "b", "c"}, 0,
         [&] { removeLine(0), menu(playlist_menu::kUndo); }, "b"},
        {"the playing one's and the one before's files went, put back", {"a", "b", "c", "d"}, 2, [&] {
             // Both files go before the command runs, so it removes the playing entry and its
             // neighbour together, and one undo brings back both.
             sim.remove(std::string(kFolder) + "b.mp3"), sim.remove(std::string(kFolder) + "c.mp3");
             menu(playlist_menu::kRemoveMissing), menu(playlist_menu::kUndo);
         }, "d"},
        {"the playing line removed, then a repeat of the line before it", {"a", "a", "b", "c"}, 2,
         [&] { removeLine(2), menu(playlist_menu::kRemoveRepeats); }, "c"},
        {"shuffle: the playing line removed and put back", {"a", "b", "c", "d", "e"}, 2,
         [&] { removeLine(2), menu(playlist_menu::kUndo); }, ""},
        {"shuffle: the next entry's line moves to the top", {"a", "b", "c", "d", "e"}, 2, [&] {
             const std::string next(elements::read(network->mediaPlayer().nextFileName).text());
             const Lines now = entries();
             // Under shuffle the next entry can be on any line, so its line is found from the path
             // the player reports.
             select(int(std::find(now.begin(), now.end(), next) - now.begin()));
             moveTo(0);
         }, ""},
    };
    // The clock goes forward one millisecond at a time, so the changes and checks fall at exact
    // moments round the open ahead. A time already reached does nothing.
    const auto until = [&](std::int64_t at) {
        while (sim.now() < at) sim.advance(1);
    };
    for (const std::int64_t changeAt : {2000, 4900}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (changeAt < 4800 ? ", before the open ahead" : ", after it"));
            // The playing track is stopped before the list is cleared, so that its end cannot fall
            // inside the next case.
            stop();
            elements::fire(playlist->clearPlaylist());
            for (const auto& n : c.names) addTrack(n, 5000);
            const bool shuffle = c.next.empty();
            if (shuffle) elements::fire(network->inputs().toggleShuffle);
            playLine(c.playing);
            // The log is cleared once the line plays. From here on, what was opened or started is
            // about the following track alone, which is why the checks expect a single path.
            sim.clearMediaLog();
            const std::int64_t start = sim.now();
            until(start + changeAt);
            // For shuffle, the answer has to be read before the change, as it is the entry that
            // the change must not replace.
            const std::string next = shuffle ? std::string(elements::read(network->mediaPlayer().nextFileName).text())
                                             : std::string(kFolder) + c.next + ".mp3";
            // At 2000 ms this list is still empty; at 4900 ms it already holds the track opened
            // ahead. Either way the change must add nothing to it.
            const Lines openedBefore = opened();
            c.change();
            EXPECT_EQ(opened(), openedBefore) << "nothing opened by the change";
            // This is 10 ms before the track ends, so an open seen here was made ahead and not at
            // the end.
            until(start + 4990);
            if (changeAt < 4800) EXPECT_EQ(opened(), Lines{next}) << "the track opened ahead";
            until(start + 5300);
            // After a late change the device opened ahead may hold another track, so these two
            // checks look at what really started. The exact list of opens is checked for the early
            // change only.
            EXPECT_EQ(started(), Lines{next});
            EXPECT_EQ(lastOpened(), next);
            if (changeAt < 4800) EXPECT_EQ(opened(), Lines{next}) << "opened again at the end";
            EXPECT_FALSE(network->mediaPlayer().aheadDevice());
            // One open device means that the finished track's device is closed as well as one
            // opened ahead and not used.
            EXPECT_EQ(sim.openDevices().size(), 1u);
            // The input is a toggle and the player is shared by all cases, so shuffle is switched
            // off again; otherwise the next case in list order would run shuffled.
            if (shuffle) elements::fire(network->inputs().toggleShuffle);
        }
    }
}

// After the playing line is removed and put back, it is the current track again: previous
// goes back along what was heard before it, and next goes on to what would have followed it.
TEST_F(Tidy, TheLinePutBackIsTheCurrentTrackAgain) {
    for (const bool shuffle : {false, true}) {
        SCOPED_TRACE(shuffle ? "shuffle" : "list order");
        stop();
        elements::fire(playlist->clearPlaylist());
        for (const auto& n : {"a", "b", "c", "d", "e", "f"}) addTrack(n, 60000);
        if (shuffle) elements::fire(network->inputs().toggleShuffle);
        playLine(0);
        Lines heard = {lastOpened()};
        for (int k = 0; k < 2; ++k) next(), heard.push_back(lastOpened());
        // The following track is read while the list is still untouched. It is what both the
        // player's answer and the last step must match after the undo.
        const std::string following(elements::read(network->mediaPlayer().nextFileName).text());
        ASSERT_FALSE(following.empty());
        const Lines before = entries();
        const auto playing = std::find(before.begin(), before.end(), heard[2]) - before.begin();
        select(int(playing));
        elements::fire(network->inputs().removeSelected);
        menu(playlist_menu::kUndo);
        ASSERT_EQ(entries()[std::size_t(playing)], heard[2]);
        EXPECT_EQ(elements::readInt(network->inputs().currentIndex), playing);
        EXPECT_EQ(std::string(elements::read(network->mediaPlayer().nextFileName).text()), following);
        // The steps go one back and two forward, from the third track heard to the second, to the
        // third again and on to the one that follows. This passes over the restored entry from
        // both sides.
        previous();
        EXPECT_EQ(lastOpened(), heard[1]) << "previous";
        next();
        EXPECT_EQ(lastOpened(), heard[2]) << "next, back to the line put back";
        next();
        EXPECT_EQ(lastOpened(), following) << "next after it";
        if (shuffle) elements::fire(network->inputs().toggleShuffle);
    }
}

TEST_F(Tidy, AShuffledOrderKeepsItsKeptEntries) {
    for (const auto& n : {"a", "b", "c", "d", "e"}) addTrack(n, 60000);
    elements::fire(network->inputs().toggleShuffle);
    playLine(0);
    std::vector<std::string> heard = {lastOpened()};
    // Five entries and four steps play the shuffled round once through, which records the whole
    // order before anything is moved.
    for (int k = 0; k < 4; ++k) next(), heard.push_back(lastOpened());
    // Back to the start of the history, then the line of the second heard moves to the top.
    for (int k = 0; k < 4; ++k) previous();
    ASSERT_EQ(lastOpened(), heard[0]);
    const Lines before = entries();
    const auto at = std::find(before.begin(), before.end(), heard[1]) - before.begin();
    select(int(at));
    moveTo(0);
    for (int k = 1; k < 5; ++k) {
        next();
        EXPECT_EQ(lastOpened(), heard[std::size_t(k)]) << "the same order along the history, step " << k;
    }
}

}  // namespace
}  // namespace kestrune::playback::testing
