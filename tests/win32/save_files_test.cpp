// How a save puts its new file in the target's place and what it leaves in the folder: the
// replace failing as the system may make it fail, the temporary files of saves that were
// killed, and the temporary file hidden while it exists.
#include "files_fixture.h"

#include <string>
#include <vector>

#include "platform/win32/files_win32.h"

namespace kestrune::platform::testing {
namespace {

const std::string kOld = "C:\\old.mp3\r\n";
const std::string kNew = "C:\\new.mp3\r\n";

// Replace steps that fail as ReplaceFileW does, each with the effect the system documents
// for its error.
int keptBothNames(const wchar_t*, const wchar_t*, const wchar_t*, unsigned long, void*, void*) {
    SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT);   // with a backup name, nothing has moved
    return 0;
}
int removedTheOld(const wchar_t* target, const wchar_t*, const wchar_t*, unsigned long, void*, void*) {
    DeleteFileW(target);   // as without a backup name: the old file is gone
    SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT);
    return 0;
}
int movedTheOldToTheBackup(const wchar_t* target, const wchar_t*, const wchar_t* backup, unsigned long, void*, void*) {
    MoveFileW(target, backup);
    SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
    return 0;
}
// As those, and then the target's place cannot be taken either.
// The target as another program holds it open from the replace on, until the test lets go.
HANDLE& heldTarget() {
    static HANDLE held = INVALID_HANDLE_VALUE;
    return held;
}
int keptBothNamesTargetHeld(const wchar_t* target, const wchar_t*, const wchar_t*, unsigned long, void*, void*) {
    heldTarget() = CreateFileW(target, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT);
    return 0;
}
int movedTheOldTargetTaken(const wchar_t* target, const wchar_t*, const wchar_t* backup, unsigned long, void*, void*) {
    MoveFileW(target, backup);
    CreateDirectoryW(target, nullptr);
    SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
    return 0;
}
int refused(const wchar_t*, const wchar_t*, const wchar_t*, unsigned long, void*, void*) {
    SetLastError(ERROR_ACCESS_DENIED);
    return 0;
}
int couldNotRemoveTheOld(const wchar_t*, const wchar_t*, const wchar_t*, unsigned long, void*, void*) {
    SetLastError(ERROR_UNABLE_TO_REMOVE_REPLACED);
    return 0;
}

// The name of a file in the folder of a save's temporary files: ~kestrune-<digits>-<digits>-<digits>.tmp.
bool temporaryName(const std::wstring& name) {
    const std::size_t cut = name.find_last_of(L'\\');
    const std::wstring last = name.substr(cut + 1);
    if (last.rfind(L"~kestrune-", 0) != 0 || last.size() < 19 || last.substr(last.size() - 4) != L".tmp") return false;
    int dashes = 0;
    for (std::size_t i = 10; i + 4 < last.size(); ++i) {
        if (last[i] == L'-' && last[i - 1] != L'-' && last[i + 1] != L'.') ++dashes;
        else if (last[i] < L'0' || last[i] > L'9') return false;
    }
    return dashes == 2;
}

// The real replace, once the new file is seen hidden, the backup name is free and of the
// temporary files' pattern, beside the target; a refusal otherwise.
int checkedReplace(const wchar_t* target, const wchar_t* replacement, const wchar_t* backup, unsigned long flags,
                   void* exclude, void* reserved) {
    const DWORD attributes = GetFileAttributesW(replacement);
    const std::wstring folder = std::wstring(target).substr(0, std::wstring(target).find_last_of(L'\\'));
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_HIDDEN) || !temporaryName(replacement) ||
        !temporaryName(backup) || std::wstring(backup).rfind(folder + L"\\~", 0) != 0 ||
        GetFileAttributesW(backup) != INVALID_FILE_ATTRIBUTES) {
        SetLastError(ERROR_INVALID_DATA);
        return 0;
    }
    return ReplaceFileW(target, replacement, backup, flags, exclude, reserved);
}

class SaveFiles : public FilesTest {
protected:
    win32::Win32FileSystem disk;

