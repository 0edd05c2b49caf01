// The folder search: mask rules, walk order, skipped names and failures.
#include <gtest/gtest.h>

#include "elements/links.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"
#include "playlist/file_mask.h"
#include "playlist/file_search.h"
#include "sink.h"

namespace kestrune::playlist {
namespace {

using elements::TData;
using platform::FileAttributes;
using testing::Sink;

// Checks wildcard matching on its own, then a whole folder walk over a simulated file system. The
// fixture wires the search's three events to sinks, so a test builds a tree, calls start() and
// reads back what arrived: matching paths in found, files the mask turns away in others, and the
// file count in ends. The tree and the search's settings have to be in place before start(), since
// the sinks are read as soon as it returns. The later tests cover folder links, where a walk could
// go round for ever, and very deep nesting.
struct MaskCase {
    const char* mask;
    const char* name;
    bool matches;
};

TEST(FileMask, WildcardsAndCase) {
    // '?' takes exactly one character: on ".wav" it would use up the dot and leave "wav" for a
    // mask that still wants ".wav". '#' takes one digit, so "track07" fits "track##" and "track7a"
    // fails at the 'a'. '*' may take nothing, yet "*?" still needs one character and so refuses
    // the empty name. In "xaxxab" the second '*' has to run past the later 'a' to reach the final
    // 'b'.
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
        // Delivery is a switch outside the fixture's objects, so it is set here rather than relied
        // on from an earlier test.
        elements::setDeliveryEnabled(true);
        search.onSearch = found.link();
        search.onOtherFiles = others.link();
        search.onEndSearch = ends.link();
    }

    void start(const std::string& folder) {
        TData value(folder);
        search.doSearch(value, 0);
    }

    platform::sim::SimPlatform sim{resources::embeddedResources()};
    // Declared after sim because it is built from sim's files service; members are constructed in
    // this order.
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
    // Puts c.txt ahead of sub although it was added last, so the expected order follows the
    // listing and not the order of the calls above.
    sim.setListingOrder("C:\\Music", {"a.mp3", "b.WMA", "c.txt", "sub"});

