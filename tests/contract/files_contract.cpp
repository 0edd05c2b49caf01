// Files and folders with Windows path rules, on a folder of the test's own: names found
// without regard to case and listed as they were made; "." and ".." resolved; a doubled
// backslash, also right after the drive's root, read as one; "." and ".." listed first in a
// folder; a write that replaces the whole content; what cannot be opened gives nothing.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "driver.h"

namespace kestrune::contract {
namespace {

using platform::FolderEntry;
using platform::WriteResult;

// Gives each test the file service and an empty folder. Both members are initialised from the base
// class's driver and platform, which exist by then because base members are built first.
class FilesContract : public Contract {
protected:
    platform::FileSystem& files = os.files();
    std::string folder = driver->scratchFolder();

    // One backslash is enough, since the scratch folder's path comes without a trailing one.
    std::string at(const std::string& name) const { return folder + "\\" + name; }
    // Every entry of a listing, "." and ".." where the system put them, the rest sorted:
    // the order of a real folder's entries is the file system's own.
    std::vector<std::string> listing(const std::string& pattern) {
        // The dots are kept apart and left unsorted, so a system that gave ".." before "." would
        // fail the comparison.
        std::vector<std::string> dots, names;
        const bool started = files.listFolder(pattern, [&](const FolderEntry& e) {
            (e.name == "." || e.name == ".." ? dots : names).push_back(e.name);
        });
        // A marker entry tells a listing that never started from one that started and reported
        // nothing.
        if (!started) return {"(not started)"};
        std::sort(names.begin(), names.end());
        dots.insert(dots.end(), names.begin(), names.end());
        return dots;
    }
};

TEST_F(FilesContract, AFullPathIsMadeTidyAndARelativeOneWholeAgainstTheCurrentFolder) {
    EXPECT_EQ(files.fullPath(folder), folder);
    // "a\.." cancels out, "." drops away and the forward slash turns into a backslash. Folder "a"
    // is never made, so the path must be worked out from its text alone.
    EXPECT_EQ(files.fullPath(folder + "\\a\\..\\.\\b/c.mp3"), folder + "\\b\\c.mp3");
    EXPECT_EQ(files.fullPath(at("Песня с пробелами.mp3")), at("Песня с пробелами.mp3"));
    const std::string current = files.fullPath(".");
    // Stops the test here if the path is shorter than a drive root such as "C:\", before it is
    // indexed below.
    ASSERT_GE(current.size(), 3u);
    EXPECT_EQ(current[1], ':');
    // At a drive's root the current folder already ends in a backslash; adding another would spoil
    // the expected paths.
    const std::string base = current.back() == '\\' ? current : current + "\\";
    EXPECT_EQ(files.fullPath("x.mp3"), base + "x.mp3");
    EXPECT_EQ(files.fullPath("sub\\..\\x.mp3"), base + "x.mp3");
    // A leading backslash keeps only the drive letter and colon of the current folder.
    EXPECT_EQ(files.fullPath("\\x.mp3"), current.substr(0, 2) + "\\x.mp3") << "the current drive's root";
}

// So a device's name on the command line ("nul.wav") reaches no road as a file.
TEST_F(FilesContract, ANameThatIsADevicesComesBackAsTheDeviceInAnyFolder) {
    struct Case {
        std::string path;
        const char* full;
    };
    const Case cases[] = {
        {"nul.wav", "\\\\.\\nul"},
        {at("NUL.mp3"), "\\\\.\\NUL"},
        {at("com1.mp3"), "\\\\.\\com1"},
        {at("Lpt9.wma"), "\\\\.\\Lpt9"},
        {at("aux .wav"), "\\\\.\\aux"},
        {"C:\\nowhere\\con", "\\\\.\\con"},
    };
    for (const Case& c : cases) EXPECT_EQ(files.fullPath(c.path), c.full) << c.path;
    for (const char* name : {"null.wav", "com0.mp3", "com10.mp3", "nul.wav\\a.wav"})
        EXPECT_EQ(files.fullPath(at(name)), at(name)) << "no device's name";
}

// What a kill between the two renames of an earlier version's replace left: no target, two
// copies of the writer's pattern. The later written one that reads whole is read, and once a
// write has put the target in place, the copies of a process that is gone are removed.
TEST_F(FilesContract, AMissingTargetIsReadFromTheLatestWholeCopyAndAWriteRemovesTheCopies) {
    const auto whole = [](std::string_view bytes) { return bytes.ends_with("\r\n"); };
    driver->putFile(at("~kestrune-3999999996-40-1.tmp"), "older\r\n");
    driver->pass(50);   // a file system's times may be a few milliseconds coarse
    driver->putFile(at("~kestrune-3999999996-40-0.tmp"), "newer\r\n");
    driver->pass(50);
    driver->putFile(at("~kestrune-3999999996-41-0.tmp"), "cut sh");
    EXPECT_EQ(files.readFileOrWholeCopy(at("state.kst"), 100, whole), "newer\r\n");
    EXPECT_EQ(files.writeFile(at("state.kst"), "own\r\n"), WriteResult::Written);
    EXPECT_EQ(files.readFileOrWholeCopy(at("state.kst"), 100, whole), "own\r\n");
    EXPECT_EQ(listing(folder + "\\*.*"), (std::vector<std::string>{".", "..", "state.kst"}));
}

TEST_F(FilesContract, NamesAreFoundWithoutRegardToCaseAndKeepTheirOwn) {
    ASSERT_EQ(files.writeFile(at("Song One.MP3"), "abc"), WriteResult::Written);
    driver->makeFolder(at("sub"));
    EXPECT_EQ(files.readFile(at("SONG ONE.mp3")), "abc");
    const auto found = files.attributes(at("song one.mp3"));
    ASSERT_TRUE(found);
    EXPECT_FALSE(found->directory);
    // "*.*" must also match "sub", which has no dot. The capital S sorts before the small one.
    EXPECT_EQ(listing(folder + "\\*.*"), (std::vector<std::string>{".", "..", "Song One.MP3", "sub"}));
    EXPECT_EQ(listing(folder + "\\*.mp3"), (std::vector<std::string>{"Song One.MP3"}));
    // A pattern that matches nothing does not start a listing, just like a missing folder on the
    // next line.
    EXPECT_EQ(listing(folder + "\\*.wav"), (std::vector<std::string>{"(not started)"}));
    EXPECT_EQ(listing(folder + "\\missing\\*.*"), (std::vector<std::string>{"(not started)"}));
    EXPECT_EQ(files.attributes(at("missing.mp3")), std::nullopt);
    EXPECT_EQ(files.readFile(at("missing.mp3")), std::nullopt);
}

TEST_F(FilesContract, DotsAndDoubledBackslashesAreResolved) {
    ASSERT_EQ(files.writeFile(at("a.mp3"), "a"), WriteResult::Written);
    // Splits the folder into its root, backslash included, and the rest without a leading one, so
    // that an extra backslash can be put exactly between them.
    const std::string root = folder.substr(0, 3);   // "C:\"
    ASSERT_EQ(root.substr(1), ":\\");
    const std::string rest = folder.substr(3);
    // Four spellings of one file. In the last, "nothing" does not exist, so ".." has to cancel it
    // before the disk is consulted.
    const std::string paths[] = {
        folder + "\\\\a.mp3",                  // doubled inside
        root + "\\" + rest + "\\a.mp3",        // doubled right after the drive's root
        folder + "\\.\\a.mp3",
        folder + "\\nothing\\..\\a.mp3",
    };
    for (const std::string& path : paths) {
        EXPECT_EQ(files.readFile(path), "a") << path;
        const auto found = files.attributes(path);
        EXPECT_TRUE(found && !found->directory) << path;
    }
    // The doubled root must work for a folder itself and for a listing pattern, not just for a
    // file.
    const auto drive = files.attributes(root + "\\" + rest);
    EXPECT_TRUE(drive && drive->directory);
    EXPECT_EQ(listing(root + "\\" + rest + "\\*.*"), (std::vector<std::string>{".", "..", "a.mp3"}));
}

TEST_F(FilesContract, AWriteReplacesTheWholeContent) {
    const std::string big(100000, 'x');
    EXPECT_EQ(files.writeFile(at("list.plsg"), big), WriteResult::Written);
    EXPECT_EQ(files.readFile(at("list.plsg")), big);
    // Much shorter than the content before it, so a write that failed to truncate would leave a
    // tail of x's.
    EXPECT_EQ(files.writeFile(at("list.plsg"), "C:\\a.mp3\r\n"), WriteResult::Written);
    EXPECT_EQ(files.readFile(at("list.plsg")), "C:\\a.mp3\r\n");
    EXPECT_EQ(files.writeFile(at("list.plsg"), ""), WriteResult::Written);
    // An empty file reads as an empty string, which differs from the nullopt of a file that cannot
    // be opened.
    EXPECT_EQ(files.readFile(at("list.plsg")), "");
    EXPECT_EQ(files.writeFile(at("missing\\list.plsg"), "x"), WriteResult::CannotOpen);
    EXPECT_EQ(files.writeFile(folder, "x"), WriteResult::CannotOpen) << "a folder is no file";
    // Also shows that the two refused writes left nothing behind.
    EXPECT_EQ(listing(folder + "\\*"), (std::vector<std::string>{".", "..", "list.plsg"}));
}

// A device's name opens the device, in any folder: it is neither read as an empty file nor
// written into, and nothing is left in the folder.
TEST_F(FilesContract, ADeviceNameIsNeitherReadNorWritten) {
    // Covers a bare name, mixed case, one and two extensions: what counts is the part before the
    // first dot.
    for (const std::string name : {"nul.plsg", "NUL", "Nul.txt.plsg", "com1.plsg"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(files.attributes(at(name))) << "the device is there";
        EXPECT_EQ(files.readFile(at(name)), std::nullopt);
        EXPECT_EQ(files.writeFile(at(name), "C:\\a.mp3\r\n"), WriteResult::CannotOpen);
    }
    EXPECT_EQ(listing(folder + "\\*"), (std::vector<std::string>{".", ".."}));
    // One letter more than the device's name, so matching by prefix would wrongly refuse it.
    EXPECT_EQ(files.writeFile(at("null.plsg"), "x"), WriteResult::Written) << "not a device's name";
    EXPECT_EQ(files.readFile(at("null.plsg")), "x");
}

// A reader by ranges gives what lies in each range and no more: the bytes up to the end of the
// file where a range runs past it, none from the end on. It reads the file as it was opened,
// while others read it too, and opens nothing readFile would not read.
TEST_F(FilesContract, ARangedReadGivesTheBytesOfItsRangeAsFarAsTheFileGoes) {
    std::string bytes;
    for (int k = 0; k < 70000; ++k) bytes += char('a' + k * 7 % 26);
    driver->putFile(at("long.mp3"), bytes);
    const auto reader = files.openReader(at("LONG.mp3"));
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->size(), bytes.size());
    EXPECT_EQ(files.readFile(at("long.mp3")), bytes) << "others read it meanwhile";
    const struct {
        std::uint64_t offset;
        std::size_t length;
        std::size_t expected;   // bytes from `offset`
    } cases[] = {{0, 10, 10}, {65530, 12, 12}, {69990, 100, 10}, {69999, 1, 1}, {70000, 1, 0},
                 {1ull << 33, 4, 0}, {5, 0, 0}, {1, 69999, 69999}};
    for (const auto& c : cases)
        EXPECT_EQ(reader->read(c.offset, c.length), bytes.substr(std::min<std::size_t>(c.offset, bytes.size()), c.expected))
            << "at " << c.offset << ", " << c.length << " bytes";
    EXPECT_EQ(reader->read(3, 4), bytes.substr(3, 4)) << "after a read from past the end";

    driver->putFile(at("empty.wav"), "");
    const auto empty = files.openReader(at("empty.wav"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), 0u);
    EXPECT_EQ(empty->read(0, 10), "");
    driver->makeFolder(at("sub"));
    for (const std::string name : {"sub", "missing.mp3", "nul.mp3", "long.mp3\\"})
        EXPECT_FALSE(files.openReader(at(name))) << name;
}

TEST_F(FilesContract, AListingMayRecurseFromItsCallback) {
    driver->makeFolder(at("Sub"));
    driver->makeFolder(at("Sub\\Deeper"));
    driver->putFile(at("top.mp3"), "t");
    driver->putFile(at("Sub\\Deeper\\low.wav"), "l");
    const auto sub = files.attributes(at("Sub"));
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->directory);

