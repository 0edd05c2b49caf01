// Other players' playlists in the network: dropped, given from outside and opened through the
// dialog, their entries tested as dropped items are.
#include <gtest/gtest.h>

#include "platform/cp1251.h"
#include "playlist_fixture.h"

namespace kestrune::playlist {
namespace {

using elements::TData;
using testing::Lines;

class ForeignPlaylists : public testing::Playlist {
protected:
    // The album holds two tracks with a picture between them, so a scan of the folder must give
    // 1.wav and 2.wma and pass over cover.jpg. The file notes.txt exists too but is no track, so
    // being there is not enough to get in.
    void SetUp() override {
        Playlist::SetUp();
        sim.addFile("C:\\Music\\a.mp3");
        sim.addFile("C:\\Music\\Album\\1.wav");
        sim.addFile("C:\\Music\\Album\\cover.jpg");
        sim.addFile("C:\\Music\\Album\\2.wma");
        sim.addFile("C:\\Music\\notes.txt");
    }
    // The dialog takes the answer queued before it, and the playlist is loaded by the time
    // doExecute returns.
    void open(const std::string& path) {
        sim.queueFileDialogAnswer(path);
        TData none;
        network->playlistOpenDialog().doExecute(none, 0);
    }
    // Adds to what the list already holds, so callers that need a known start clear it first.
    void fill(const Lines& paths) {
        for (const auto& path : paths) append(path);
    }
    TData selected() {
        TData out;
        network->listView().getIndex(out, 0);
        return out;
    }
};

// Entries with a track extension are kept without asking the file system (the missing one
// stays); others take the drop road: a folder scanned, another file tested and refused.
const std::string kMixed =
    "#EXTM3U\r\n#EXTINF:-1,A\r\nC:/Music/a.mp3\r\nmissing.mp3\r\n..\\Music\\Album\r\n..\\Music\\notes.txt\r\n"
    "nowhere\r\nhttp://radio/x.mp3\r\nb.wma\r\n";
// Relative names are resolved against the playlist's own folder, C:\Lists, and forward slashes
// become backslashes. The album's folder turns into its two tracks, while the text file, the
// unknown name and the web address drop out, the last in spite of its .mp3 ending.
const Lines kMixedEntries = {"C:\\Music\\a.mp3", "C:\\Lists\\missing.mp3", "C:\\Music\\Album\\1.wav",
                             "C:\\Music\\Album\\2.wma", "C:\\Lists\\b.wma"};

TEST_F(ForeignPlaylists, EachFormatDroppedJoinsItsTestedEntriesWhereItStands) {
    // The extensions vary in case, and the second file opens with a UTF-8 byte order mark. The
    // third skips File3 and File8 and gives a count of 3 for seven entries; neither the gaps nor
    // the count may cost an entry.
    const std::pair<const char*, std::string> files[] = {
        {"C:\\Lists\\mixed.m3u", kMixed},
        {"C:\\Lists\\MIXED.M3U8", "\xEF\xBB\xBF" + kMixed},
        {"C:\\Lists\\mixed.Pls",
         "[Playlist]\r\nFile1=C:/Music/a.mp3\r\nFile2=missing.mp3\r\nFile4=..\\Music\\Album\r\nFile5=..\\Music\\notes.txt\r\n"
         "File6=nowhere\r\nFile7=http://radio/x.mp3\r\nFile9=b.wma\r\nNumberOfEntries=3\r\n"},
    };
    for (const auto& [path, bytes] : files) {
        SCOPED_TRACE(path);
        elements::fire(network->clearPlaylist());
        sim.addFile(path, bytes);
        append("C:\\kept.mp3");
        // The playlist is dropped between two copies of one track, so its five entries must land
        // between them, and the repeated track is kept each time.
        ASSERT_TRUE(drop({"C:\\Music\\a.mp3", path, "C:\\Music\\a.mp3"}));
        Lines want = {"C:\\kept.mp3", "C:\\Music\\a.mp3"};
        want.insert(want.end(), kMixedEntries.begin(), kMixedEntries.end());
        want.push_back("C:\\Music\\a.mp3");
        EXPECT_EQ(entries(), want);
        EXPECT_EQ(lines(), (Lines{"kept", "a", "a", "missing", "1", "2", "b", "a"}));
    }
}

TEST_F(ForeignPlaylists, PlaylistsNamingThemselvesOrEachOtherAreReadOnceEach) {
    sim.addFile("C:\\Lists\\self.m3u", "a.mp3\r\nself.m3u\r\nSELF.M3U\r\n.\\self.m3u\r\nb.mp3\r\n");
    sim.addFile("C:\\Lists\\one.m3u8", "1.mp3\r\nTwo.PLS\r\n3.mp3\r\n");
    // Dropping one.m3u8 leads here after 1.mp3. From here 2.mp3 is added, the way back to one.m3u8
    // is skipped as already read, and self.m3u gives a.mp3 and b.mp3. Then old.plsg gives its two
    // lines as they stand, and reading returns to one.m3u8 for 3.mp3.
    sim.addFile("C:\\Lists\\two.pls", "[playlist]\r\nFile1=2.mp3\r\nFile2=one.m3u8\r\nFile3=self.m3u\r\nFile4=old.plsg\r\n");
    sim.addFile("C:\\Lists\\old.plsg", "untested.txt\r\none.m3u8\r\n");
    ASSERT_TRUE(drop({"C:\\Lists\\self.m3u"}));
    EXPECT_EQ(entries(), (Lines{"C:\\Lists\\a.mp3", "C:\\Lists\\b.mp3"}));

    elements::fire(network->clearPlaylist());
    ASSERT_TRUE(drop({"C:\\Lists\\one.m3u8"}));
    // A ".plsg" among them joins its lines untested, as a dropped one does.
    EXPECT_EQ(entries(), (Lines{"C:\\Lists\\1.mp3", "C:\\Lists\\2.mp3", "C:\\Lists\\a.mp3", "C:\\Lists\\b.mp3",
                                "untested.txt", "one.m3u8", "C:\\Lists\\3.mp3"}));

    // Each drop is a read of its own: the same playlist dropped twice joins twice.
    elements::fire(network->clearPlaylist());
    ASSERT_TRUE(drop({"C:\\Lists\\self.m3u", "C:\\Lists\\self.m3u"}));
    EXPECT_EQ(entries().size(), 4u);
}

TEST_F(ForeignPlaylists, GivenFromOutsideTheFirstEntryAddedIsSelected) {
    // File2 stands before File1, yet entries go in by number, so a.mp3 comes first. Its path has a
    // root but no drive and takes the playlist's, C:.
    sim.addFile("C:\\Lists\\out.pls", "[playlist]\r\nFile2=..\\Music\\Album\r\nFile1=/Music/a.mp3\r\n");
    fill({"C:\\before.mp3"});
    network->openPaths({"C:\\Lists\\out.pls"});
    EXPECT_EQ(entries(), (Lines{"C:\\before.mp3", "C:\\Music\\a.mp3", "C:\\Music\\Album\\1.wav", "C:\\Music\\Album\\2.wma"}));
    // Index 0 is the entry that was there before, so the first one added is at 1.
    EXPECT_EQ(selected(), TData(1));
}

TEST_F(ForeignPlaylists, OpenedThroughTheDialogOneReplacesTheList) {
    for (const char* path : {"C:\\Lists\\in.m3u", "C:\\Lists\\in.M3U8", "C:\\Lists\\in.pls"}) {
        SCOPED_TRACE(path);
        // The comparison minds case, which is enough here because the one .pls path in the list is
        // in lower case.
        const bool pls = std::string_view(path).ends_with("pls");
        // Lines end in a bare \n here, where the other tests use \r\n. The last entry, gone.wav,
        // does not exist and stays on the strength of its extension.
        sim.addFile(path, pls ? "[playlist]\nFile1=C:\\Music\\a.mp3\nFile2=..\\Music\\Album\nFile3=gone.wav\n"
                              : "C:\\Music\\a.mp3\n..\\Music\\Album\ngone.wav\n");
        elements::fire(network->clearPlaylist());
        fill({"C:\\Old\\x.mp3", "C:\\Old\\y.mp3"});
        open(path);
        EXPECT_EQ(entries(), (Lines{"C:\\Music\\a.mp3", "C:\\Music\\Album\\1.wav", "C:\\Music\\Album\\2.wma", "C:\\Lists\\gone.wav"}));
        EXPECT_EQ(lines(), (Lines{"a", "1", "2", "gone"}));
    }
    // One that cannot be read leaves the list as it was, lines and all.
    sim.addFolder("C:\\Lists\\folder.m3u");
    sim.addFile("C:\\Lists\\huge.pls", "[playlist]\nFile1=a.mp3\n");
    // The sim reports a size one byte over the limit without the test having to build a file that
    // large.
    sim.setReportedSize("C:\\Lists\\huge.pls", kLargestPlaylistFile + 1);
    for (const char* path : {"C:\\Lists\\missing.m3u8", "C:\\Lists\\folder.m3u", "C:\\Lists\\huge.pls"}) {
        SCOPED_TRACE(path);
        // The path goes straight to the handler behind the dialog, so no dialog opens. The four
        // entries expected below are those left by the last round of the loop above.
        elements::fire(network->playlistOpenDialog().onExecute, TData(std::string(path)));
        EXPECT_EQ(entries().size(), 4u);
        EXPECT_EQ(lines(), (Lines{"a", "1", "2", "gone"}));
    }
    // One that can be read but keeps no entry empties the list.
    sim.addFile("C:\\Lists\\none.m3u", "#EXTM3U\r\nhttp://x/y.mp3\r\n");
    open("C:\\Lists\\none.m3u");
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(lines().empty());
}

TEST_F(ForeignPlaylists, SavedAsEachTypeTheListOpensAgainWithTheSameLines) {
    sim.addFile("C:\\Lists\\Sub\\b.wav");
    // One path for each way of writing it: a.mp3 lies outside the playlist's folder and is saved
    // in full, b.wav lies below it and is saved as Sub\b.wav. The third sits beside the list and
    // gets a leading ".\", without which an M3U reader would take its "#" for a comment.
    const Lines paths = {"C:\\Music\\a.mp3", "C:\\Lists\\Sub\\b.wav", "C:\\Lists\\#1 Песня.wma"};
    const std::pair<const char*, std::string> saves[] = {
        {"C:\\Lists\\list.m3u8", "#EXTM3U\r\n#EXTINF:-1,a\r\nC:\\Music\\a.mp3\r\n#EXTINF:-1,b\r\nSub\\b.wav\r\n"
                                 "#EXTINF:-1,#1 Песня\r\n.\\#1 Песня.wma\r\n"},
        {"C:\\Lists\\list.M3U", "#EXTM3U\r\n#EXTINF:-1,a\r\nC:\\Music\\a.mp3\r\n#EXTINF:-1,b\r\nSub\\b.wav\r\n"
                                "#EXTINF:-1,#1 \xCF\xE5\xF1\xED\xFF\r\n.\\#1 \xCF\xE5\xF1\xED\xFF.wma\r\n"},
        {"C:\\Lists\\list.pls", "[playlist]\r\nFile1=C:\\Music\\a.mp3\r\nTitle1=a\r\nLength1=-1\r\nFile2=Sub\\b.wav\r\n"
                                "Title2=b\r\nLength2=-1\r\nFile3=.\\#1 \xCF\xE5\xF1\xED\xFF.wma\r\nTitle3=#1 \xCF\xE5\xF1\xED\xFF\r\n"
                                "Length3=-1\r\nNumberOfEntries=3\r\nVersion=2\r\n"},
    };
    // The .m3u and .pls files are written in the system's legacy code page, so it is set to one
    // that has the Cyrillic letters; the .m3u8 is UTF-8 whatever the setting.
    sim.setLegacyCodePage(1251);
    for (const auto& [path, bytes] : saves) {
        SCOPED_TRACE(path);
        elements::fire(network->clearPlaylist());
        fill(paths);
        sim.queueFileDialogAnswer(std::string(path));
        TData none;
        network->saveDialog().doExecute(none, 0);
        EXPECT_EQ(sim.fileBytes(path), bytes);
        // The list is emptied and given a stranger before opening, so the paths found afterwards
        // can only have come from the saved file.
        elements::fire(network->clearPlaylist());
        fill({"C:\\other.mp3"});
        open(path);
        EXPECT_EQ(entries(), paths);
        EXPECT_EQ(lines(), (Lines{"a", "b", "#1 Песня"}));
    }
}

TEST_F(ForeignPlaylists, AHundredThousandEntriesOpenInOnePass) {
    std::string bytes = "#EXTM3U\r\n";
    Lines want;
    for (int i = 0; i < 100000; ++i) {
        bytes += "#EXTINF:-1,t\r\nsub/" + std::to_string(i) + ".mp3\r\n";
        want.push_back("C:\\Lists\\sub\\" + std::to_string(i) + ".mp3");
    }
    sim.addFile("C:\\Lists\\big.m3u8", bytes);
    fill({"C:\\Old\\x.mp3"});
    // Taken after the fill, so the append made there is not counted in the difference.
    const auto before = network->generation();
    open("C:\\Lists\\big.m3u8");
    EXPECT_EQ(entries(), want);
    ASSERT_EQ(lines().size(), want.size());
    EXPECT_EQ(lines().back(), "99999");
    // One load of the path list, the lines rebuilt from it once: no entry is appended alone.
    EXPECT_EQ(network->generation() - before, 1u);
}

TEST_F(ForeignPlaylists, OpenedTheEntriesAfterTheLeadingTracksKeepTheirPlaceAndNoListIsReadTwice) {
    // The opened playlist counts as read from the start, so both mentions of itself are skipped,
    // and so is the one inside other.pls. The folder stands between two tracks and its files must
    // stay there, ahead of b.mp3.
    sim.addFile("C:\\Lists\\self.m3u", "a.mp3\r\nself.m3u\r\n..\\Music\\Album\r\nSELF.M3U\r\nb.mp3\r\nother.pls\r\n");
    sim.addFile("C:\\Lists\\other.pls", "[playlist]\r\nFile1=o.mp3\r\nFile2=self.m3u\r\n");
    fill({"C:\\Old\\x.mp3"});
    open("C:\\Lists\\self.m3u");
    EXPECT_EQ(entries(), (Lines{"C:\\Lists\\a.mp3", "C:\\Music\\Album\\1.wav", "C:\\Music\\Album\\2.wma",
                                "C:\\Lists\\b.mp3", "C:\\Lists\\o.mp3"}));
    EXPECT_EQ(lines(), (Lines{"a", "1", "2", "b", "o"}));
}

}  // namespace
}  // namespace kestrune::playlist
