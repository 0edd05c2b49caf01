#include "backend_fixture.h"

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
    static void removeTree(const std::string& folder) {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::string name = found.cFileName;
                if (name == "." || name == "..") continue;
                const std::string path = folder + "\\" + name;
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) removeTree(path);
                else DeleteFileA(path.c_str());
            } while (FindNextFileA(search, &found));
            FindClose(search);
        }
        RemoveDirectoryA(folder.c_str());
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

}  // namespace
}  // namespace kestrune::platform::testing
