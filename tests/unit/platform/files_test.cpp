/*
 * Sets up simulated drives through the platform or a bare SimFiles, then checks what lookups,
 * listings, reads and writes make of them. The fixture's tests put files, folders, links and
 * faults in place through sim and ask about them through fs, which works on the same disk. Names
 * come back as they were created and match without regard to case. The two tests about interrupted
 * writes build a new SimFiles for each case, so that a kill or a leftover copy stays within it.
 * They lean on endsItsLine to tell a whole copy from a cut one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_files.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"

namespace kestrune::platform::sim {
namespace {

using Names = std::vector<std::string>;

// Each test gets a platform of its own, so no file or fault carries over. The reference fs is
// bound from sim, so sim has to be declared first.
struct Files : ::testing::Test {
    SimPlatform sim{resources::embeddedResources()};
    FileSystem& fs = sim.files();

    // Collects the names in the order they are reported. An empty result alone doesn't tell a
    // listing that failed from one without matches, so started, when given, receives whether the
    // listing could begin.
    Names list(const std::string& pattern, bool* started = nullptr) {
        Names names;
        bool ok = fs.listFolder(pattern, [&](const FolderEntry& e) { names.push_back(e.name); });
        if (started) *started = ok;
        return names;
    }
};

// Adding the file also makes its parents: C:\Music and the root of C: are found below though
// neither was added.
TEST_F(Files, PathsFollowWindowsRules) {
    sim.addFile("C:\\Music\\Song.MP3", "abc");
    sim.addFolder("D:\\Empty");
    struct Case { const char* path; bool found; bool directory; };
    // The path through x is found though no folder x exists: "." and "x\.." are taken out of the
    // path before anything is looked up.
    const Case cases[] = {
        {"C:\\Music\\Song.MP3", true, false},
        {"c:\\music\\song.mp3", true, false},          // case does not matter
        {"C:/Music/Song.MP3", true, false},            // either separator
        {"C:\\Music\\.\\x\\..\\Song.MP3", true, false},
        {"C:\\Music\\Song.MP3\\", false, false},       // a file has no trailing separator
        {"C:\\Music", true, true},
        {"C:\\Music\\", true, true},
        {"C:\\", true, true},
        {"d:\\EMPTY", true, true},
        {"C:\\Music\\Song.mp", false, false},
        {"E:\\Music\\Song.MP3", false, false},          // no such drive
        {"", false, false},
    };
    for (const auto& c : cases) {
        auto a = fs.attributes(c.path);
        EXPECT_EQ(a.has_value(), c.found) << c.path;
        // Paths that are not found have no attributes to compare.
        if (a) {
            EXPECT_EQ(a->directory, c.directory) << c.path;
        }
    }
    EXPECT_EQ(fs.readFile("c:\\MUSIC\\song.mp3"), "abc");
    EXPECT_EQ(fs.readFile("C:\\Music"), std::nullopt);
    // Names keep the case they were created with.
    EXPECT_EQ(list("C:\\MUSIC\\*.*"), (Names{".", "..", "Song.MP3"}));
}

// Entries come in the order they were added, not by name, with the dots first: b.mp3 stands before
// a.wav.
TEST_F(Files, ListingOrderDotsMasksAndAttributes) {
    sim.addFile("C:\\M\\b.mp3");
    sim.addFolder("C:\\M\\Sub", {.hidden = true});
    sim.addFile("C:\\M\\a.wav", "", {.system = true, .readOnly = true});
    sim.addFile("C:\\M\\noext");
    sim.addFile("C:\\top.mp3");

    // As on Windows, "*.*" takes names without a dot as well, so noext is listed just as it is for
    // "*".
    EXPECT_EQ(list("C:\\M\\*.*"), (Names{".", "..", "b.mp3", "Sub", "a.wav", "noext"}));
    EXPECT_EQ(list("C:\\M\\*"), (Names{".", "..", "b.mp3", "Sub", "a.wav", "noext"}));
    EXPECT_EQ(list("C:\\M\\*.MP3"), (Names{"b.mp3"}));
    EXPECT_EQ(list("C:\\M\\?.wav"), (Names{"a.wav"}));
    EXPECT_EQ(list("C:\\*.*"), (Names{"M", "top.mp3"}));   // a drive's root has no dots

    // The names given come first, in that order and matched without case. Those left out follow in
    // the order they were added, here b.mp3 and then Sub.
    sim.setListingOrder("C:\\M", {"NOEXT", "a.wav"});
    EXPECT_EQ(list("C:\\M\\*.*"), (Names{".", "..", "noext", "a.wav", "b.mp3", "Sub"}));

    std::vector<FolderEntry> entries;
    fs.listFolder("C:\\M\\*.*", [&](const FolderEntry& e) { entries.push_back(e); });
    // The checks below index up to entry 5, so a shorter list has to end the test here. With the
    // order just set, entry 2 is noext, 3 is a.wav, 4 is b.mp3 and 5 is Sub.
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_TRUE(entries[0].attributes.directory);   // "."
    EXPECT_TRUE(entries[1].attributes.directory);   // ".."
    EXPECT_TRUE(entries[3].attributes.system && entries[3].attributes.readOnly);
    EXPECT_TRUE(entries[5].attributes.directory && entries[5].attributes.hidden);
    EXPECT_FALSE(entries[2].attributes.directory);
}

TEST_F(Files, ListingsStayOpenSideBySide) {
    sim.addFile("C:\\R\\1.mp3");
    sim.addFile("C:\\R\\S\\2.mp3");
    sim.addFile("C:\\R\\3.mp3");
    // Each search keeps its own place, as a walk into subfolders needs: the inner one is opened,
    // read to its end and closed while the outer one is halfway.
    auto outer = fs.openSearch("C:\\R\\*.*");
    auto inner = fs.openSearch("C:\\R\\S\\*.*");
    ASSERT_TRUE(outer && inner);
    Names seen;
    FolderEntry e;
    // The count is tested before next is called, so the fourth entry is not taken and lost between
    // the two loops.
    for (int i = 0; i < 3 && outer->next(e); ++i) seen.push_back(e.name);   // ".", "..", "1.mp3"
    while (inner->next(e)) seen.push_back("S\\" + e.name);
    inner.reset();
    while (outer->next(e)) seen.push_back(e.name);
    EXPECT_EQ(seen, (Names{".", "..", "1.mp3", "S\\.", "S\\..", "S\\2.mp3", "S", "3.mp3"}));
    // A search that has come to its end stays there when asked again.
    EXPECT_FALSE(outer->next(e));
}

TEST_F(Files, NamesAreUtf8AndFoundWithoutRegardToCase) {
    sim.addFile("C:\\Папка\\Ёлка.mp3", "tree");
    sim.addFile("C:\\Ωμέγα\\Ça.wav", "ca");
    sim.addFile("C:\\目录\\中文歌.mp3", "cjk");
    struct Case { const char* path; const char* bytes; };
    const Case cases[] = {
        {"C:\\папка\\ёлка.MP3", "tree"},
        {"C:\\ПАПКА\\ЁЛКА.mp3", "tree"},
        {"C:\\ΩΜΈΓΑ\\ça.wav", "ca"},
        {"C:\\目录\\中文歌.mp3", "cjk"},
    };
    for (const auto& c : cases) EXPECT_EQ(fs.readFile(c.path), c.bytes) << c.path;
    // Code page 1251's bytes are no letters here: the folded form of a lead byte is another
    // character's, so they must not meet ("\xE4" is the lead of the first CJK character).
    EXPECT_EQ(fs.readFile("C:\\\xC4\xB8\xAE\xE5\xBD\x95\\中文歌.mp3"), std::nullopt);
    EXPECT_EQ(fs.readFile("C:\\Папка\\\xC5\xEB\xEA\xE0.mp3"), std::nullopt);
    EXPECT_EQ(list("C:\\ПАПКА\\ё*"), (Names{"Ёлка.mp3"}));
    // A '?' stands for one character, not one byte: two of them cover 中文, which is six bytes in
    // UTF-8.
    EXPECT_EQ(list("C:\\目录\\??歌.*"), (Names{"中文歌.mp3"}));
}

TEST_F(Files, FolderLinksListAsTheirTargetAndShareItsIdentity) {
    sim.addFile("C:\\Music\\a.mp3");
    sim.addFolder("D:\\Other");
    sim.addFolderLink("C:\\Music\\loop", "C:\\Music");
    sim.addFolderLink("C:\\Music\\there", "D:\\Other");
    sim.addFolderLink("C:\\Music\\nowhere", "C:\\Gone");
    sim.addFolderLink("C:\\Music\\self", "C:\\Music\\self");

    // Each loop in the path leads back to C:\Music, so the listing is that folder's own, links
    // included.
    EXPECT_EQ(list("C:\\Music\\loop\\loop\\*.*"), (Names{".", "..", "a.mp3", "loop", "there", "nowhere", "self"}));
    std::vector<FolderEntry> entries;
    fs.listFolder("C:\\Music\\*.*", [&](const FolderEntry& e) { entries.push_back(e); });
    ASSERT_EQ(entries.size(), 7u);
    // Entries 3 to 6 are the four links. The one without a target and the one that points at
    // itself are listed as folders too, since a listing doesn't follow them.
    for (std::size_t i = 3; i < 7; ++i) {
        EXPECT_TRUE(entries[i].attributes.directory && entries[i].attributes.link) << entries[i].name;
    }
    EXPECT_FALSE(entries[2].attributes.link);

    // A link's own attributes carry the mark; through a trailing separator they are the folder's.
    EXPECT_TRUE(fs.attributes("C:\\Music\\loop")->link);
    EXPECT_FALSE(fs.attributes("C:\\Music\\loop\\")->link);
    EXPECT_EQ(fs.readFile("C:\\Music\\loop\\loop\\A.MP3"), "");

    // An identity belongs to the folder reached, not to the path, so case, a trailing separator
    // and links on the way make no difference. This lets a walk notice that it is back in a folder
    // it has already seen.
    const auto music = fs.identity("C:\\Music");
    ASSERT_TRUE(music);
    EXPECT_EQ(fs.identity("c:\\music\\"), music);
    EXPECT_EQ(fs.identity("C:\\Music\\loop"), music);
    EXPECT_EQ(fs.identity("C:\\Music\\loop\\loop\\"), music);
    EXPECT_EQ(fs.identity("C:\\Music\\there"), fs.identity("D:\\Other"));
    EXPECT_NE(fs.identity("D:\\Other"), music);
    EXPECT_NE(fs.identity("C:\\Music\\a.mp3"), music);
    EXPECT_NE(fs.identity("C:\\Music\\a.mp3"), fs.identity("D:\\Other"));
    EXPECT_NE(fs.identity("C:\\")->volumeSerial, fs.identity("D:\\")->volumeSerial);
    // Following self must come to an end with no result instead of going round for ever. A missing
    // target and a missing folder give the same answer.
    for (const char* nothing : {"C:\\Music\\nowhere", "C:\\Music\\self", "C:\\Gone"}) {
        EXPECT_FALSE(fs.identity(nothing)) << nothing;
        EXPECT_FALSE(fs.openSearch(std::string(nothing) + "\\*.*")) << nothing;
    }

    // A link goes away by itself; its target stays.
    sim.remove("C:\\Music\\loop");
    EXPECT_FALSE(fs.attributes("C:\\Music\\loop"));
    EXPECT_TRUE(fs.attributes("C:\\Music\\a.mp3"));
}

TEST_F(Files, ListingFaults) {
    sim.addFolder("C:\\Locked");
    sim.addFile("C:\\Locked\\a.mp3");
    sim.addFolder("F:\\");
    bool started = true;
    sim.setUnlistable("C:\\Locked");
    for (const char* pattern : {"C:\\Locked\\*.*", "C:\\Missing\\*.*", "F:\\*.*", "C:\\Locked\\"}) {
        EXPECT_TRUE(list(pattern, &started).empty()) << pattern;
        EXPECT_FALSE(started) << pattern;
    }
    // The file added earlier shows up again, so the fault had only barred the listing.
    sim.setUnlistable("C:\\Locked", false);
    EXPECT_EQ(list("C:\\Locked\\*.*", &started), (Names{".", "..", "a.mp3"}));
    EXPECT_TRUE(started);
}

TEST_F(Files, WritingCreatesReplacesAndFails) {
    sim.addFolder("C:\\Lists");
    EXPECT_EQ(fs.writeFile("C:\\Lists\\new.plsg", "one\r\n"), WriteResult::Written);
    EXPECT_EQ(sim.fileBytes("c:\\lists\\NEW.plsg"), "one\r\n");
    // Five bytes are replaced by one, and nothing of the old content may remain behind it. The
    // file also keeps the name new.plsg, whatever case the write used.
    EXPECT_EQ(fs.writeFile("C:\\Lists\\NEW.plsg", "x"), WriteResult::Written);   // cut after the bytes
    EXPECT_EQ(sim.fileBytes("C:\\Lists\\new.plsg"), "x");
    EXPECT_EQ(fs.attributes("C:\\Lists\\new.plsg")->directory, false);

    sim.addFile("C:\\Lists\\held.plsg", "old");
    sim.setHeldOpen("C:\\Lists\\held.plsg");
    sim.addFile("C:\\Lists\\ro.plsg", "old", {.readOnly = true});
    sim.addFile("C:\\Lists\\bad.plsg", "old");
    sim.setUnwritable("C:\\Lists\\bad.plsg");
    sim.addFolder("C:\\Shut");
    sim.setUnwritable("C:\\Shut");
    struct Case { const char* path; WriteResult result; };
    // The same fault gives two results: on a file the write fails, on a folder the new file cannot
    // be opened. CannotOpen also covers a held or read-only target, a missing folder, and a target
    // that is itself a folder.
    const Case cases[] = {
        {"C:\\Lists\\held.plsg", WriteResult::CannotOpen},
        {"C:\\Lists\\ro.plsg", WriteResult::CannotOpen},
        {"C:\\Lists\\bad.plsg", WriteResult::Failed},
        {"C:\\Shut\\a.plsg", WriteResult::CannotOpen},
        {"C:\\Nowhere\\a.plsg", WriteResult::CannotOpen},
        {"C:\\Lists", WriteResult::CannotOpen},
    };
    for (const auto& c : cases) EXPECT_EQ(fs.writeFile(c.path, "new"), c.result) << c.path;
    for (const char* kept : {"C:\\Lists\\held.plsg", "C:\\Lists\\ro.plsg", "C:\\Lists\\bad.plsg"}) {
        EXPECT_EQ(sim.fileBytes(kept), "old") << kept;
        EXPECT_EQ(fs.readFile(kept), "old") << kept;   // others may still read it
    }
    // A refused write must not leave an empty file behind.
    EXPECT_FALSE(fs.attributes("C:\\Shut\\a.plsg"));

    // A rename over the target that the system refuses leaves the target as it was and no
    // new file beside it.
    sim.addFile("C:\\Lists\\stuck.plsg", "old");
    sim.setIrreplaceable("C:\\Lists\\stuck.plsg");
    EXPECT_EQ(fs.writeFile("C:\\Lists\\stuck.plsg", "new"), WriteResult::Failed);
    EXPECT_EQ(sim.fileBytes("C:\\Lists\\stuck.plsg"), "old");
    // A search that matches nothing doesn't open, so a null result means no copy is left.
    EXPECT_FALSE(fs.openSearch(std::string("C:\\Lists\\") + kWriteCopies)) << "no new file left";

    // A replaced file keeps its attributes.
    sim.addFile("C:\\Lists\\hidden.plsg", "old", {.hidden = true, .system = true});
    EXPECT_EQ(fs.writeFile("C:\\Lists\\hidden.plsg", "new"), WriteResult::Written);
    EXPECT_TRUE(fs.attributes("C:\\Lists\\hidden.plsg")->hidden && fs.attributes("C:\\Lists\\hidden.plsg")->system);

    // Removing a folder takes its contents with it.
    sim.remove("C:\\LISTS");
    EXPECT_FALSE(fs.attributes("C:\\Lists\\new.plsg"));
    EXPECT_FALSE(fs.attributes("C:\\Lists"));
}

// A copy is whole here when its last line is: the writes below end every content in CR LF.
bool endsItsLine(std::string_view bytes) { return bytes.ends_with("\r\n"); }

// A write killed before each of its steps in turn (the new file, each piece, its attributes,
// the rename, each leftover removed), of a target that was there and of one that was not, and
// what the next start reads: the old content or the new, whole, and never a hidden target;
// then the next start's own write leaves nothing beside the target.
TEST_F(Files, AKillAtAnyStepOfAWriteLeavesTheOldContentOrTheNewOneWhole) {
    const std::string target = "C:\\Lists\\party.plsg";
    // The cut falls inside a name on purpose. A kill after the first piece leaves a copy ending in
    // "C:\mo", which endsItsLine rejects; a cut right after CR LF would let half the content pass
    // as whole.
    const std::string_view pieces[] = {"C:\\new.mp3\r\nC:\\mo", "re.mp3\r\n"};
    const std::string whole = "C:\\new.mp3\r\nC:\\more.mp3\r\n";
    for (const bool existed : {true, false}) {
        bool sawNew = false;
        int steps = 0;
        // The loop has no end of its own: each round allows one more change, until a write gets
        // through all of them.
        for (;; ++steps) {
            SCOPED_TRACE(std::string(existed ? "a target that was there" : "a new target") + ", killed after " +
                         std::to_string(steps) + " steps");
            // Every round starts from the same disk, so the number of changes allowed is the only
            // difference between rounds.
            SimFiles disk;
            disk.addFolder("C:\\Lists", {});
            if (existed) disk.addFile(target, "C:\\old.mp3\r\n", {});
            disk.addFile("C:\\Lists\\~kestrune-77-5-0.tmp", "C:\\half", {.hidden = true});   // an earlier kill's
            disk.killAfterChanges(steps);
            // Written is not enough to stop at. The leftover has to be gone too, or kills during
            // the clearing up would not be tried.
            const bool ranToItsEnd = disk.writeFile(target, pieces) == WriteResult::Written &&
                                     !disk.fileBytes("C:\\Lists\\~kestrune-77-5-0.tmp");
            // Ends the kill, so that the reads and the write below act as the next start would.
            disk.startAgain();

            // With no target there, a finished copy is read in its place, so the new content can
            // show up before the rename. With an old target it shows only after the rename.
            const auto read = disk.readFileOrWholeCopy(target, 1000, endsItsLine);
            if (read == whole) sawNew = true;
            else if (existed) EXPECT_EQ(read, "C:\\old.mp3\r\n");
            else EXPECT_FALSE(read) << "no whole copy was made yet";
            EXPECT_FALSE(sawNew && read != whole) << "once whole at the target, the new content stays";
            // A missing target has no attributes, and the default ones stand in for it.
            EXPECT_FALSE(disk.attributes(target).value_or(FileAttributes{}).hidden);

            EXPECT_EQ(disk.writeFile(target, "C:\\next.mp3\r\n"), WriteResult::Written);
            EXPECT_EQ(disk.fileBytes(target), "C:\\next.mp3\r\n");
            EXPECT_FALSE(disk.openSearch(std::string("C:\\Lists\\") + kWriteCopies)) << "no copy left beside";
            // Leaving before the increment keeps steps at the number of changes a full write
            // needs, which is checked after the loop.
            if (ranToItsEnd) break;
            // Stops the test if the write never runs to its end, which would otherwise loop for
            // ever.
            ASSERT_LT(steps, 20);
        }
        EXPECT_TRUE(sawNew);
        EXPECT_GE(steps, 5) << "the new file, two pieces, its attributes and the rename are steps of their own";
    }
}

// What a start reads when the target is missing, as a kill between the two renames of an
// earlier version's replace left it: the newest copy that reads whole, whatever its attributes;
// a target that is there is read even when a copy is newer.
TEST_F(Files, AMissingTargetIsReadFromTheNewestWholeCopy) {
    struct Copy {
        const char* name;
        const char* bytes;
        bool hidden;
    };
    struct Case {
        const char* what;
        bool targetThere;
        // The order in which the copies are added makes their age. The names can't tell it: in the
        // first case the copy ending in 9-0 is newer than the one ending in 9-1.
        std::vector<Copy> copies;   // oldest first
        std::optional<std::string> read;
    };
    const Case cases[] = {
        {"the old under the backup name, the new hidden", false,
         {{"~kestrune-40-9-1.tmp", "old\r\n", false}, {"~kestrune-40-9-0.tmp", "new\r\n", true}}, "new\r\n"},
        {"the newest cut short", false,
         {{"~kestrune-40-9-1.tmp", "old\r\n", false}, {"~kestrune-41-9-0.tmp", "ne", true}}, "old\r\n"},
        {"no copy reads whole", false, {{"~kestrune-41-9-0.tmp", "ne", true}}, std::nullopt},
        {"no copy", false, {}, std::nullopt},
        {"not of our pattern", false, {{"~kestrune-41-9-0.bak", "new\r\n", false}}, std::nullopt},
        {"a target that is there", true, {{"~kestrune-41-9-0.tmp", "new\r\n", true}}, "target\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimFiles disk;
        disk.addFolder("C:\\Data\\Kestrune", {});
        // Its name fits the pattern of a copy, so each case also shows that a folder is passed
        // over.
        disk.addFolder("C:\\Data\\Kestrune\\~kestrune-50-9-0.tmp", {});   // a folder is no copy
        if (c.targetThere) disk.addFile("C:\\Data\\Kestrune\\state.kst", "target\r\n", {});
        for (const Copy& copy : c.copies)
            disk.addFile(std::string("C:\\Data\\Kestrune\\") + copy.name, copy.bytes, {.hidden = copy.hidden});
        EXPECT_EQ(disk.readFileOrWholeCopy("C:\\Data\\Kestrune\\state.kst", 100, endsItsLine), c.read);
        // Each whole text here is longer than 3 bytes: "old" with its line end is 5. The cut copy
        // "ne" is within the limit but is still not whole.
        EXPECT_FALSE(disk.readFileOrWholeCopy("C:\\Data\\Kestrune\\state.kst", 3, endsItsLine))
            << "no copy is read past the size allowed";
    }
}

// The limit is inclusive: three bytes are read with a limit of 3 and refused with 2.
TEST_F(Files, ReadingChecksTheReportedSizeFirst) {
    sim.addFile("C:\\big.plsg", "abc");
    EXPECT_EQ(fs.readFile("C:\\big.plsg", 3), "abc");
    EXPECT_FALSE(fs.readFile("C:\\big.plsg", 2));
    // The limit is held against the reported size, not the bytes there: three bytes reported as
    // 2^40 are refused at 2^39. At 2^40 they are read, and just the three real bytes come back.
    sim.setReportedSize("C:\\big.plsg", std::uint64_t(1) << 40);
    EXPECT_FALSE(fs.readFile("C:\\big.plsg", std::uint64_t(1) << 39));
    EXPECT_EQ(fs.readFile("C:\\big.plsg", std::uint64_t(1) << 40), "abc");
    EXPECT_EQ(fs.writeFile("C:\\big.plsg", "xy"), WriteResult::Written);
    EXPECT_EQ(fs.readFile("C:\\big.plsg", 2), "xy") << "written anew, it has its own size again";
}

}  // namespace
}  // namespace kestrune::platform::sim