    start("C:\\Music");
    EXPECT_EQ(found.texts(), (std::vector<std::string>{
                                 "C:\\Music\\a.mp3", "C:\\Music\\b.WMA", "C:\\Music\\c.txt",
                                 "C:\\Music\\sub\\d.wav", "C:\\Music\\sub\\deeper\\e.mp3"}));
    // Five files are counted; the folders sub and deeper add nothing to the number.
    EXPECT_EQ(ends.values, std::vector<TData>{TData(5)});
}

TEST_F(FolderSearch, DotNamesSkippedHiddenAndSystemIncluded) {
    sim.addFile("C:\\M\\.intro.mp3");
    // x.mp3 inside has an ordinary name, so its absence from the results shows that a folder
    // starting with a dot is not entered at all.
    sim.addFolder("C:\\M\\.cache");
    sim.addFile("C:\\M\\.cache\\x.mp3");
    sim.addFile("C:\\M\\hidden.mp3", {}, FileAttributes{.hidden = true});
    sim.addFile("C:\\M\\system.wav", {}, FileAttributes{.system = true});
    sim.addFolder("C:\\M\\secret", FileAttributes{.directory = true, .hidden = true});
    sim.addFile("C:\\M\\secret\\y.mp3");

    // The trailing backslash must not be doubled: results read "C:\M\hidden.mp3", the same form as
    // for a folder given without it.
    start("C:\\M\\");
    EXPECT_EQ(found.texts(), (std::vector<std::string>{"C:\\M\\hidden.mp3", "C:\\M\\system.wav",
                                                       "C:\\M\\secret\\y.mp3"}));
}

TEST_F(FolderSearch, UnlistableFolderSkippedAndTheWalkGoesOn) {
    sim.addFile("C:\\M\\a.mp3");
    sim.addFolder("C:\\M\\locked");
    sim.addFile("C:\\M\\locked\\hidden-away.mp3");
    sim.addFile("C:\\M\\z.mp3");
    // The folder still exists and holds a file, but listing it fails; z.mp3 must be reported all
    // the same.
    sim.setUnlistable("C:\\M\\locked");

    start("C:\\M");
    EXPECT_EQ(found.texts(), (std::vector<std::string>{"C:\\M\\a.mp3", "C:\\M\\z.mp3"}));
}

TEST_F(FolderSearch, MissingFolderFindsNothingAndEmptyFolderStringDoesNothing) {
    start("C:\\Nowhere\\At\\All");
    EXPECT_TRUE(found.values.empty());
    // A folder that cannot be found still ends the search, with a count of 0. The empty string
    // below raises no end event at all.
    EXPECT_EQ(ends.values, std::vector<TData>{TData(0)});

    // Without this the 0 from the first search would still be in the sink and hide what the second
    // one does.
    ends.values.clear();
    start("");
    EXPECT_TRUE(ends.values.empty());
}

TEST_F(FolderSearch, NamesKeepTheFileSystemCaseAndTheMaskSortsThem) {
    sim.addFile("C:\\M\\Loud.MP3");
    sim.addFile("C:\\M\\notes.txt");
    search.mask = "*.mp3";
    // The folder part of each result keeps the caller's spelling, "c:\m", while the file name
    // keeps the case in the file system, "Loud.MP3". The lower-case mask still matches it.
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

using Paths = std::vector<std::string>;

// Each case is a tree with links and the paths the walk reports, in order: a link to a folder on
// the current path is not entered, every other link is walked like the folder it leads to.
TEST_F(FolderSearch, FolderLinksAreWalkedUnlessTheyLeadBackOntoTheCurrentPath) {
    struct Link { const char* path; const char* target; };
    struct Case {
        const char* name;
        std::vector<const char*> files;
        std::vector<Link> links;
        Paths found;
    };
    // In the sibling case the walk enters A, then toB, because B is not on the path M, A. Inside
    // it, toA leads to A, which is on the path, so it is skipped. Later B is walked in its own
    // right and the same happens the other way round, so each track is reported twice under
    // different paths.
    const Case cases[] = {
        {"a link to its own folder", {"C:\\M\\a.mp3", "C:\\M\\b.mp3"}, {{"C:\\M\\loop", "C:\\M"}},
         {"C:\\M\\a.mp3", "C:\\M\\b.mp3"}},
        {"two links to their own folder", {"C:\\M\\a.mp3"}, {{"C:\\M\\l1", "C:\\M"}, {"C:\\M\\l2", "C:\\M\\"}},
         {"C:\\M\\a.mp3"}},
        {"a link to the folder two levels up", {"C:\\M\\a.mp3", "C:\\M\\s\\t\\b.mp3"},
         {{"C:\\M\\s\\t\\up", "C:\\M"}},
         {"C:\\M\\a.mp3", "C:\\M\\s\\t\\b.mp3"}},
        {"a pair of links between two sibling folders",
         {"C:\\M\\A\\a.mp3", "C:\\M\\B\\b.mp3"}, {{"C:\\M\\A\\toB", "C:\\M\\B"}, {"C:\\M\\B\\toA", "C:\\M\\A"}},
         {"C:\\M\\A\\a.mp3", "C:\\M\\A\\toB\\b.mp3", "C:\\M\\B\\b.mp3", "C:\\M\\B\\toA\\a.mp3"}},
        {"a link to a folder beside the path is walked, and the folder again",
         {"C:\\M\\a\\x.mp3", "C:\\M\\b\\y.mp3"}, {{"C:\\M\\a\\also", "C:\\M\\b"}},
         {"C:\\M\\a\\x.mp3", "C:\\M\\a\\also\\y.mp3", "C:\\M\\b\\y.mp3"}},
        {"a link out of the dropped tree, into a tree that links back",
         {"C:\\M\\a.mp3", "D:\\Far\\f.mp3"}, {{"C:\\M\\far", "D:\\Far"}, {"D:\\Far\\home", "C:\\M"}},
         {"C:\\M\\a.mp3", "C:\\M\\far\\f.mp3"}},
        {"a link that leads nowhere", {"C:\\M\\a.mp3"}, {{"C:\\M\\gone", "C:\\Gone"}}, {"C:\\M\\a.mp3"}},
    };
    for (const auto& c : cases) {
        // Each case gets its own file system and search, so the links of one tree cannot reach
        // into the next.
        platform::sim::SimPlatform tree{resources::embeddedResources()};
        THIFileSearch walk{tree.files()};
        Sink reported;
        walk.onSearch = reported.link();
        for (const char* file : c.files) tree.addFile(file);
        for (const auto& link : c.links) tree.addFolderLink(link.path, link.target);
        TData folder(std::string("C:\\M"));
        walk.doSearch(folder, 0);
        EXPECT_EQ(reported.texts(), c.found) << c.name;
    }
}

TEST_F(FolderSearch, DropOnTheLinkItselfStopsWhereItLeadsBack) {
    sim.addFile("C:\\M\\a.mp3");
    sim.addFolderLink("C:\\M\\loop", "C:\\M");
    start("C:\\M\\loop");
    // The starting link is entered once, which gives loop\a.mp3. The loop found inside it leads to
    // the folder already being walked, so no loop\loop path appears.
    EXPECT_EQ(found.texts(), (Paths{"C:\\M\\loop\\a.mp3"}));
}

TEST_F(FolderSearch, ReportedFoldersStillNamedWhenTheirLinkIsNotEntered) {
    sim.addFile("C:\\M\\a.mp3");
    sim.addFolderLink("C:\\M\\loop", "C:\\M");
    search.reportFolders = true;
    start("C:\\M");
    // The link is named once, like a folder, but nothing below it follows.
    EXPECT_EQ(found.texts(), (Paths{"C:\\M\\a.mp3", "C:\\M\\loop"}));
}

// Far deeper than a thread's stack could recurse, and the walk still reaches the bottom; the
// track beside the first folder comes after the whole chain, as depth first gives it.
TEST_F(FolderSearch, TenThousandLevelsWalkedToTheBottom) {
    constexpr int depth = 10000;
    std::string bottom = "C:\\Deep";
    // Each level adds two characters to the seven of "C:\Deep", so the folder path ends up 20007
    // characters long.
    for (int i = 0; i < depth; ++i) bottom += "\\a";
    sim.addFile(bottom + "\\t.mp3");
    sim.addFile("C:\\Deep\\z.mp3");
    // With a listed first, z.mp3 has to wait until all the levels below a are finished.
    sim.setListingOrder("C:\\Deep", {"a", "z.mp3"});
    start("C:\\Deep");
    EXPECT_EQ(found.texts(), (Paths{bottom + "\\t.mp3", "C:\\Deep\\z.mp3"}));
    EXPECT_EQ(ends.values, std::vector<TData>{TData(2)});
}

}  // namespace
}  // namespace kestrune::playlist
