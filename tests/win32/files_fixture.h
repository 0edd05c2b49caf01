// A fresh folder under the temporary folder for each test, and the files service to use in it.
#ifndef KESTRUNE_TESTS_WIN32_FILES_FIXTURE_H
#define KESTRUNE_TESTS_WIN32_FILES_FIXTURE_H

#include <algorithm>
#include <string>
#include <vector>

#include "backend_fixture.h"

namespace kestrune::platform::testing {

// Names in the folder besides "." and "..", sorted.
inline std::vector<std::string> namesIn(FileSystem& files, const std::string& folder) {
    std::vector<std::string> names;
    files.listFolder(folder + "\\*", [&](const FolderEntry& e) {
        if (e.name != "." && e.name != "..") names.push_back(e.name);
    });
    std::sort(names.begin(), names.end());
    return names;
}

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

}  // namespace kestrune::platform::testing

#endif
