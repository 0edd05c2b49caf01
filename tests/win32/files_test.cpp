#include "files_fixture.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace kestrune::platform::testing {
namespace {

TEST_F(FilesTest, Attributes) {
    make("plain.mp3");
    make("hidden.wav");
    SetFileAttributesA(path("hidden.wav").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    make("locked.wma");
    SetFileAttributesA(path("locked.wma").c_str(), FILE_ATTRIBUTE_READONLY);
    CreateDirectoryA(path("sub").c_str(), nullptr);

    struct Case {
        std::string name;
        bool directory, hidden, system, readOnly;
    };
    const Case cases[] = {
        {"plain.mp3", false, false, false, false},
        {"PLAIN.MP3", false, false, false, false},   // case-insensitive lookup
        {"hidden.wav", false, true, true, false},
        {"locked.wma", false, false, false, true},
        {"sub", true, false, false, false},
    };
    for (const Case& c : cases) {
        const auto a = files.attributes(path(c.name));
        ASSERT_TRUE(a) << c.name;
        EXPECT_EQ(a->directory, c.directory) << c.name;
        EXPECT_EQ(a->hidden, c.hidden) << c.name;
        EXPECT_EQ(a->system, c.system) << c.name;
        EXPECT_EQ(a->readOnly, c.readOnly) << c.name;
    }
    EXPECT_FALSE(files.attributes(path("missing.mp3")));
}

TEST_F(FilesTest, ListingStreamsDotEntriesFirstAndMayRecurse) {
    make("zeta.mp3");
    make("Alpha.wav");
    CreateDirectoryA(path("inner").c_str(), nullptr);
    make("inner\\deep.wma");

    std::vector<std::string> seen;
    std::function<void(const std::string&, const FolderEntry&)> visit;
    visit = [&](const std::string& folder, const FolderEntry& e) {
        seen.push_back(e.name + (e.attributes.directory ? "/" : ""));
        if (e.attributes.directory && e.name != "." && e.name != "..") {
            const std::string sub = folder + "\\" + e.name;
            EXPECT_TRUE(files.listFolder(sub + "\\*.*", [&](const FolderEntry& inner) { visit(sub, inner); }));
        }
    };
    ASSERT_TRUE(files.listFolder(root + "\\*.*", [&](const FolderEntry& e) { visit(root, e); }));

    // Wine lists names without regard to case after "." and "..": the order the sim uses by
    // default does not matter here, only that the inner listing ran inside the outer one.
    const std::vector<std::string> expected = {"./", "../", "Alpha.wav", "inner/", "./", "../", "deep.wma", "zeta.mp3"};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(files.listFolder(path("missing") + "\\*.*", [](const FolderEntry&) { ADD_FAILURE(); }));
}

// A write replacing the whole content, and reading it back whole, is a files contract case.

TEST_F(FilesTest, SharingRules) {
    make("open.plsg", "abc");
    {
        // Another reader: reading still works, writing cannot open.
        HANDLE reader = CreateFileA(path("open.plsg").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(reader, INVALID_HANDLE_VALUE);
        EXPECT_EQ(files.readFile(path("open.plsg")), "abc");
        EXPECT_EQ(files.writeFile(path("open.plsg"), "new"), WriteResult::CannotOpen);
        CloseHandle(reader);
    }
    {
        // A writer that shares nothing: reading cannot open either.
        HANDLE writer = CreateFileA(path("open.plsg").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(writer, INVALID_HANDLE_VALUE);
        EXPECT_FALSE(files.readFile(path("open.plsg")));
        CloseHandle(writer);
    }
    EXPECT_EQ(files.writeFile(root, "x"), WriteResult::CannotOpen) << "a folder is no file";
    EXPECT_EQ(files.writeFile(path("no\\such\\folder.plsg"), "x"), WriteResult::CannotOpen);
}

// A write goes to a new file beside the target and replaces it in one step; whatever an
// exclusive open refuses is left exactly as it was, and no new file stays behind.
TEST_F(FilesTest, WriteReplacesTheTargetInOneStepOrLeavesItAlone) {
    struct Case {
        const char* what;
        DWORD attributes;   // set on the old file
        bool holdOpen;
        DWORD sharing;      // of the other program's handle
        WriteResult result;
    };
    const DWORD everything = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const Case cases[] = {
        {"a plain file", FILE_ATTRIBUTE_NORMAL, false, 0, WriteResult::Written},
        {"a hidden file", FILE_ATTRIBUTE_HIDDEN, false, 0, WriteResult::Written},
        {"a read-only file", FILE_ATTRIBUTE_READONLY, false, 0, WriteResult::CannotOpen},
        {"held open, no sharing", FILE_ATTRIBUTE_NORMAL, true, 0, WriteResult::CannotOpen},
        {"held open, read sharing", FILE_ATTRIBUTE_NORMAL, true, FILE_SHARE_READ, WriteResult::CannotOpen},
        {"held open, every sharing", FILE_ATTRIBUTE_NORMAL, true, everything, WriteResult::CannotOpen},
    };
    const std::string old = "C:\\old\\one.mp3\r\nC:\\old\\two.mp3\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string target = path("list.plsg");
        SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
        make("list.plsg", old);
        make("other.plsg", "other\r\n");
        ASSERT_TRUE(SetFileAttributesA(target.c_str(), c.attributes));
        HANDLE other = c.holdOpen ? CreateFileA(target.c_str(), GENERIC_READ, c.sharing, nullptr, OPEN_EXISTING, 0, nullptr)
                                  : INVALID_HANDLE_VALUE;
        ASSERT_EQ(other != INVALID_HANDLE_VALUE, c.holdOpen);

        EXPECT_EQ(files.writeFile(target, "C:\\new.mp3\r\n"), c.result);
        if (other != INVALID_HANDLE_VALUE) CloseHandle(other);

        const bool written = c.result == WriteResult::Written;
        EXPECT_EQ(files.readFile(target), written ? "C:\\new.mp3\r\n" : old);
        const auto attributes = files.attributes(target);
        ASSERT_TRUE(attributes);
        EXPECT_EQ(attributes->readOnly, c.attributes == FILE_ATTRIBUTE_READONLY);
        EXPECT_EQ(attributes->hidden, c.attributes == FILE_ATTRIBUTE_HIDDEN) << "the target's attributes are kept";
        EXPECT_EQ(namesIn(files, root), (std::vector<std::string>{"list.plsg", "other.plsg"}));
        EXPECT_EQ(files.readFile(path("other.plsg")), "other\r\n");
    }

    // A new file, and a folder that takes none.
    EXPECT_EQ(files.writeFile(path("new.plsg"), ""), WriteResult::Written);
    EXPECT_EQ(files.readFile(path("new.plsg")), "");
    EXPECT_EQ(files.writeFile(path("missing\\new.plsg"), "x"), WriteResult::CannotOpen);
    EXPECT_EQ(namesIn(files, root), (std::vector<std::string>{"list.plsg", "new.plsg", "other.plsg"}));
}

// The size is checked before anything is read: a file far larger than memory costs nothing.
TEST_F(FilesTest, ReadRefusesAFileLargerThanItsLimit) {
    make("small.plsg", "0123456789");
    EXPECT_EQ(files.readFile(path("small.plsg"), 10), "0123456789");
    EXPECT_FALSE(files.readFile(path("small.plsg"), 9));

    {
        HANDLE file = CreateFileA(path("huge.plsg").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        LARGE_INTEGER end;
        end.QuadPart = 64LL << 30;   // 64 GiB, sparse on the disk
        ASSERT_TRUE(SetFilePointerEx(file, end, nullptr, FILE_BEGIN));
        ASSERT_TRUE(SetEndOfFile(file));
        CloseHandle(file);
    }
    EXPECT_FALSE(files.readFile(path("huge.plsg"), 256u << 20));
}

// A dropped path can be longer than the ANSI calls take (MAX_PATH - 1 characters): such a file
// was never added. Every service now takes a full path of any length.
TEST_F(FilesTest, PathsLongerThanTheAnsiCallsTake) {
    struct Case {
        std::size_t folderLength;   // of the folder's full path
        char letter;
        const char* name;           // of the file in it; UTF-8, the process's code page
    };
    const Case cases[] = {
        {250, 'a', "edge.mp3"},                   // 259 in all: the longest the ANSI calls take
        {250, 'b', "short.mp3"},                  // 260: one past it
        {310, 'c', "deep.wav"},                   // the folder itself is past it too
        {400, 'd', "café €Š 中文 😀 track.wma"},   // any name comes back byte for byte
    };
    for (const Case& c : cases) {
        const std::string folder = folderOfLength(c.folderLength, c.letter);
        ASSERT_EQ(folder.size(), c.folderLength);
        makeFolders(folder);
        const std::string file = folder + "\\" + c.name;
        SCOPED_TRACE(std::to_string(file.size()) + " characters: " + c.name);

        const auto folderAttributes = files.attributes(folder);
        ASSERT_TRUE(folderAttributes);
        EXPECT_TRUE(folderAttributes->directory);
        EXPECT_FALSE(files.attributes(file)) << "nothing there yet";

        EXPECT_EQ(files.writeFile(file, std::string(5000, 'x')), WriteResult::Written);
        EXPECT_EQ(files.writeFile(file, "C:\\a.mp3\r\n"), WriteResult::Written);
        EXPECT_EQ(files.readFile(file), "C:\\a.mp3\r\n") << "written whole, the old content cut";
        const auto fileAttributes = files.attributes(file);
        ASSERT_TRUE(fileAttributes);
        EXPECT_FALSE(fileAttributes->directory);

        std::vector<std::string> listed;
        EXPECT_TRUE(files.listFolder(folder + "\\*.*", [&](const FolderEntry& e) { listed.push_back(e.name); }));
        EXPECT_EQ(listed, (std::vector<std::string>{".", "..", c.name}));
        EXPECT_FALSE(files.listFolder(folder + "\\missing\\*.*", [](const FolderEntry&) { ADD_FAILURE(); }));
    }

    // The system tidies ".", ".." and forward slashes in a long path as in a short one.
    const std::string folder = folderOfLength(330, 'e');
    makeFolders(folder);
    ASSERT_EQ(files.writeFile(folder + "\\tidy.mp3", "abc"), WriteResult::Written);
    const std::string last = folder.substr(folder.rfind('\\') + 1);
    EXPECT_EQ(files.readFile(folder + "\\.\\..\\" + last + "/tidy.mp3"), "abc");
    EXPECT_TRUE(files.attributes(folder + "/../" + last + "\\tidy.mp3"));
}

// The manifest makes the process's code page UTF-8, so the ANSI calls carry names that no
// legacy code page holds: made here through the wide calls, found and opened through ours.
TEST_F(FilesTest, NamesOutsideEveryLegacyCodePageListAndOpen) {
    ASSERT_EQ(GetACP(), 65001u) << "the manifest's code page is not in force";
    const std::vector<std::string> names = {"Кириллица.mp3", "中文歌.mp3", "😀 emoji.wav", "Ελληνικά.wma"};
    for (const auto& name : names) make(name, name);
    ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + wide(path("Папка 目录"))).c_str(), nullptr));
    make("Папка 目录\\внутри.mp3", "inside");

    std::vector<std::string> listed;
    ASSERT_TRUE(files.listFolder(root + "\\*.*", [&](const FolderEntry& e) { listed.push_back(e.name); }));
    for (const auto& name : names) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
        EXPECT_EQ(files.readFile(path(name)), name);
        const auto attributes = files.attributes(path(name));
        EXPECT_TRUE(attributes && !attributes->directory) << name;
    }
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Папка 目录"), listed.end());
    std::vector<std::string> inner;
    EXPECT_TRUE(files.listFolder(path("Папка 目录") + "\\*.*", [&](const FolderEntry& e) { inner.push_back(e.name); }));
    EXPECT_EQ(inner, (std::vector<std::string>{".", "..", "внутри.mp3"}));
    EXPECT_EQ(files.readFile(path("ПАПКА 目录\\ВНУТРИ.MP3")), "inside") << "case does not matter in any script";
}

