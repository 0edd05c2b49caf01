#include "backend_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kestrune::platform::testing {
namespace {

// A fresh folder under the temporary folder, removed with everything in it.
class FilesTest : public BackendTest {
protected:
    std::string root;
    FileSystem& files = platform->files();

    void SetUp() override {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        root = std::string(temp) + "kestrune-files-" + std::to_string(GetCurrentProcessId()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        removeTree(root);
        ASSERT_TRUE(CreateDirectoryA(root.c_str(), nullptr));
    }
    void TearDown() override {
        removeTree(root);
        BackendTest::TearDown();
    }
    // Through the wide calls with the "\\?\" prefix, so that the long paths some tests make go too.
    static void removeTree(const std::string& folder) { removeWideTree(L"\\\\?\\" + wide(folder)); }
    static void removeWideTree(const std::wstring& folder) {
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                if (name == L"." || name == L"..") continue;
                const std::wstring path = folder + L"\\" + name;
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) removeWideTree(path);
                else DeleteFileW(path.c_str());
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        RemoveDirectoryW(folder.c_str());
    }
    static std::wstring wide(const std::string& ansi) {
        std::wstring out(ansi.size(), L'\0');
        out.resize(std::size_t(MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), out.data(), int(out.size()))));
        return out;
    }
    // Makes every folder of `folder` below the root, however long its path.
    void makeFolders(const std::string& folder) const {
        for (std::size_t at = root.size() + 1; at != std::string::npos && at <= folder.size();) {
            const std::size_t end = folder.find('\\', at);
            CreateDirectoryW((L"\\\\?\\" + wide(folder.substr(0, end))).c_str(), nullptr);
            at = end == std::string::npos ? end : end + 1;
        }
    }
    // A folder under the root whose full path is `length` characters long, its parts named
    // after `letter` alone, so that folders of different letters share nothing below the root.
    std::string folderOfLength(std::size_t length, char letter) const {
        std::string folder = root;
        while (folder.size() + 1 < length) {
            const std::size_t part = std::min<std::size_t>(length - folder.size() - 1, 60);
            folder += '\\';
            folder.append(part, letter);
        }
        return folder;
    }
    std::string path(const std::string& name) const { return root + "\\" + name; }
    void make(const std::string& name, const std::string& bytes = "") {
        ASSERT_EQ(files.writeFile(path(name), bytes), WriteResult::Written) << name;
    }
};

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

TEST_F(FilesTest, WriteCutsTheOldContentAndReadGivesItWhole) {
    const std::string big(100000, 'x');
    make("list.plsg", big);
    EXPECT_EQ(files.readFile(path("list.plsg")), big);
    make("list.plsg", "C:\\a.mp3\r\n");
    EXPECT_EQ(files.readFile(path("list.plsg")), "C:\\a.mp3\r\n");
    make("list.plsg", "");
    EXPECT_EQ(files.readFile(path("list.plsg")), "");
    EXPECT_FALSE(files.readFile(path("missing.plsg")));
}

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

// A dropped path can be longer than the ANSI calls take (MAX_PATH - 1 characters): such a file
// was never added. Every service now takes a full path of any length.
TEST_F(FilesTest, PathsLongerThanTheAnsiCallsTake) {
    struct Case {
        std::size_t folderLength;   // of the folder's full path
        char letter;
        const char* name;           // of the file in it; 1252 bytes under Wine
    };
    const Case cases[] = {
        {250, 'a', "edge.mp3"},                   // 259 in all: the longest the ANSI calls take
        {250, 'b', "short.mp3"},                  // 260: one past it
        {310, 'c', "deep.wav"},                   // the folder itself is past it too
        {400, 'd', "caf\xE9 \x80\x8A track.wma"},   // a name in the code page comes back byte for byte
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

}  // namespace
}  // namespace kestrune::platform::testing
