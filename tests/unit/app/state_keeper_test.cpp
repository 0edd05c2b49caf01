// The player's state from one run to the next in the sim: the list, the place in it and the
// volume come back; writes settle bursts into one; nothing unreadable is overwritten unasked;
// a kill at any step leaves a pair that reads.
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kept_state.h"
#include "app/main_form_container.h"
#include "app/run_program.h"
#include "app/state_keeper.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"
#include "playlist/playlist_file.h"
#include "playlist/str_list.h"
#include "resources/skin/playlist_menu.h"
#include "form_points.h"
#include "player_log.h"

namespace kestrune::app {
namespace {

using platform::Point;
using platform::sim::SimFiles;
using platform::sim::SimPlatform;

const std::string kStateFolder = std::string(SimFiles::kApplicationData) + "\\Kestrune";
const std::string kStatePath = kStateFolder + "\\state.kst";
const std::string kPlacesPath = kStateFolder + "\\places.kst";
constexpr const char* kCaption = "Kestrune v-0.4.6 (By Tavenor)";

// One run of the program as runProgram makes it, with the loop's work in the test's hands.
class PlayerRun {
public:
    explicit PlayerRun(SimPlatform& sim) : sim(sim), form(std::make_unique<TClassMainForm_107D66C>(sim)) {
        keeper = std::make_unique<StateKeeper>(sim, *form);
        form->start();
        keeper->restore();
    }
    ~PlayerRun() {
        if (form) close();
    }
    // The close box, the end of the loop, then what the program does on its way out.
    void close() {
        sim.closeWindow(form->mainForm().window()->handle());
        keeper->saveNow();
        keeper.reset();
        form.reset();
        elements::setDeliveryEnabled(true);
    }

    std::vector<std::string> dropTracks(const std::vector<std::string>& names) {
        std::vector<std::string> paths;
        for (const auto& name : names) {
            paths.push_back("C:\\Music\\" + name);
            sim.declareMedium(paths.back(), 20000);
        }
        EXPECT_TRUE(sim.dropFiles(client({120, 120}), paths));
        return paths;
    }
    Point client(Point p) { return testing::clientPoint(sim, *form, p); }
    platform::NativeHandle listView() { return testing::listViewOf(*form); }
    Point line(int i) { return testing::linePoint(sim, *form, i); }
    // The transport strip is the bottom 40 pixels of the client area: the next button 20
    // pixels square at x 85, y 5; the volume track 100 by 10 at x 120, y 5.
    Point nextButton() { return strip(85 + 10, 15); }
    Point volumeTrack(int x) { return strip(120 + x, 10); }
    Point strip(int x, int y) {
        const auto c = sim.info(form->mainForm().window()->handle()).screenClient;
        return {c.left + x, c.top + c.height - 40 + y};
    }
    std::vector<std::string> lines() { return sim.listBox(listView()).lines; }
    int selected() { return sim.listBox(listView()).selected; }
    std::int32_t currentIndex() {
        elements::TData v;
        form->playback().currentTrackIndex().getValue(v, 0);
        return v.toInt();
    }

    SimPlatform& sim;
    std::unique_ptr<TClassMainForm_107D66C> form;
    std::unique_ptr<StateKeeper> keeper;
};

class StateKeeperTest : public ::testing::Test {
protected:
    // A second run starts on a machine whose disk holds what the first left.
    void carryOver(SimPlatform& from, SimPlatform& to) {
        for (const std::string& path : {kStatePath, kPlacesPath})
            if (auto bytes = from.fileBytes(path)) to.addFile(path, *bytes);
    }
    // The state as the next start reads it: the state file with the places that name its list.
    std::optional<KeptState> kept(SimPlatform& on) {
        if (!on.fileBytes(kStatePath)) return std::nullopt;
        return loadKeptState(on.files(), kStatePath, kPlacesPath, 1u << 30, on.codePages());
    }

