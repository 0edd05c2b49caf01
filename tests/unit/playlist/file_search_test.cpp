// The folder search: mask rules, walk order, skipped names and failures.
#include <gtest/gtest.h>

#include "elements/links.h"
#include "platform/sim/sim_platform.h"
#include "playlist/file_mask.h"
#include "playlist/file_search.h"
#include "sink.h"

namespace kestrune::playlist {
namespace {

using elements::TData;
using platform::FileAttributes;
using testing::Sink;

struct MaskCase {
    const char* mask;
    const char* name;
    bool matches;
};

TEST(FileMask, WildcardsAndCase) {
    const MaskCase cases[] = {
        {"*", "anything.at all", true},
        {"*", "", true},
        {"*.mp3", "Song.MP3", true},
        {"*.MP3", "song.mp3", true},
        {"*.mp3", "song.mp3.txt", false},
        {"?.wav", "a.wav", true},
        {"?.wav", "ab.wav", false},
        {"?.wav", ".wav", false},
        {"track##.wav", "track07.wav", true},
        {"track##.wav", "track7a.wav", false},
        {"*a*b", "xaxxab", true},
        {"*a*b", "xaxxa", false},
        {"a*", "a", true},
        {"*?", "", false},
        {"a.mp3", "A.Mp3", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(maskMatches(c.mask, c.name), c.matches) << "mask " << c.mask << " name " << c.name;
    }
}

class FolderSearch : public ::testing::Test {
protected:
    void SetUp() override {
        elements::setDeliveryEnabled(true);
        search.onSearch = found.link();
        search.onOtherFiles = others.link();
        search.onEndSearch = ends.link();
    }

    void start(const std::string& folder) {
        TData value(folder);
        search.doSearch(value, 0);
    }

    platform::sim::SimPlatform sim;
    THIFileSearch search{sim.files()};
    Sink found, others, ends;
};

TEST_F(FolderSearch, DepthFirstInListingOrderFoldersNotReported) {
    sim.addFile("C:\\Music\\a.mp3");
    sim.addFile("C:\\Music\\b.WMA");
    sim.addFolder("C:\\Music\\sub");
    sim.addFile("C:\\Music\\sub\\d.wav");
    sim.addFolder("C:\\Music\\sub\\deeper");
    sim.addFile("C:\\Music\\sub\\deeper\\e.mp3");
    sim.addFile("C:\\Music\\c.txt");
    sim.setListingOrder("C:\\Music", {"a.mp3", "b.WMA", "c.txt", "sub"});

    start("C:\\Music");
    EXPECT_EQ(found.texts(), (std::vector<std::string>{
                                 "C:\\Music\\a.mp3", "C:\\Music\\b.WMA", "C:\\Music\\c.txt",
                                 "C:\\Music\\sub\\d.wav", "C:\\Music\\sub\\deeper\\e.mp3"}));
    EXPECT_EQ(ends.values, std::vector<TData>{TData(5)});
}

TEST_F(FolderSearch, DotNamesSkippedHiddenAndSystemIncluded) {
    sim.addFile("C:\\M\\.intro.mp3");
    sim.addFolder("C:\\M\\.cache");
    sim.addFile("C:\\M\\.cache\\x.mp3");
    sim.addFile("C:\\M\\hidden.mp3", {}, FileAttributes{.hidden = true});
    sim.addFile("C:\\M\\system.wav", {}, FileAttributes{.system = true});
    sim.addFolder("C:\\M\\secret", FileAttributes{.directory = true, .hidden = true});
    sim.addFile("C:\\M\\secret\\y.mp3");

    start("C:\\M\\");
    EXPECT_EQ(found.texts(), (std::vector<std::string>{"C:\\M\\hidden.mp3", "C:\\M\\system.wav",
                                                       "C:\\M\\secret\\y.mp3"}));
}

TEST_F(FolderSearch, UnlistableFolderSkippedAndTheWalkGoesOn) {
    sim.addFile("C:\\M\\a.mp3");
    sim.addFolder("C:\\M\\locked");
    sim.addFile("C:\\M\\locked\\hidden-away.mp3");
    sim.addFile("C:\\M\\z.mp3");
    sim.setUnlistable("C:\\M\\locked");

    start("C:\\M");
    EXPECT_EQ(found.texts(), (std::vector<std::string>{"C:\\M\\a.mp3", "C:\\M\\z.mp3"}));
}

TEST_F(FolderSearch, MissingFolderFindsNothingAndEmptyFolderStringDoesNothing) {
    start("C:\\Nowhere\\At\\All");
    EXPECT_TRUE(found.values.empty());
    EXPECT_EQ(ends.values, std::vector<TData>{TData(0)});

    ends.values.clear();
    start("");
    EXPECT_TRUE(ends.values.empty());
}

TEST_F(FolderSearch, NamesKeepTheFileSystemCaseAndTheMaskSortsThem) {
    sim.addFile("C:\\M\\Loud.MP3");
    sim.addFile("C:\\M\\notes.txt");
    search.mask = "*.mp3";
    start("c:\\m");
    EXPECT_EQ(found.texts(), std::vector<std::string>{"c:\\m\\Loud.MP3"});
    EXPECT_EQ(others.texts(), std::vector<std::string>{"c:\\m\\notes.txt"});
}

TEST_F(FolderSearch, BareNamesWithoutFullPathAndNoDescentWithoutSubfolders) {
    sim.addFile("C:\\M\\a.mp3");
    sim.addFile("C:\\M\\sub\\b.mp3");
    search.fullPath = false;
    search.subDirs = false;
    start("C:\\M");
    EXPECT_EQ(found.texts(), std::vector<std::string>{"a.mp3"});
}

}  // namespace
}  // namespace kestrune::playlist
