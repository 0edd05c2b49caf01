// How a save puts its new file in the target's place and what it leaves in the folder: the
// rename refused as the system may refuse it, a kill at each step, the temporary files of saves
// that were killed, and the temporary file hidden while it exists.
#include "files_fixture.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/files_win32.h"

namespace kestrune::platform::testing {
namespace {

const std::string kOld = "C:\\old.mp3\r\n";
const std::string kNew = "C:\\new.mp3\r\n";

// The target as another program holds it open from the rename on, until the test lets go.
HANDLE& heldTarget() {
    static HANDLE held = INVALID_HANDLE_VALUE;
    return held;
}
std::wstring& targetName() {
    static std::wstring name;
    return name;
}
void holdTheTargetAtTheRename(win32::Win32FileSystem::WriteStep step, const wchar_t*) {
    if (step == win32::Win32FileSystem::WriteStep::Rename)
        heldTarget() = CreateFileW(targetName().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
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

// What the new file was at each step: its attributes, and whether it was of the pattern and
// beside the target.
struct SeenStep {
    win32::Win32FileSystem::WriteStep step;
    DWORD attributes;
    bool besideTheTarget;
};
std::vector<SeenStep>& seenSteps() {
    static std::vector<SeenStep> seen;
    return seen;
}
void noteTheNewFile(win32::Win32FileSystem::WriteStep step, const wchar_t* file) {
    const std::wstring name = file;
    const std::wstring folder = targetName().substr(0, targetName().find_last_of(L'\\') + 1);
    seenSteps().push_back({step, GetFileAttributesW(file),
                           name == targetName() || (temporaryName(name) && name.rfind(folder + L"~", 0) == 0)});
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

// A rename the system refuses, as when another program opens the target after the save looked,
// leaves the target as it was and no new file beside it.
TEST_F(SaveFiles, ARefusedRenameLeavesTheTargetAsItWasAndNothingBeside) {
    make("list.plsg", kOld);
    targetName() = wide(path("list.plsg"));
    disk.setWriteHook(&holdTheTargetAtTheRename);
    EXPECT_EQ(disk.writeFile(path("list.plsg"), kNew), WriteResult::Failed);
    ASSERT_NE(heldTarget(), INVALID_HANDLE_VALUE);
    CloseHandle(heldTarget());
    EXPECT_EQ(files.readFile(path("list.plsg")), kOld);
    EXPECT_EQ(othersIn("list.plsg"), std::vector<std::string>{});
}

// The new file is hidden while it is written and has the target's attributes by the rename:
// a hidden and system target stays so, a plain or a new one is a plain file.
TEST_F(SaveFiles, TheNewFileIsHiddenWhileWrittenAndHasTheTargetsAttributesByTheRename) {
    using Step = win32::Win32FileSystem::WriteStep;
    struct Case {
        const char* what;
        std::optional<DWORD> old;
        DWORD after;
    };
    const Case cases[] = {
        {"a plain target", DWORD(FILE_ATTRIBUTE_NORMAL), FILE_ATTRIBUTE_ARCHIVE},
        {"a hidden system target", DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
         FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE},
        {"a new target", std::nullopt, FILE_ATTRIBUTE_ARCHIVE},
    };
    disk.setWriteHook(&noteTheNewFile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeleteFileA(path("list.plsg").c_str());
        if (c.old) {
            make("list.plsg", kOld);
            SetFileAttributesA(path("list.plsg").c_str(), *c.old);
        }
        targetName() = wide(path("list.plsg"));
        seenSteps().clear();
        EXPECT_EQ(disk.writeFile(path("list.plsg"), kNew), WriteResult::Written);
        EXPECT_EQ(files.readFile(path("list.plsg")), kNew);
        const DWORD plain = ~DWORD(FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
        EXPECT_EQ(GetFileAttributesA(path("list.plsg").c_str()) & plain, c.after & plain);
        ASSERT_EQ(seenSteps().size(), 5u);
        const Step order[] = {Step::Create, Step::Write, Step::Attributes, Step::Rename, Step::Tidy};
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(seenSteps()[i].step, order[i]) << i;
            EXPECT_TRUE(seenSteps()[i].besideTheTarget) << i;
        }
        EXPECT_TRUE(seenSteps()[1].attributes & FILE_ATTRIBUTE_HIDDEN) << "hidden while written";
        EXPECT_EQ(seenSteps()[3].attributes & plain, c.after & plain) << "the target's attributes by the rename";
        EXPECT_EQ(othersIn("list.plsg"), std::vector<std::string>{});
    }
}

// A kill before each step of a save, in a process of this test's own: the next start finds the
// old content or the new one whole, never a hidden target, and its own save leaves the target
// alone in the folder. The killed process runs KilledSave.AtTheStepAsked.
constexpr const char* kKillStep = "KESTRUNE_KILL_AT_STEP";
constexpr const char* kKillTarget = "KESTRUNE_KILL_TARGET";
constexpr UINT kKilled = 77;

void killHere(win32::Win32FileSystem::WriteStep step, const wchar_t*) {
    char asked[8] = {};
    GetEnvironmentVariableA(kKillStep, asked, sizeof asked);
    if (int(step) == atoi(asked)) TerminateProcess(GetCurrentProcess(), kKilled);
}

TEST(KilledSave, AtTheStepAsked) {
    char target[MAX_PATH] = {};
    if (!GetEnvironmentVariableA(kKillTarget, target, MAX_PATH)) GTEST_SKIP() << "run by SaveFiles.AKillAtAnyStep...";
    win32::Win32FileSystem disk;
    disk.setWriteHook(&killHere);
    const std::string_view pieces[] = {"C:\\new.mp3\r\nC:\\mo", "re.mp3\r\n"};
    disk.writeFile(target, pieces);
    TerminateProcess(GetCurrentProcess(), kKilled + 1);   // not killed: a step was missed
}

TEST_F(SaveFiles, AKillAtAnyStepOfASaveLeavesTheOldContentOrTheNewOneWhole) {
    const std::string whole = "C:\\new.mp3\r\nC:\\more.mp3\r\n";
    const auto endsItsLine = [](std::string_view bytes) { return bytes.ends_with("\r\n"); };
    for (const bool existed : {true, false}) {
        bool sawNew = false;
        for (int step = 0; step <= int(win32::Win32FileSystem::WriteStep::Tidy); ++step) {
            SCOPED_TRACE(std::string(existed ? "a target that was there" : "a new target") + ", killed before step " +
                         std::to_string(step));
            removeTree(root);
            ASSERT_TRUE(CreateDirectoryA(root.c_str(), nullptr));
            if (existed) make("list.plsg", kOld);
            put("~kestrune-3999999996-5-0.tmp", "C:\\half", FILE_ATTRIBUTE_HIDDEN);   // an earlier kill's

            SetEnvironmentVariableA(kKillStep, std::to_string(step).c_str());
            SetEnvironmentVariableA(kKillTarget, path("list.plsg").c_str());
            wchar_t self[MAX_PATH] = {};
            GetModuleFileNameW(nullptr, self, MAX_PATH);
            STARTUPINFOW startup{};
            startup.cb = sizeof startup;
            PROCESS_INFORMATION child{};
            wchar_t line[] = L"child --gtest_filter=KilledSave.AtTheStepAsked";
            ASSERT_TRUE(CreateProcessW(self, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child));
            SetEnvironmentVariableA(kKillTarget, nullptr);
            WaitForSingleObject(child.hProcess, 30000);
            DWORD code = 0;
            GetExitCodeProcess(child.hProcess, &code);
            CloseHandle(child.hThread);
            CloseHandle(child.hProcess);
            ASSERT_EQ(code, kKilled);

            const auto read = files.readFileOrWholeCopy(path("list.plsg"), 1000, endsItsLine);
            if (read == whole) sawNew = true;
            else if (existed) EXPECT_EQ(read, kOld);
            else EXPECT_FALSE(read) << "no whole copy was made yet";
            EXPECT_FALSE(sawNew && read != whole) << "once whole at the target, the new content stays";
            EXPECT_FALSE(files.attributes(path("list.plsg")).value_or(FileAttributes{}).hidden);

            EXPECT_EQ(files.writeFile(path("list.plsg"), kNew), WriteResult::Written);
            EXPECT_EQ(othersIn("list.plsg"), std::vector<std::string>{}) << "no copy left beside";
        }
        EXPECT_TRUE(sawNew);
    }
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
// removes those whose process no longer runs, hidden or not, and nothing else.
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
    // An earlier version's failed replace kept plain copies; once a save has put its own file
    // in place they are no one's only copy.
    put("~kestrune-" + gone + "-5-2.tmp", "an earlier version's copy", FILE_ATTRIBUTE_NORMAL);
    const std::string folder = "~kestrune-" + gone + "-5-4.tmp";
    ASSERT_TRUE(CreateDirectoryA(path(folder).c_str(), nullptr));
    SetFileAttributesA(path(folder).c_str(), hidden);
    put("list.plsg", kOld, FILE_ATTRIBUTE_NORMAL);

    EXPECT_EQ(files.writeFile(path("list.plsg"), kNew), WriteResult::Written);
    EXPECT_EQ(files.readFile(path("list.plsg")), kNew);
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {folder, "list.plsg"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(files, root), expected);
}

}  // namespace
}  // namespace kestrune::platform::testing
