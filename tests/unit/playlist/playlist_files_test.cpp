// Saving and opening playlist files through the network's two dialogs, over the simulated
// files service with its faults.
#include <gtest/gtest.h>

#include "platform/cp1251.h"
#include "playlist/str_list.h"
#include "playlist_fixture.h"

namespace kestrune::playlist {
namespace {

using elements::TData;
using testing::Lines;

// Drives saving and opening from the dialogs down to the simulated disk, then compares three
// things: the playlist's entries, the lines shown in the view, and the files in C:\Lists. Paths
// reach the network either as a queued dialog answer or by firing the dialog's event directly. The
// second way gets past the checks a dialog makes itself.
class PlaylistFiles : public testing::Playlist {
protected:
    void SetUp() override {
        // Overriding SetUp hides the base's, so it has to be called here, before the simulator is
        // used.
        Playlist::SetUp();
        sim.addFolder("C:\\Lists");
    }
    // The answer must be queued before doExecute, which shows the dialog and takes it. An empty
    // optional stands for cancel.
    void save(std::optional<std::string> answer) {
        sim.queueFileDialogAnswer(std::move(answer));
        TData none;
        network->saveDialog().doExecute(none, 0);
    }
    void open(std::optional<std::string> answer) {
        sim.queueFileDialogAnswer(std::move(answer));
        TData none;
        network->playlistOpenDialog().doExecute(none, 0);
    }
    // What the dialogs' OK hands on, for a path the dialog itself would refuse (a file that
    // went away or a folder that cannot be written once the dialog has closed).
    void saveChosen(const std::string& path) { elements::fire(network->saveDialog().onExecute, TData(path)); }
    void openChosen(const std::string& path) { elements::fire(network->playlistOpenDialog().onExecute, TData(path)); }
    // Adds the paths after what the playlist already holds; tests that need an exact list clear it
    // first.
    void fill(const Lines& paths) {
        for (const auto& path : paths) append(path);
    }
    // Everything the folder lists, with each file's bytes.
    std::vector<std::pair<std::string, std::string>> folder(const std::string& path) {
        std::vector<std::pair<std::string, std::string>> found;
        sim.files().listFolder(path + "\\*", [&](const platform::FolderEntry& e) {
            // The two dot entries are left out. A name without file bytes is listed as <folder>,
            // so a comparison also notices a file turned into a folder.
            if (e.name != "." && e.name != "..") found.emplace_back(e.name, sim.fileBytes(path + "\\" + e.name).value_or("<folder>"));
        });
        return found;
    }
};

TEST_F(PlaylistFiles, BothDialogsShowTheirSettingsEveryTimeAndAreCreatedOnce) {
    // Two rounds, so that settings lost after the first show would be seen in the second.
    for (int i = 0; i < 2; ++i) {
        save(std::nullopt);
        open(std::nullopt);
    }
    // Four shows but two dialogs: each is created once and used again.
    EXPECT_EQ(platform.dialogsCreated, 2);
    const auto& shows = sim.fileDialogShows();
    ASSERT_EQ(shows.size(), 4u);
    for (std::size_t i = 0; i < shows.size(); ++i) {
        const auto& show = shows[i];
        // Each round saves first and opens second, so the even shows are saves.
        const bool saving = i % 2 == 0;
        SCOPED_TRACE(saving ? "save" : "open");
        EXPECT_EQ(show.kind, saving ? platform::FileDialogKind::Save : platform::FileDialogKind::Open);
        EXPECT_EQ(show.owner, form.window()->handle());
        EXPECT_EQ(show.params.filter1251,
                  platform::win1251(saving ? "Плей лист (*.plsg)|*.plsg|M3U8 (*.m3u8)|*.m3u8|M3U (*.m3u)|*.m3u|PLS (*.pls)|*.pls"
                                           : "Плейлисты (*.plsg;*.m3u;*.m3u8;*.pls)|*.plsg;*.m3u;*.m3u8;*.pls|(*.plsg)|*.plsg"));
        EXPECT_EQ(show.params.title1251, platform::win1251(saving ? "Сохранить плейлист" : "Открыть плейлист"));
        EXPECT_EQ(show.params.initialFolder, ".");
        EXPECT_EQ(show.params.fileName, saving ? ".plsg" : "nul");
        EXPECT_EQ(show.params.defaultExtension, saving ? "plsg" : "");
        EXPECT_EQ(show.params.bufferSize, 262);
        const auto& o = show.params.options;
        // Opening needs an existing file, while saving must be able to name a new one.
        EXPECT_EQ(o.fileMustExist, !saving);
        EXPECT_TRUE(o.pathMustExist && o.hideReadOnly && o.overwritePrompt && o.explorer && o.longNames && o.resizable);
    }
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(folder("C:\\Lists").size(), 0u) << "cancel writes nothing";
}

TEST_F(PlaylistFiles, SaveWritesExactlyTheEntriesWithCrLf) {
    struct Case {
        const char* what;
        std::string oldBytes;   // empty: no file there before
        Lines entries;
        std::string bytes;
    };
    // The row with 5000 old bytes checks that a shorter list leaves no tail of the old file
    // behind. An empty playlist still makes a file, with no bytes in it.
    const Case cases[] = {
        {"two entries", "", {"C:\\Music\\a.mp3", "D:\\x\\b.wav"}, "C:\\Music\\a.mp3\r\nD:\\x\\b.wav\r\n"},
        {"an empty playlist", "", {}, ""},
        {"an empty playlist over a file", "C:\\old.mp3\r\n", {}, ""},
        {"over a longer file", std::string(5000, 'z'), {"C:\\a.mp3"}, "C:\\a.mp3\r\n"},
        {"an empty entry", "", {"C:\\a.mp3", "", "C:\\b.mp3"}, "C:\\a.mp3\r\n\r\nC:\\b.mp3\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the file of the row before, so that a row without old bytes really starts
        // without a file.
        sim.remove("C:\\Lists\\list.plsg");
        if (!c.oldBytes.empty()) sim.addFile("C:\\Lists\\list.plsg", c.oldBytes);
        elements::fire(network->clearPlaylist());
        fill(c.entries);
        save("C:\\Lists\\list.plsg");
        EXPECT_EQ(sim.fileBytes("C:\\Lists\\list.plsg"), c.bytes);
        // One file and nothing beside it, so a save leaves no temporary file in the folder.
        EXPECT_EQ(folder("C:\\Lists").size(), 1u);
        EXPECT_EQ(entries(), c.entries) << "saving leaves the playlist as it is";
    }
    // The name goes to the disk as chosen: no extension is added.
    save("C:\\Lists\\party");
    // The playlist still holds the last row's three entries, which explains these bytes.
    EXPECT_EQ(sim.fileBytes("C:\\Lists\\party"), "C:\\a.mp3\r\n\r\nC:\\b.mp3\r\n");
    // Saving over an existing file brings up no message box of the program's own.
    EXPECT_TRUE(sim.messageBoxes().empty());
}

TEST_F(PlaylistFiles, ASaveThatCannotBeWrittenLeavesTheOldFileAndNothingElse) {
    struct Case {
        const char* what;
        // Applied to a freshly filled folder, just before the save.
        std::function<void(platform::sim::SimPlatform&)> fault;
        std::string target;
    };
    // The faults cover both the target and its folder: a target that is read-only, held open,
    // fails during the write or is a folder itself, and a folder that takes no files or does not
    // exist. In each case the old bytes must survive, so a save may not empty the old file before
    // the new text is written.
    const Case cases[] = {
        {"a read-only file", [](auto& s) { s.addFile("C:\\Lists\\list.plsg", "old\r\n", {.readOnly = true}); },
         "C:\\Lists\\list.plsg"},
        {"a file held open", [](auto& s) { s.setHeldOpen("C:\\Lists\\list.plsg"); }, "C:\\Lists\\list.plsg"},
        {"a folder that takes no file", [](auto& s) { s.setUnwritable("C:\\Lists"); }, "C:\\Lists\\list.plsg"},
        {"a new file in a folder that takes none", [](auto& s) { s.setUnwritable("C:\\Lists"); }, "C:\\Lists\\new.plsg"},
        {"a write failing part way", [](auto& s) { s.setUnwritable("C:\\Lists\\list.plsg"); }, "C:\\Lists\\list.plsg"},
        {"a folder of that name", [](auto& s) { s.addFolder("C:\\Lists\\list.plsg\\"); },
         "C:\\Lists\\list.plsg"},
        {"no such folder", [](auto&) {}, "C:\\Nowhere\\list.plsg"},
    };
    fill({"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Builds the folder anew for each row. old.plsg is a neighbour that no row saves to, so
        // damage beside the target shows as well.
        sim.remove("C:\\Lists");
        sim.addFolder("C:\\Lists");
        sim.addFile("C:\\Lists\\list.plsg", "old\r\n");
        sim.addFile("C:\\Lists\\old.plsg", "kept\r\n");
        c.fault(sim);
        // Taken after the fault, since a fault may itself change what the folder lists, as the row
        // that adds a folder of that name does.
        const auto before = folder("C:\\Lists");
        saveChosen(c.target);
        // Compares names and bytes together, so a leftover temporary file fails the test just as a
        // damaged old file would.
        EXPECT_EQ(folder("C:\\Lists"), before);
        EXPECT_EQ(entries(), (Lines{"C:\\Music\\a.mp3", "C:\\Music\\b.mp3"}));
    }
    // A failed save is silent: no message box appears.
    EXPECT_TRUE(sim.messageBoxes().empty());
}

TEST_F(PlaylistFiles, OpenReplacesTheEntriesAndRebuildsTheView) {
    struct Case {
        const char* what;
        std::string bytes;
        Lines entries;
        Lines lines;
    };
    // The view shows each entry's file name without folder and extension. With lone LFs the whole
    // text is one entry; cutting it after its last backslash and at its last dot leaves "b". The
    // row with a zero byte passes the length 21 (10 + 1 + 10), as the text would otherwise end at
    // the zero.
    const Case cases[] = {
        {"CR LF", "C:\\M\\a.mp3\r\nD:\\b.wav\r\n", {"C:\\M\\a.mp3", "D:\\b.wav"}, {"a", "b"}},
        {"an empty line between", "C:\\a.mp3\r\n\r\nC:\\b.mp3\r\n", {"C:\\a.mp3", "", "C:\\b.mp3"}, {"a", "", "b"}},
        {"CR alone, no final separator", "C:\\a.mp3\rC:\\b.mp3", {"C:\\a.mp3", "C:\\b.mp3"}, {"a", "b"}},
        {"LF alone is part of the line", "C:\\a.mp3\nC:\\b.mp3\n", {"C:\\a.mp3\nC:\\b.mp3\n"}, {"b"}},
        {"not tested: no such file, another extension", "C:\\none.txt\r\nnothing\r\n", {"C:\\none.txt", "nothing"},
         {"none", "nothing"}},
        {"a NUL at a line's start ends the list", std::string("C:\\a.mp3\r\n\0C:\\b.mp3\r\n", 21), {"C:\\a.mp3"}, {"a"}},
        {"an empty file empties the playlist", "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        elements::fire(network->clearPlaylist());
        // Three old entries, more than most rows load, so any that were left over would show.
        fill({"C:\\Old\\x.mp3", "C:\\Old\\y.mp3", "C:\\Old\\z.mp3"});
        sim.addFile("C:\\Lists\\in.plsg", c.bytes);
        open("C:\\Lists\\in.plsg");
        EXPECT_EQ(entries(), c.entries);
        // An empty entry keeps an empty line, so the line numbers of the view and the playlist
        // stay in step.
        EXPECT_EQ(lines(), c.lines);
    }
}

// An open that fails must leave the entries as they were and the view in agreement with them,
// whether the path is missing, a folder, too large or empty.
TEST_F(PlaylistFiles, AnOpenThatCannotBeReadShowsTheOldPlaylistAgain) {
    sim.addFolder("C:\\Lists\\folder.plsg");
    sim.addFile("C:\\Lists\\huge.plsg", "C:\\huge.mp3\r\n");
    sim.addFile("C:\\Lists\\largest.plsg", "C:\\largest.mp3\r\n");
    // The limit is inclusive: a file of exactly kLargestPlaylistFile bytes is read, one byte more
    // is refused.
    const std::pair<const char*, std::uint64_t> sizes[] = {{"C:\\Lists\\huge.plsg", kLargestPlaylistFile + 1},
                                                           {"C:\\Lists\\largest.plsg", kLargestPlaylistFile}};
    // Only the reported size is changed, so the test needs no file of that length.
    for (const auto& [path, size] : sizes) sim.setReportedSize(path, size);

    fill({"C:\\Old\\x.mp3", "", "C:\\Old\\y.wav"});
    for (const char* path : {"C:\\Lists\\missing.plsg", "C:\\Lists\\folder.plsg", "C:\\Lists\\folder.plsg\\",
                             "C:\\Lists\\huge.plsg", ""}) {
        SCOPED_TRACE(path);
        // Goes past the dialog, which asks for an existing file and would not hand on most of
        // these paths.
        openChosen(path);
        EXPECT_EQ(entries(), (Lines{"C:\\Old\\x.mp3", "", "C:\\Old\\y.wav"}));
        EXPECT_EQ(lines(), (Lines{"x", "", "y"}));
    }
    open("C:\\Lists\\largest.plsg");
    EXPECT_EQ(entries(), Lines{"C:\\largest.mp3"}) << "a file of the largest size is read";
    EXPECT_TRUE(sim.messageBoxes().empty());
}

TEST_F(PlaylistFiles, SaveThenOpenGivesTheSameEntries) {
    // Holds what a round trip could lose: an empty entry, a repeated path, a space in a folder
    // name and a name in bytes above 7F.
    const Lines paths = {"C:\\Music\\One.mp3", "", "D:\\a b\\two.wav", "E:\\\xD0\xE0\xE4\xE8\xEE.wma", "C:\\Music\\One.mp3"};
    fill(paths);
    save("C:\\Lists\\round.plsg");
    elements::fire(network->clearPlaylist());
    // A different entry is put in before opening, so the result can only come from the file.
    fill({"C:\\other.mp3"});
    open("C:\\Lists\\round.plsg");
    EXPECT_EQ(entries(), paths);
    EXPECT_EQ(lines(), (Lines{"One", "", "two", "\xD0\xE0\xE4\xE8\xEE", "One"}));
}

}  // namespace
}  // namespace kestrune::playlist