    SimPlatform first{resources::embeddedResources()}, second{resources::embeddedResources()};
};

TEST_F(StateKeeperTest, TheListThePlaceInItAndTheVolumeComeBackAndNothingPlays) {
    std::vector<std::string> paths, lines;
    {
        PlayerRun run(first);
        paths = run.dropTracks({"a.mp3", "b.wav", "c.wma"});
        first.doubleClick(run.line(1));
        ASSERT_EQ(testing::lastOpened(first), paths[1]);
        lines = run.lines();
        first.mouseDown(run.volumeTrack(50));
        first.advance(150);
        first.mouseUp(run.volumeTrack(50));
        ASSERT_EQ(first.outputLevelWord(), 32768u * 65537u);
    }
    carryOver(first, second);
    for (const auto& path : paths) second.declareMedium(path, 20000);
    PlayerRun run(second);
    EXPECT_EQ(run.lines(), lines);
    EXPECT_EQ(run.form->playlist().pathList().entries(), paths);
    EXPECT_EQ(run.selected(), 1);
    EXPECT_EQ(run.currentIndex(), 1);
    second.advance(100);
    EXPECT_TRUE(second.mediaLog().empty()) << "nothing plays until the user asks";
    EXPECT_EQ(second.outputLevelWord(), 32768u * 65537u) << "the start tick sends the kept level";

    second.click(run.nextButton());
    EXPECT_EQ(testing::lastOpened(second), paths[2]) << "next steps on from the kept index";
}

// Shuffle and repeat the track come back with the list; stop after the track does not. With
// shuffle on, the new order starts after the kept track: the next four are the four others.
TEST_F(StateKeeperTest, ShuffleAndRepeatComeBackAndTheNewOrderStartsAfterTheKeptTrack) {
    struct Case {
        bool shuffle, repeat;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.shuffle) + std::to_string(c.repeat));
        SimPlatform before{resources::embeddedResources()}, after{resources::embeddedResources()};
        std::vector<std::string> paths;
        {
            PlayerRun run(before);
            paths = run.dropTracks({"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3"});
            before.doubleClick(run.line(2));
            const auto list = run.form->playlist().inputs().menuItem;
            if (c.shuffle) elements::fire(list, elements::TData(std::int32_t(playlist_menu::kShuffle)));
            if (c.repeat) elements::fire(list, elements::TData(std::int32_t(playlist_menu::kRepeatTrack)));
            elements::fire(list, elements::TData(std::int32_t(playlist_menu::kStopAfterTrack)));
            before.advance(StateKeeper::kWatchMs * 3);
            const auto state = kept(before);
            ASSERT_TRUE(state);
            EXPECT_EQ(state->shuffle, c.shuffle) << "written once the change settled";
            EXPECT_EQ(state->repeatTrack, c.repeat);
        }
        carryOver(before, after);
        for (const auto& path : paths) after.declareMedium(path, 20000);
        PlayerRun run(after);
        const auto modeOn = [&run](elements::DataLink playback::PlaybackNetwork::Inputs::*mode) {
            return elements::read(run.form->playback().inputs().*mode).toInt();
        };
        EXPECT_EQ(modeOn(&playback::PlaybackNetwork::Inputs::shuffleOn), int(c.shuffle));
        EXPECT_EQ(modeOn(&playback::PlaybackNetwork::Inputs::repeatTrackOn), int(c.repeat));
        EXPECT_EQ(modeOn(&playback::PlaybackNetwork::Inputs::stopAfterTrackOn), 0);
        ASSERT_EQ(run.currentIndex(), 2);
        std::vector<std::string> next;
        for (int k = 0; k < 4; ++k) {
            after.click(run.nextButton());
            next.push_back(testing::lastOpened(after));
        }
        if (c.shuffle) {
            std::vector<std::string> others = {paths[0], paths[1], paths[3], paths[4]};
            std::sort(next.begin(), next.end());
            EXPECT_EQ(next, others);
        } else {
            EXPECT_EQ(next, (std::vector<std::string>{paths[3], paths[4], paths[0], paths[1]}));
        }
    }
}

TEST_F(StateKeeperTest, ABurstOfChangesWritesOnceItSettles) {
    PlayerRun run(first);
    for (int i = 0; i < 1000; ++i) {
        const std::string path = "C:\\Music\\t" + std::to_string(i) + ".mp3";
        first.declareMedium(path, 1000);
        first.dropFiles(run.client({120, 120}), {path});
        first.advance(1);
    }
    first.advance(StateKeeper::kWatchMs * 4);
    EXPECT_EQ(run.keeper->writes(), 1) << "1,000 adds in a second, then one write when they settled";
    const auto state = kept(first);
    ASSERT_TRUE(state && state->entries);
    EXPECT_EQ(state->entries->size(), 1000u);

    // A folder of files arrives in one drop and is one write.
    const int before = run.keeper->writes();
    for (int i = 0; i < 4000; ++i) first.addFile("C:\\Big\\f" + std::to_string(i) + ".mp3");
    first.dropFiles(run.client({120, 120}), {"C:\\Big"});
    first.advance(StateKeeper::kWatchMs * 4);
    EXPECT_EQ(run.keeper->writes(), before + 1);
    EXPECT_EQ(kept(first)->entries->size(), 5000u);

    first.advance(10000);
    EXPECT_EQ(run.keeper->writes(), before + 1) << "nothing is written while nothing changes";
}