    // A file made behind the save's back, with the attributes given.
    void put(const std::string& name, const std::string& bytes, DWORD attributes) {
        HANDLE file = CreateFileA(path(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << name;
        DWORD written = 0;
        WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
        CloseHandle(file);
    }
    // The folder's names other than `except`, each with its bytes and whether it is hidden.
    std::vector<std::string> othersIn(const std::string& except) {
        std::vector<std::string> found;
        for (const std::string& name : namesIn(files, root)) {
            if (name == except) continue;
            const auto attributes = files.attributes(path(name));
            found.push_back((name.rfind("~kestrune-", 0) == 0 ? "temporary" : name) + "=" +
                            files.readFile(path(name)).value_or("(folder)") +
                            (attributes && attributes->hidden ? " hidden" : ""));
        }
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(SaveFiles, AReplaceThatCannotMoveTheNewFileInLetsItTakeTheTargetsPlace) {
    struct Case {
        const char* what;
        win32::Win32FileSystem::ReplaceStep step;
    };
    const Case cases[] = {
        {"both files kept their names", &keptBothNames},
        {"the old file is gone", &removedTheOld},
        {"the old file is under the backup name", &movedTheOldToTheBackup},
    };
    for (const Case& c : cases) {
        for (const DWORD attributes : {DWORD(FILE_ATTRIBUTE_NORMAL), DWORD(FILE_ATTRIBUTE_HIDDEN)}) {
            SCOPED_TRACE(std::string(c.what) + (attributes == FILE_ATTRIBUTE_HIDDEN ? ", a hidden target" : ""));
            SetFileAttributesA(path("list.plsg").c_str(), FILE_ATTRIBUTE_NORMAL);
            make("list.plsg", kOld);
            SetFileAttributesA(path("list.plsg").c_str(), attributes);
            disk.setReplaceStep(c.step);
            EXPECT_EQ(disk.writeFile(path("list.plsg"), kNew), WriteResult::Written);
            EXPECT_EQ(files.readFile(path("list.plsg")), kNew);
            const auto kept = files.attributes(path("list.plsg"));
            ASSERT_TRUE(kept);
            EXPECT_EQ(kept->hidden, attributes == FILE_ATTRIBUTE_HIDDEN) << "the target's attributes are kept";
            EXPECT_EQ(othersIn("list.plsg"), std::vector<std::string>{}) << "no backup and no temporary file left";
        }
    }
}

// When the new file cannot take the target's place either, nothing whole is deleted: the
// new content stays beside what is left of the old, both plain files a user sees.
TEST_F(SaveFiles, ANewFileThatCannotTakeTheTargetsPlaceStaysBesideTheOld) {
    make("list.plsg", kOld);
    disk.setReplaceStep(&keptBothNamesTargetHeld);
    EXPECT_EQ(disk.writeFile(path("list.plsg"), kNew), WriteResult::Failed);
    ASSERT_NE(heldTarget(), INVALID_HANDLE_VALUE);
    EXPECT_EQ(files.readFile(path("list.plsg")), kOld);
    CloseHandle(heldTarget());
    EXPECT_EQ(othersIn("list.plsg"), std::vector<std::string>{"temporary=" + kNew});

    removeTree(root);
    ASSERT_TRUE(CreateDirectoryA(root.c_str(), nullptr));
    make("list.plsg", kOld);
    disk.setReplaceStep(&movedTheOldTargetTaken);
    EXPECT_EQ(disk.writeFile(path("list.plsg"), kNew), WriteResult::Failed);
    EXPECT_EQ(othersIn(""), (std::vector<std::string>{"list.plsg=(folder)", "temporary=" + kNew, "temporary=" + kOld}));
}

TEST_F(SaveFiles, AnyOtherFailureLeavesTheTargetAsItWasAndNothingBeside) {
    for (const auto step : {&refused, &couldNotRemoveTheOld}) {
        make("list.plsg", kOld);
        disk.setReplaceStep(step);
        EXPECT_EQ(disk.writeFile(path("list.plsg"), kNew), WriteResult::CannotOpen);
        EXPECT_EQ(files.readFile(path("list.plsg")), kOld);
        EXPECT_EQ(othersIn("list.plsg"), std::vector<std::string>{});
    }
}

TEST_F(SaveFiles, TheTemporaryFileIsHiddenWhileItExistsAndTheTargetIsNot) {
    make("list.plsg", kOld);
    disk.setReplaceStep(&checkedReplace);
    EXPECT_EQ(disk.writeFile(path("list.plsg"), kNew), WriteResult::Written);
    EXPECT_EQ(files.readFile(path("list.plsg")), kNew);
    EXPECT_FALSE(files.attributes(path("list.plsg"))->hidden);

    EXPECT_EQ(disk.writeFile(path("new.plsg"), kNew), WriteResult::Written);
    EXPECT_FALSE(files.attributes(path("new.plsg"))->hidden) << "a new target is a plain file";
    EXPECT_EQ(othersIn("list.plsg"), std::vector<std::string>{"new.plsg=" + kNew});
}

// A process of this test's own, suspended, for as long as the object lives.
struct Child {
    PROCESS_INFORMATION process{};
    Child() {
        wchar_t self[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        wchar_t line[] = L"child --gtest_list_tests";
        EXPECT_TRUE(CreateProcessW(self, line, nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr, &startup, &process));
    }
    ~Child() {
        end();
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    void end() {
        TerminateProcess(process.hProcess, 0);
        WaitForSingleObject(process.hProcess, 5000);
    }
    std::string id() const { return std::to_string(process.dwProcessId); }
};

// A save killed after its temporary file appeared leaves it: the next save into the folder
// removes those whose process no longer runs, and nothing else.
TEST_F(SaveFiles, TheNextSaveRemovesTemporaryFilesOfProcessesThatAreGone) {
    Child running;
    Child ended;   // its handle still open here, so the system still knows its id
    ended.end();
    const std::string ours = std::to_string(GetCurrentProcessId());
    const std::string gone = "3999999996";   // no process has so high an id
    const DWORD hidden = FILE_ATTRIBUTE_HIDDEN;

    const std::vector<std::string> stale = {
        "~kestrune-" + gone + "-5-0.tmp",
        "~kestrune-" + gone + "-123456-17.tmp",
        "~kestrune-" + ended.id() + "-5-0.tmp",
    };
    const std::vector<std::string> kept = {
        "~kestrune-" + running.id() + "-5-0.tmp", "~kestrune-" + ours + "-5-0.tmp",
        "~kestrune-0-5-0.tmp",                    "~kestrune-" + gone + "-5-0.txt",
        "~kestrune-" + gone + "-5.tmp",           "~kestrune-x" + gone + "-5-0.tmp",
        "kestrune-" + gone + "-5-0.tmp",          "~kestrune-" + gone + "-5-0-1.tmp",
        "~kestrune-" + gone + "--0.tmp",          "~kestrune-" + gone + "-5-0.tmp.tmp",
    };
    for (const auto& name : stale) put(name, "left by a killed save", hidden);
    for (const auto& name : kept) put(name, "not ours to remove", hidden);
    const std::string keptOnPurpose = "~kestrune-" + gone + "-5-2.tmp";   // a failed save's plain copy
    put(keptOnPurpose, "the only copy", FILE_ATTRIBUTE_NORMAL);
    const std::string folder = "~kestrune-" + gone + "-5-4.tmp";
    ASSERT_TRUE(CreateDirectoryA(path(folder).c_str(), nullptr));
    SetFileAttributesA(path(folder).c_str(), hidden);
    put("list.plsg", kOld, FILE_ATTRIBUTE_NORMAL);

    EXPECT_EQ(files.writeFile(path("list.plsg"), kNew), WriteResult::Written);
    EXPECT_EQ(files.readFile(path("list.plsg")), kNew);
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {keptOnPurpose, folder, "list.plsg"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(files, root), expected);
}

}  // namespace
}  // namespace kestrune::platform::testing