    std::vector<std::string> found;
    // A std::function, because the lambda has to call itself by name. The inner listing runs while
    // the outer one is still open, so the two must not share any search state.
    std::function<void(const std::string&)> walk = [&](const std::string& path) {
        files.listFolder(path + "\\*.*", [&](const FolderEntry& e) {
            // Without this, "." would lead the walk back into the same folder without end.
            if (e.name == "." || e.name == "..") return;
            // Recorded relative to the scratch folder: at the top the substring is empty and gives
            // "\Sub", one level down it gives "\Sub\Deeper".
            found.push_back(path.substr(folder.size()) + "\\" + e.name);
            if (e.attributes.directory) walk(path + "\\" + e.name);
        });
    };
    walk(folder);
    // The order of entries belongs to the file system, so it is taken out of the comparison.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"\\Sub", "\\Sub\\Deeper", "\\Sub\\Deeper\\low.wav", "\\top.mp3"}));
}

TEST_F(FilesContract, TheApplicationDataFolderIsThereAndFoldersAreMadeOneLevelAtATime) {
    const auto data = files.applicationDataFolder();
    ASSERT_TRUE(data);
    ASSERT_FALSE(data->empty());
    // Callers can append a backslash and a name without checking.
    EXPECT_NE(data->back(), '\\');
    const auto found = files.attributes(*data);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->directory);

    EXPECT_TRUE(files.createFolder(at("Made")));
    EXPECT_TRUE(files.attributes(at("made")) && files.attributes(at("made"))->directory);
    // Success means the folder is there afterwards, not that this call made it.
    EXPECT_TRUE(files.createFolder(at("MADE"))) << "a folder that is there already";
    EXPECT_EQ(files.writeFile(at("Made\\state"), "s"), WriteResult::Written);
    EXPECT_FALSE(files.createFolder(at("Missing\\Deeper"))) << "its parent is not there";
    // The refused call must not have made the parent on its way.
    EXPECT_FALSE(files.attributes(at("Missing")));
    EXPECT_FALSE(files.createFolder(at("Made\\state"))) << "a file is at the path";
}

}  // namespace
}  // namespace kestrune::contract