// Each tidying change, move and undo is one write once it settles, of the list, the selection
// and the current track as they are after it.
TEST_F(StateKeeperTest, EachTidyingChangeMoveAndUndoIsOneWrite) {
    PlayerRun run(first);
    const auto paths = run.dropTracks({"a.mp3", "b.mp3", "c.mp3", "d.mp3"});
    first.dropFiles(run.client({120, 120}), {paths[0]});   // a repeat of a
    first.doubleClick(run.line(2));
    first.advance(StateKeeper::kWatchMs * 3);
    const auto list = run.form->playlist().inputs();
    struct Case {
        const char* what;
        std::function<void()> change;
        std::size_t entries;
        std::int32_t current;
    };
    const Case cases[] = {
        {"repeats", [&] { elements::fire(list.menuItem, elements::TData(std::int32_t(playlist_menu::kRemoveRepeats))); }, 4, 2},
        {"missing", [&] {
             first.remove(paths[1]);
             elements::fire(list.menuItem, elements::TData(std::int32_t(playlist_menu::kRemoveMissing)));
         }, 3, 1},
        {"undo", [&] { elements::fire(list.menuItem, elements::TData(std::int32_t(playlist_menu::kUndo))); }, 4, 2},
        {"move", [&] { first.click(run.line(2)), elements::fire(list.moveUp); }, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = run.keeper->writes();
        c.change();
        first.advance(StateKeeper::kWatchMs * 4);
        EXPECT_EQ(run.keeper->writes(), before + 1);
        const auto state = kept(first);
        ASSERT_TRUE(state && state->entries);
        EXPECT_EQ(state->entries->size(), c.entries);
        EXPECT_EQ(state->currentIndex, c.current);
    }
}

TEST_F(StateKeeperTest, ASelectionAndAClearAreKeptToo) {
    {
        PlayerRun run(first);
        run.dropTracks({"a.mp3", "b.mp3"});
        first.click(run.line(1));
        first.advance(StateKeeper::kWatchMs * 3);
        EXPECT_EQ(kept(first)->selectedLine, 1);
        first.queueMenuAnswer(1);   // "Очистить"
        first.click(run.line(0), platform::MouseButton::Right);
    }
    const auto state = kept(first);
    ASSERT_TRUE(state && state->entries);
    EXPECT_TRUE(state->entries->empty()) << "the exit write keeps the clear";
    EXPECT_EQ(state->selectedLine, -1);
}

TEST_F(StateKeeperTest, AStateThatCannotBeReadStartsAsAtFirstAndStaysUntilTheUserChangesSomething) {
    const std::string unreadable[] = {"garbage", "Kestrune state 9\r\n", std::string(100, '\0')};
    for (const auto& bytes : unreadable) {
        SimPlatform sim{resources::embeddedResources()};
        sim.addFile(kStatePath, bytes);
        {
            PlayerRun run(sim);
            EXPECT_TRUE(run.lines().empty());
            EXPECT_EQ(run.selected(), -1);
            sim.advance(StateKeeper::kWatchMs * 4);
            EXPECT_EQ(sim.outputLevelWord(), 0xFFFFFFFFu);
        }
        EXPECT_EQ(sim.fileBytes(kStatePath), bytes) << "not overwritten unasked";
        {
            PlayerRun run(sim);
            run.dropTracks({"a.mp3"});
        }
        EXPECT_EQ(kept(sim)->entries, std::vector<std::string>{"C:\\Music\\a.mp3"});
    }
}

TEST_F(StateKeeperTest, AnOversizedStateIsPassedOverAndAMissingFolderWritesNothing) {
    first.addFile(kStatePath, "Kestrune state 1\r\n");
    first.setReportedSize(kStatePath, playlist::kLargestPlaylistFile + 4096);
    {
        PlayerRun run(first);
        EXPECT_TRUE(run.lines().empty());
    }
    second.setApplicationDataFolder(std::nullopt);
    {
        PlayerRun run(second);
        run.dropTracks({"a.mp3"});
        second.advance(StateKeeper::kWatchMs * 4);
        EXPECT_EQ(run.keeper->writes(), 0);
    }
}

TEST_F(StateKeeperTest, AKillAtAnyStepOfAWriteLeavesTheOldPairOrTheNewOneWhole) {
    for (int steps = 0; steps < 4; ++steps) {
        SCOPED_TRACE(steps);
        SimPlatform sim{resources::embeddedResources()};
        PlayerRun run(sim);
        const auto old = run.dropTracks({"a.mp3", "b.mp3"});
        sim.click(run.line(1));
        sim.advance(StateKeeper::kWatchMs * 3);
        ASSERT_EQ(kept(sim)->entries, old);

        sim.killAfterFileChanges(steps);
        run.dropTracks({"c.mp3"});
        sim.click(run.line(2));
        sim.advance(StateKeeper::kWatchMs * 3);
        const auto state = kept(sim);
        ASSERT_TRUE(state && state->entries);
        const bool isOld = *state->entries == old;
        EXPECT_TRUE(isOld || state->entries->size() == 3u);
        EXPECT_EQ(state->selectedLine, isOld ? 1 : 2) << "the selection is the list's own";
    }
}

// The next start after a kill at each step of a write, on the disk the kill left: it shows the
// list from before or the one from after, with its own selection, never an empty list, also
// when the killed write was the first one ever.
TEST_F(StateKeeperTest, TheStartAfterAKillAtAnyStepOfAWriteShowsTheOldListOrTheNewOne) {
    for (const bool earlierState : {true, false}) {
        bool sawNew = false;
        // The places file's write, then the state file's: every step of both.
        for (int steps = 0; steps < 16; ++steps) {
            SCOPED_TRACE(std::string(earlierState ? "a state kept before" : "the first write") + ", killed after " +
                         std::to_string(steps) + " steps");
            SimPlatform sim{resources::embeddedResources()};
            std::vector<std::string> old, now;
            {
                PlayerRun run(sim);
                if (earlierState) {
                    old = run.dropTracks({"a.mp3", "b.mp3"});
                    sim.click(run.line(1));
                    sim.advance(StateKeeper::kWatchMs * 3);
                    ASSERT_EQ(kept(sim)->entries, old);
                }
                sim.killAfterFileChanges(steps);
                now = run.dropTracks({"c.mp3", "d.mp3", "e.mp3"});
                sim.click(run.line(int(old.size()) + 2));
                sim.advance(StateKeeper::kWatchMs * 3);
            }
            now.insert(now.begin(), old.begin(), old.end());
            sim.startAfterKill();
            for (const auto& path : now) sim.declareMedium(path, 20000);
            PlayerRun next(sim);
            const auto& shown = next.form->playlist().pathList().entries();
            if (shown == now) {
                sawNew = true;
                EXPECT_EQ(next.selected(), int(now.size()) - 1);
            } else {
                EXPECT_FALSE(sawNew) << "a later kill never leaves an older list";
                EXPECT_EQ(shown, old);
                EXPECT_EQ(next.selected(), old.empty() ? -1 : 1);
            }
        }
        EXPECT_TRUE(sawNew);
    }
}

// A kill between the two renames of an earlier version's replace left no state file: the
// old whole state under the backup name, plainly visible, and the new one in the hidden new
// file. The start shows the newer, and its first write leaves the state file alone.
TEST_F(StateKeeperTest, AStartWithoutAStateFileTakesTheNewestWholeCopyAndItsFirstWriteTidiesUp) {
    const auto bytes = [this](const std::vector<std::string>& entries, int selected) {
        return keptStateBytes(entries, 0, selected, 65535, first.codePages());
    };
    const std::vector<std::string> older = {"C:\\Music\\a.mp3"}, newer = {"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"};
    for (const auto& path : newer) first.declareMedium(path, 20000);
    first.addFile(kStateFolder + "\\~kestrune-300-777-1.tmp", bytes(older, 0));
    first.addFile(kStateFolder + "\\~kestrune-300-777-0.tmp", bytes(newer, 1), {.hidden = true});
    const std::string cut = bytes({"C:\\Music\\a.mp3", "C:\\Music\\b.mp3", "C:\\Music\\c.mp3"}, 2);
    first.addFile(kStateFolder + "\\~kestrune-301-778-0.tmp", cut.substr(0, cut.size() - 3), {.hidden = true});
    {
        PlayerRun run(first);
        EXPECT_EQ(run.form->playlist().pathList().entries(), newer) << "the newest copy that reads whole";
        EXPECT_EQ(run.selected(), 1);
        first.advance(StateKeeper::kWatchMs * 3);
        EXPECT_FALSE(first.fileBytes(kStatePath)) << "what was restored counts as written";
        first.click(run.line(0));
        first.advance(StateKeeper::kWatchMs * 3);
    }
    ASSERT_TRUE(kept(first));
    EXPECT_EQ(kept(first)->entries, newer);
    EXPECT_EQ(kept(first)->selectedLine, 0);
    std::vector<std::string> names;
    first.files().listFolder(kStateFolder + "\\*", [&names](const platform::FolderEntry& e) {
        if (e.name != "." && e.name != "..") names.push_back(e.name);
    });
    EXPECT_EQ(names, (std::vector<std::string>{"places.kst", "state.kst"}));
}

// With a list of 100,000 lines, a track change, a new selection or the volume alone writes the
// places file, a few hundred bytes; the next start shows them with the list. A change of the
// list writes it whole again, and the places file from before no longer names it.
TEST_F(StateKeeperTest, AChangeOfThePlacesAloneWritesAFewHundredBytesAndTheListThatHoldsThem) {
    std::vector<std::string> entries;
    for (int i = 0; i < 100000; ++i) entries.push_back("C:\\Music\\Artist " + std::to_string(i % 97) + "\\" +
                                                       std::to_string(i) + " - a track.mp3");
    for (int i = 0; i < 3; ++i) first.declareMedium(entries[std::size_t(i)], 20000);
    first.addFile(kStatePath, keptStateBytes(entries, 0, 0, 65535, first.codePages()));
    const std::uint64_t listBytes = first.fileBytes(kStatePath)->size();
    {
        PlayerRun run(first);
        ASSERT_EQ(run.lines().size(), entries.size());
        struct Step {
            const char* what;
            std::function<void()> act;
            std::int32_t index, selected;
        };
        const Step steps[] = {
            {"next, a track change", [&] { first.click(run.nextButton()); }, 1, 1},
            {"a line selected", [&] { first.click(run.line(0)); }, 1, 0},
            {"the volume", [&] {
                 first.mouseDown(run.volumeTrack(50));
                 first.advance(150);
                 first.mouseUp(run.volumeTrack(50));
             }, 1, 0},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            const std::uint64_t before = first.fileBytesWritten();
            step.act();
            first.advance(StateKeeper::kWatchMs * 3);
            const std::uint64_t written = first.fileBytesWritten() - before;
            EXPECT_GT(written, 0u);
            EXPECT_LE(written, 300u) << "of a state file of " << listBytes << " bytes";
            ASSERT_TRUE(kept(first));
            EXPECT_EQ(kept(first)->currentIndex, step.index);
            EXPECT_EQ(kept(first)->selectedLine, step.selected);
            EXPECT_EQ(first.fileBytes(kStatePath)->size(), listBytes) << "the list file is left alone";
        }
        EXPECT_EQ(kept(first)->level, 32768);

        // Delete takes the selected line 0 out: the list and its places are written whole.
        const std::uint64_t before = first.fileBytesWritten();
        first.pressKey(platform::keys::kDelete);
        first.advance(StateKeeper::kWatchMs * 3);
        EXPECT_GT(first.fileBytesWritten() - before, listBytes - 100);
        ASSERT_TRUE(kept(first));
        EXPECT_EQ(kept(first)->entries->size(), entries.size() - 1);
        EXPECT_EQ(kept(first)->currentIndex, 0) << "the playing track, now at 0";
        // The state file alone, without the places file, holds the same places.
        const auto whole = readKeptState(*first.fileBytes(kStatePath), first.codePages());
        EXPECT_EQ(whole->currentIndex, kept(first)->currentIndex);
        EXPECT_EQ(whole->selectedLine, kept(first)->selectedLine);
    }
    carryOver(first, second);
    PlayerRun next(second);
    EXPECT_EQ(next.lines().size(), entries.size() - 1);
    EXPECT_EQ(next.currentIndex(), 0);
}

// A places file that names another list (an older one, or one cut short) is passed over: the
// state file's own places hold. One that names the list gives its places.
TEST_F(StateKeeperTest, APlacesFileIsReadOnlyWithTheListItNames) {
    const std::vector<std::string> list = {"C:\\Music\\a.mp3", "C:\\Music\\b.mp3", "C:\\Music\\c.mp3"};
    const std::string state = keptStateBytes(list, 0, 0, 65535, first.codePages());
    const ListMark mark = listMark(playlist::playlistFileBytes(list, first.codePages()));
    const ListMark other = listMark(
        playlist::playlistFileBytes({"C:\\Music\\a.mp3", "C:\\Music\\b.mp3", "C:\\Music\\d.mp3"}, first.codePages()));
    ASSERT_EQ(other.size, mark.size);
    const std::string good = keptPlacesBytes(mark, 2, 1, 1000, {true, true});
    struct Case {
        const char* what;
        std::string places;
        std::int32_t index, selected, level;
        bool shuffle;
    };
    const Case cases[] = {
        {"none", "", 0, 0, 65535, false},
        {"the list's", good, 2, 1, 1000, true},
        {"another list of the same size", keptPlacesBytes(other, 2, 1, 1000, {true, true}), 0, 0, 65535, false},
        {"a list of another size", keptPlacesBytes({mark.size + 1, mark.mark}, 2, 1, 1000), 0, 0, 65535, false},
        {"cut short", good.substr(0, good.size() - 3), 0, 0, 65535, false},
        {"more after it", good + "x", 0, 0, 65535, false},
        {"the state file's header", "Kestrune state 2" + good.substr(good.find("\r\n")), 0, 0, 65535, false},
        {"an index past the list", keptPlacesBytes(mark, 3, 1, 1000, {true, true}), 0, 1, 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimPlatform sim{resources::embeddedResources()};
        sim.addFile(kStatePath, state);
        if (!c.places.empty()) sim.addFile(kPlacesPath, c.places);
        const auto read = loadKeptState(sim.files(), kStatePath, kPlacesPath, 1u << 20, sim.codePages());
        ASSERT_TRUE(read);
        EXPECT_EQ(read->entries, list);
        EXPECT_EQ(read->currentIndex, c.index);
        EXPECT_EQ(read->selectedLine, c.selected);
        EXPECT_EQ(read->level, c.level);
        EXPECT_EQ(read->shuffle, c.shuffle);
    }
}

TEST_F(StateKeeperTest, TheProgramEntryKeepsTheStateAcrossRuns) {
    first.setLoopDriver([](SimPlatform& s) {
        const auto main = s.findTopLevel(kCaption);
        ASSERT_TRUE(main);
        s.declareMedium("C:\\Music\\a.mp3", 1000);
        const auto c = s.info(*main).screenClient;
        EXPECT_TRUE(s.dropFiles({c.left + 120, c.top + 120}, {"C:\\Music\\a.mp3"}));
        s.closeWindow(*main);
    });
    EXPECT_EQ(runProgram(first), 0);
    ASSERT_TRUE(kept(first));
    EXPECT_EQ(kept(first)->entries, std::vector<std::string>{"C:\\Music\\a.mp3"});

    carryOver(first, second);
    std::vector<std::string> shown;
    second.setLoopDriver([&shown](SimPlatform& s) {
        const auto main = s.findTopLevel(kCaption);
        ASSERT_TRUE(main);
        for (auto child : s.info(*main).children)
            if (s.info(child).kind == platform::sim::WindowKind::ListBox) shown = s.listBox(child).lines;
        s.closeWindow(*main);
    });
    EXPECT_EQ(runProgram(second), 0);
    EXPECT_EQ(shown, std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace kestrune::app

namespace kestrune::app {
namespace {

TEST_F(StateKeeperTest, ALineTakenOutWithDeleteIsKeptOut) {
    std::vector<std::string> paths;
    {
        PlayerRun run(first);
        paths = run.dropTracks({"a.mp3", "b.wav", "c.wma"});
        first.doubleClick(run.line(0));
        first.click(run.line(1));
        first.advance(3 * StateKeeper::kWatchMs);
        // Line 1 goes and line 2 takes its place, selected: only the entries change.
        first.pressKey(platform::keys::kDelete);
        first.advance(3 * StateKeeper::kWatchMs);
        ASSERT_TRUE(kept(first));
        EXPECT_EQ(kept(first)->entries, (std::vector<std::string>{paths[0], paths[2]})) << "written once it settled";
        EXPECT_EQ(kept(first)->currentIndex, 0);
        EXPECT_EQ(kept(first)->selectedLine, 1);
    }
    carryOver(first, second);
    PlayerRun run(second);
    EXPECT_EQ(run.form->playlist().pathList().entries(), (std::vector<std::string>{paths[0], paths[2]}));
    EXPECT_EQ(run.lines().size(), 2u);
}

}  // namespace
}  // namespace kestrune::app
