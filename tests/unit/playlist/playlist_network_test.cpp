// The playlist network in the simulation: display names, the candidate road, drops of files
// and folders, the add dialog, clearing and rebuilding, and the store/view invariant.
#include <gtest/gtest.h>

#include <random>

#include "elements/init_list.h"
#include "elements/links.h"
#include "platform/cp1251.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"
#include "playlist/playlist_network.h"
#include "playlist_fixture.h"
#include "test_form.h"

namespace kestrune::playlist {
namespace {

using elements::TData;
using platform::sim::SimPlatform;
using testing::Lines;
using testing::Playlist;

TEST_F(Playlist, AppendKeepsThePathAndShowsItsDisplayName) {
    // The name starts after the last colon or backslash, and then loses its last dot and what
    // follows. The order matters for D:\a.b\track, where the only dot is in the folder and must
    // not cut anything. A path ending in a backslash, or a name that is only an extension, leaves
    // an empty line that still counts as an entry.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Music\\Band - Song.01.mp3", "Band - Song.01"},
        {"D:\\a.b\\track", "track"},
        {".mp3", ""},
        {"song.wav", "song"},
        {"", ""},
        {"C:name.mp3", "name"},
        {"C:\\dir\\", ""},
        {"E:\\x\\a.b.c", "a.b"},
        {"C:\\Music\\Band - Song.01.mp3", "Band - Song.01"},   // the same path again: a second entry
    };
    Lines paths, names;
    for (const auto& [path, name] : cases) {
        append(path);
        paths.push_back(path);
        names.push_back(name);
    }
    EXPECT_EQ(entries(), paths);
    EXPECT_EQ(lines(), names);
    EXPECT_EQ(read(&THIListBox::getIndex), TData(-1));   // appending selects nothing
}

// The sim table of case and type: the candidate road and isTrackPath give one answer, every
// track extension passing in any letter case (as the system compares names) and nothing else.
TEST_F(Playlist, TrackExtensionsPassInAnyLetterCaseAndNothingElseDoes) {
    // Only the text after the last dot counts, and it must match whole: x.mp3.bak fails on bak,
    // w.mp33 is one character too long, and the space that ends "y.mp3 " is not trimmed away.
    const std::pair<const char*, bool> cases[] = {
        {"C:\\t\\a.mp3", true},          {"C:\\t\\b.wav", true},           {"C:\\t\\c.wma", true},
        {"C:\\t\\d.MP3", true},          {"C:\\t\\e.Mp3", true},           {"C:\\t\\f.WAV", true},
        {"C:\\t\\g.WMA", true},          {"C:\\t\\h.Wav", true},           {"C:\\t\\i.flac", true},
        {"C:\\t\\j.FLAC", true},         {"C:\\t\\k.ogg", true},           {"C:\\t\\l.OGG", true},
        {"C:\\t\\m.oga", true},          {"C:\\t\\n.OgA", true},           {"C:\\t\\o.opus", true},
        {"C:\\t\\p.Opus", true},         {"C:\\t\\q.m4a", true},           {"C:\\t\\r.M4A", true},
        {"C:\\t\\s.aac", true},          {"C:\\t\\t.AAC", true},           {"C:\\t\\\xD0\x9F\xD0\xB5.FlaC", true},
        {"C:\\Music\\mix.part1", false}, {"C:\\t\\noext", false},          {"C:\\t\\x.mp3.bak", false},
        {"C:\\t\\y.mp3 ", false},        {"C:\\t\\z.mp", false},           {"C:\\t\\w.mp33", false},
        {"C:\\t\\v.fla", false},         {"C:\\t\\u.FLAC2", false},        {"C:\\t\\s.og", false},
        {"C:\\t\\r.mp4", false},         {"C:\\t\\q.M4V", false},          {"C:\\t\\p.txt", false},
        {"C:\\t\\o.opus.txt", false},    {"C:\\t\\n.wma_", false},
    };
    Lines accepted;
    for (const auto& [path, passes] : cases) {
        EXPECT_EQ(isTrackPath(path), passes) << path;
        // The file is put in the sim even when its name should be refused, so a refusal can come
        // only from the extension and not from a missing file.
        sim.addFile(path);
        // The drop itself is taken for every row, refused names included; what was let through is
        // judged by the entries after the loops.
        ASSERT_TRUE(drop({path}));
        if (passes) accepted.push_back(path);
    }
    // A file without an extension in a folder with a dot: the "extension" is b\track, or
    // flac\track.
    for (const char* path : {"D:\\a.b\\track", "D:\\a.flac\\track"}) {
        EXPECT_FALSE(isTrackPath(path)) << path;
        sim.addFile(path);
        drop({path});
    }
    EXPECT_EQ(entries(), accepted);
    EXPECT_EQ(lines().size(), accepted.size());
}

TEST_F(Playlist, MixedDropRunsEachItemsWholeRoadInOrder) {
    sim.addFile("C:\\one.mp3");
    sim.addFile("C:\\Folder\\a.mp3");
    sim.addFile("C:\\Folder\\b.WMA");
    sim.addFile("C:\\Folder\\c.txt");
    sim.addFile("C:\\Folder\\sub\\d.wav");
    sim.addFile("C:\\two.wav");
    sim.addFile("C:\\three.WAV");
    // The order is fixed because the entries follow it. With sub listed last, d.wav comes after
    // b.WMA and still before two.wav, since the folder is finished before the next dropped item
    // starts.
    sim.setListingOrder("C:\\Folder", {"a.mp3", "b.WMA", "c.txt", "sub"});

    ASSERT_TRUE(drop({"C:\\one.mp3", "C:\\Folder", "C:\\two.wav", "C:\\three.WAV"}));
    EXPECT_EQ(entries(), (Lines{"C:\\one.mp3", "C:\\Folder\\a.mp3", "C:\\Folder\\b.WMA", "C:\\Folder\\sub\\d.wav",
                                "C:\\two.wav", "C:\\three.WAV"}));
    EXPECT_EQ(lines(), (Lines{"one", "a", "b", "d", "two", "three"}));
}

TEST_F(Playlist, ADroppedPlaylistFileJoinsItsEntriesInItsPlaceUntested) {
    sim.addFile("C:\\one.mp3");
    sim.addFile("C:\\two.wav");
    // Reads as three entries: D:\gone.xyz, an empty one from the blank line, and C:\two.wav. The
    // first is no file in the sim and has no track extension, yet it is kept, because lines of a
    // playlist skip the tests a dropped file must pass.
    sim.addFile("C:\\Lists\\mix.plsg", "D:\\gone.xyz\r\n\r\nC:\\two.wav\r\n");
    // A file with that extension in any letter case is a playlist; a folder so named is scanned.
    sim.addFile("C:\\Lists\\other.PLSG", "C:\\one.mp3\r\n");
    sim.addFile("C:\\Lists\\folder.plsg\\in.mp3");
    append("C:\\kept.mp3");

    // The playlists add to what is there, so kept.mp3 stays first. The missing gone.plsg adds
    // nothing and does not stop two.wav after it.
    ASSERT_TRUE(drop({"C:\\one.mp3", "C:\\Lists\\mix.plsg", "C:\\Lists\\other.PLSG", "C:\\Lists\\folder.plsg",
                      "C:\\Lists\\gone.plsg", "C:\\two.wav"}));
    EXPECT_EQ(entries(), (Lines{"C:\\kept.mp3", "C:\\one.mp3", "D:\\gone.xyz", "", "C:\\two.wav", "C:\\one.mp3",
                                "C:\\Lists\\folder.plsg\\in.mp3", "C:\\two.wav"}));
    EXPECT_EQ(lines(), (Lines{"kept", "one", "gone", "", "two", "one", "in", "two"}));
}

TEST_F(Playlist, FolderScanSkipsDotNamesAndTakesHiddenAndSystemFiles) {
    // Has a good extension and is left out for its leading dot alone; the folder .cache is passed
    // over in the same way, with the track inside it.
    sim.addFile("C:\\F\\.intro.mp3");
    sim.addFile("C:\\F\\.cache\\x.mp3");
    sim.addFile("C:\\F\\h.mp3", {}, platform::FileAttributes{.hidden = true});
    sim.addFile("C:\\F\\s.wma", {}, platform::FileAttributes{.system = true});
    sim.addFile("C:\\F\\locked\\no.mp3");
    sim.addFile("C:\\F\\z.MP3");
    // A folder that cannot be listed gives no entries but does not end the scan: z.MP3 is still
    // found.
    sim.setUnlistable("C:\\F\\locked");

    drop({"C:\\F"});
    EXPECT_EQ(entries(), (Lines{"C:\\F\\h.mp3", "C:\\F\\s.wma", "C:\\F\\z.MP3"}));
}

TEST_F(Playlist, APathThatNoLongerExistsAddsNothingEvenWithAGoodExtension) {
    // The drop is taken although neither path exists, so success here says nothing about entries.
    ASSERT_TRUE(drop({"C:\\gone.mp3", "C:\\gone"}));
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(lines().empty());
}

TEST_F(Playlist, ADriveRootScansWithTwoBackslashes) {
    sim.addFile("E:\\a.mp3");
    sim.addFile("E:\\music\\b.wav");
    drop({"E:\\"});
    EXPECT_EQ(entries(), (Lines{"E:\\\\a.mp3", "E:\\\\music\\b.wav"}));
}

TEST_F(Playlist, ALongDroppedPathArrivesWhole) {
    std::string folder = "C:\\";
    while (folder.size() < 300) folder += "a rather long folder name\\";
    // The loop adds 26 characters at a time to the first 3 and stops at 315, so with its
    // 24-character name the path has 339, well past the 260 of the Windows MAX_PATH.
    const std::string file = folder + "the track at the end.mp3";
    sim.addFile(file);
    drop({file});
    EXPECT_EQ(entries(), Lines{file});
    EXPECT_EQ(lines(), Lines{"the track at the end"});

    // The same through a dropped folder: the scan reports full paths of any length.
    append("");   // an entry between the two, so each arrival is seen on its own
    // The last backslash is cut off so that the scan's own separator gives back exactly the path
    // in file.
    drop({folder.substr(0, folder.size() - 1)});
    EXPECT_EQ(entries(), (Lines{file, "", file}));
}

TEST_F(Playlist, DropsReachNothingBeforeTheStartStep) {
    SimPlatform other{resources::embeddedResources()};
    testing::TestForm otherForm{other};
    // Repeats the fixture's set-up by hand on a second sim, but stops before the init list runs,
    // so the start step of this network is still waiting.
    elements::setDeliveryEnabled(false);
    otherForm.init();
    elements::Standalone<PlaylistNetwork> late(other, otherForm);
    late.createListView();
    elements::setDeliveryEnabled(true);
    const auto client = other.info(otherForm.window()->handle()).screenClient;
    const platform::Point centre{client.left + 5, client.top + 5};
    other.addFile("C:\\a.mp3");
    // Delivery is already on here and the drop is still refused, so it is the start step that
    // opens the window to drops, not the delivery switch.
    EXPECT_FALSE(other.dropFiles(centre, {"C:\\a.mp3"}));
    elements::runInitList();
    EXPECT_TRUE(other.dropFiles(centre, {"C:\\a.mp3"}));
    EXPECT_EQ(late.pathList().entries(), Lines{"C:\\a.mp3"});
}

TEST_F(Playlist, AddDialogShowsItsSettingsAndIsCreatedOnce) {
    // The dialog must find the file: only names that are there come back.
    sim.addFile("C:\\Music\\x.mp3");
    sim.addFile("C:\\Music\\SONG.WAV");
    sim.addFile("C:\\Music\\notes.txt");
    // One answer is used by each run of the dialog, in this order; the empty one at the end stands
    // for a dialog closed without a choice.
    sim.queueFileDialogAnswer("C:\\Music\\x.mp3");
    sim.queueFileDialogAnswer("C:\\Music\\x.mp3");
    sim.queueFileDialogAnswer("C:\\Music\\SONG.WAV");
    sim.queueFileDialogAnswer("C:\\Music\\notes.txt");   // a typed name comes back whatever it is
    sim.queueFileDialogAnswer(std::nullopt);
    EXPECT_EQ(platform.dialogsCreated, 0);
    for (int i = 0; i < 5; ++i) {
        TData none;
        network->addDialog().doExecute(none, 0);
    }
    // No object exists before the first run, and the later runs reuse the one it made.
    EXPECT_EQ(platform.dialogsCreated, 1);
    // Five runs give three entries: the repeated path is added again, notes.txt is refused for its
    // extension, and the empty answer adds nothing.
    EXPECT_EQ(entries(), (Lines{"C:\\Music\\x.mp3", "C:\\Music\\x.mp3", "C:\\Music\\SONG.WAV"}));

    const auto& shows = sim.fileDialogShows();
    ASSERT_EQ(shows.size(), 5u);
    // Each show is checked, not just the first, because the same object is reused: a file name or
    // folder left over from an earlier answer would appear in the next show.
    for (const auto& show : shows) {
        EXPECT_EQ(show.kind, platform::FileDialogKind::Open);
        EXPECT_EQ(show.owner, form.window()->handle());
        EXPECT_EQ(show.params.filter1251,
                  platform::win1251("Все поддерживаемые файлы|*.mp3;*.wav;*.wma;*.flac;*.ogg;*.oga;*.opus;*.m4a;*.aac|"
                                    "Все файлы мультимедиа|*mp3;*.wav;*.wma"));
        EXPECT_EQ(show.params.title1251, "Open Dialog");
        EXPECT_EQ(show.params.initialFolder, ".");
        EXPECT_EQ(show.params.fileName, "nul");
        EXPECT_EQ(show.params.defaultExtension, "");
        EXPECT_EQ(show.params.bufferSize, 262);
        const auto& o = show.params.options;
        EXPECT_TRUE(o.fileMustExist && o.pathMustExist && o.hideReadOnly && o.overwritePrompt &&
                    o.explorer && o.longNames && o.resizable);
    }
}

TEST_F(Playlist, ClearEmptiesBothAndTheSelection) {
    append("C:\\a.mp3");
    append("C:\\b.mp3");
    // Lines count from 0, so 1 selects the second entry, shown as b.
    TData line(1);
    network->listView().doSelect(line, 0);
    ASSERT_EQ(read(&THIListBox::getString), TData("b"));

    elements::fire(network->clearPlaylist());
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(read(&THIListBox::getIndex), TData(-1));
    EXPECT_TRUE(read(&THIListBox::getString).isEmpty());
}

TEST_F(Playlist, RebuildAppendsOneLinePerEntryEmptyOnesIncluded) {
    for (const char* path : {"C:\\x\\one.mp3", "", "two.wav"}) append(path);
    // Empties the view alone. The entries stay in the store, and the rebuild makes the lines again
    // from them.
    elements::fire(network->clearView());
    elements::fire(network->rebuildView());
    EXPECT_EQ(lines(), (Lines{"one", "", "two"}));
}

// The display-name rule, written out on its own for the invariant check below.
std::string expectedName(const std::string& path) {
    // Kept apart from the network's own code so that a mistake there is not repeated here. For
    // x:y.z.wav the cut falls at the colon, leaving y.z.wav, and the last dot then gives y.z.
    const auto cut = path.find_last_of(":\\");
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

TEST_F(Playlist, LineIShowsEntryIAfterAnySequence) {
    const Lines pool = {"C:\\M\\a.mp3", "D:\\a.b\\track", ".mp3", "", "x:y.z.wav", "C:\\M\\",
                        "C:\\M\\B.MP3", "C:\\M\\c.txt", "C:\\Folder"};
    sim.addFile("C:\\M\\a.mp3");
    sim.addFile("C:\\M\\B.MP3");
    sim.addFile("C:\\M\\c.txt");
    sim.addFile("C:\\Folder\\in.wma");
    const Lines dropPool = {"C:\\M\\a.mp3", "C:\\M\\B.MP3", "C:\\M\\c.txt", "C:\\Folder", "C:\\nothing"};
    // The seed is fixed and this generator's output is set by the C++ standard, so a failure at
    // some step comes back at the same step on the next run.
    std::mt19937 random(20261222);
    for (int step = 0; step < 300; ++step) {
        const std::string& path = pool[random() % pool.size()];
        switch (random() % 6) {
        case 0:
        case 1: append(path); break;
        case 2: drop({dropPool[random() % dropPool.size()], dropPool[random() % dropPool.size()]}); break;
        case 3:
            // Clears in about one step of 24, so the list has time to grow between clearings.
            if (random() % 4 == 0) elements::fire(network->clearPlaylist());
            break;
        case 4: {   // the load road, with what was there and one more entry
            // Nothing in the pool holds a CR or a NUL, so each entry can be written as one line
            // and read back unchanged. An empty path becomes a bare CR LF, which reads as an empty
            // entry.
            Lines loaded = entries();
            loaded.push_back(path);
            std::string bytes;
            for (const auto& entry : loaded) bytes += entry + "\r\n";
            sim.addFile("C:\\Lists\\step.plsg", bytes);
            sim.queueFileDialogAnswer("C:\\Lists\\step.plsg");
            TData none;
            network->playlistOpenDialog().doExecute(none, 0);
            break;
        }
        case 5: {
            // Gives -1 to 6: no selection, a line, or an index past the end of a short list. The
            // cast comes before the subtraction because the generator's values are unsigned and 0
            // - 1 would wrap.
            TData line(std::int32_t(random() % 8) - 1);
            network->listView().doSelect(line, 0);
            break;
        }
        }
        const Lines stored = entries();
        Lines expected;
        for (const auto& e : stored) expected.push_back(expectedName(e));
        // Checked after every step and stops at the first mismatch, so the step named is the one
        // that broke the match.
        ASSERT_EQ(lines(), expected) << "after step " << step;
    }
}

}  // namespace
}  // namespace kestrune::playlist