TEST_F(FilesTest, IdentityIsTheSameFolderHoweverItIsReached) {
    CreateDirectoryA(path("sub").c_str(), nullptr);
    make("sub\\file.mp3");
    const auto folder = files.identity(root);
    ASSERT_TRUE(folder);
    std::string upper = root;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return char(std::toupper(c)); });
    for (const std::string& same : {root + "\\", upper, path("sub\\.."), path("sub\\..\\")}) {
        EXPECT_EQ(files.identity(same), folder) << same;
    }
    const auto sub = files.identity(path("sub"));
    ASSERT_TRUE(sub);
    EXPECT_NE(sub, folder);
    EXPECT_EQ(sub->volumeSerial, folder->volumeSerial);
    EXPECT_NE(files.identity(path("sub\\file.mp3")), sub);
    EXPECT_FALSE(files.identity(path("missing")));

    // Past the ANSI calls' length too.
    const std::string deep = folderOfLength(300, 'i');
    makeFolders(deep);
    const auto deepFolder = files.identity(deep);
    ASSERT_TRUE(deepFolder);
    EXPECT_EQ(files.identity(deep + "\\"), deepFolder);
    EXPECT_NE(deepFolder, folder);
}

TEST_F(FilesTest, ListingsStayOpenSideBySide) {
    make("a.mp3");
    CreateDirectoryA(path("inner").c_str(), nullptr);
    make("inner\\b.mp3");
    auto outer = files.openSearch(root + "\\*.*");
    auto inner = files.openSearch(path("inner") + "\\*.*");
    ASSERT_TRUE(outer && inner);
    std::vector<std::string> seen;
    FolderEntry entry;
    ASSERT_TRUE(outer->next(entry));
    seen.push_back(entry.name);
    while (inner->next(entry)) seen.push_back("inner\\" + entry.name);
    while (outer->next(entry)) seen.push_back(entry.name);
    EXPECT_EQ(seen, (std::vector<std::string>{".", "inner\\.", "inner\\..", "inner\\b.mp3", "..", "a.mp3", "inner"}));
    EXPECT_FALSE(outer->next(entry)) << "an ended listing stays ended";
    EXPECT_FALSE(files.openSearch(path("missing") + "\\*.*"));
}

// The folder the system names: under Wine the prefix's roaming application data, which the
// environment names too.
TEST_F(FilesTest, TheApplicationDataFolderIsTheOneTheSystemNames) {
    char named[MAX_PATH] = {};
    ASSERT_GT(GetEnvironmentVariableA("APPDATA", named, MAX_PATH), 0u);
    std::string expected = named;
    while (!expected.empty() && expected.back() == '\\') expected.pop_back();
    const auto folder = files.applicationDataFolder();
    ASSERT_TRUE(folder);
    EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, folder->c_str(), -1, expected.c_str(), -1), CSTR_EQUAL)
        << *folder << " against " << expected;
}

}  // namespace
}  // namespace kestrune::platform::testing
