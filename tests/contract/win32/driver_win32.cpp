// The Windows driver: real time passes with the loop dispatching, and a second thread plays
// the user at the real dialogs and menus, finding them among this process's windows.
#include "driver.h"

#include <windows.h>
#include <mmsystem.h>
#include <shlobj.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/win32/handovers_win32.h"

namespace kestrune::contract {
namespace {

// Runs the contract tests against the real platform on the test's own thread, while a second
// thread answers the dialogs and menus that block it. Waits made through pass() keep dispatching
// messages, so the program under test goes on running. Answers are queued under mutex_ before the
// dialog or menu opens; the user thread polls for the window, takes the answer and posts the
// matching commands or keys. Sound is judged by recording the capture device, and a second launch
// is this same executable, told what to do through an environment variable.
constexpr int kFileNameCombo = 0x47C;   // cmb13: the file-name field of the open and save dialogs
constexpr int kFileNameEdit = 0x480;    // edt1: the same field in the older dialog layout
constexpr UINT kGetMenuHandle = 0x01E1; // MN_GETHMENU

// Empties the calling thread's queue without ever blocking. The null window also takes thread
// messages, and a WM_QUIT is removed here without ending anything.
void pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// A failed call leaves the buffer empty and so matches nothing. Names are cut at 31 characters, so
// a longer class name could not be matched.
bool classIs(HWND window, const wchar_t* name) {
    wchar_t buffer[32] = {};
    GetClassNameW(window, buffer, 32);
    return lstrcmpW(buffer, name) == 0;
}

// A shown window of this process that `match` accepts, or nothing.
HWND findWindow(const std::function<bool(HWND)>& match) {
    struct Search {
        const std::function<bool(HWND)>* match;
        HWND found = nullptr;
    } search{&match};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            // The process test comes first, so `match` is only run on this process's visible
            // windows. TRUE goes on to the next window; FALSE below ends the search at the first
            // match.
            if (process != GetCurrentProcessId() || !IsWindowVisible(window) || !(*s->match)(window)) return TRUE;
            s->found = window;
            return FALSE;
        },
        LPARAM(&search));
    return search.found;
}

// Looks at once, then every 20 ms, so 15000 allows 750 looks. It sleeps without dispatching
// messages, which suits the user thread but would stall a dialog if called from the thread that
// runs it.
HWND waitForWindow(const std::function<bool(HWND)>& match, int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 20) {
        if (HWND found = findWindow(match)) return found;
        Sleep(20);
    }
    return nullptr;
}

// #32770 is the class of ordinary dialogs, message boxes included, so the file-name field is what
// tells a file dialog apart.
bool isFileDialog(HWND window) {
    return classIs(window, L"#32770") &&
           (GetDlgItem(window, kFileNameCombo) || GetDlgItem(window, kFileNameEdit));
}

// Records the default capture device, 44.1 kHz 16-bit stereo, into one buffer of a fixed
// length, from construction on.
class Capture {
public:
    // Two shorts per frame: 100 ms gives 4410 frames, hence 8820 samples. The vector must not be
    // resized afterwards, because the header handed to the device points into it.
    explicit Capture(int ms) : samples_(std::size_t(ms) * kRate / 1000 * 2) {
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = 2;
        format.nSamplesPerSec = kRate;
        format.wBitsPerSample = 16;
        format.nBlockAlign = 4;
        format.nAvgBytesPerSec = kRate * 4;
        // No callback is asked for, so the end of the recording shows only as WHDR_DONE in the
        // header. A null in_ marks a device that did not open.
        if (waveInOpen(&in_, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
            in_ = nullptr;
            return;
        }
        header_.lpData = reinterpret_cast<LPSTR>(samples_.data());
        header_.dwBufferLength = DWORD(samples_.size() * sizeof(short));
        waveInPrepareHeader(in_, &header_, sizeof header_);
        waveInAddBuffer(in_, &header_, sizeof header_);
        waveInStart(in_);
    }
    ~Capture() {
        if (!in_) return;
        // The reset hands the pending buffer back. Without it the header could not be unprepared
        // nor the device closed while the buffer was still queued.
        waveInReset(in_);
        waveInUnprepareHeader(in_, &header_, sizeof header_);
        waveInClose(in_);
    }
    // The device holds the addresses of header_ and of the sample data, so a copy would point at
    // another object's buffer.
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    // Waits for the buffer to fill; then the RMS of each stretch of the left channel that
    // carries sound. Nothing when the device did not open or the buffer did not fill.
    std::optional<std::vector<double>> soundStretches() {
        if (!in_) return std::nullopt;
        // Allows up to 2 seconds beyond the time the caller has already spent recording.
        for (int i = 0; i < 100 && !(header_.dwFlags & WHDR_DONE); ++i) Sleep(20);
        if (!(header_.dwFlags & WHDR_DONE) || header_.dwBytesRecorded < header_.dwBufferLength) return std::nullopt;
        // A frame is 4 bytes, two 16-bit channels. A 50 ms stretch, for example, would be 44100 *
        // 50 / 1000 = 2205 frames; an incomplete stretch at the end is left out.
        const std::size_t frames = header_.dwBytesRecorded / 4, stretch = kRate * kListenStretchMs / 1000;
        std::vector<double> heard;
        for (std::size_t start = 0; start + stretch <= frames; start += stretch) {
            double power = 0;
            for (std::size_t i = start; i < start + stretch; ++i) power += double(samples_[2 * i]) * samples_[2 * i];
            // Scaled so that full level is about 1: a steady sample value of 16384 gives 0.5.
            // Silent stretches are dropped, so an empty vector means a complete recording without
            // sound, unlike the nullopt of a failed one.
            const double rms = std::sqrt(power / double(stretch)) / 32768.0;
            if (rms > kSilence) heard.push_back(rms);
        }
        return heard;
    }

private:
    static constexpr DWORD kRate = 44100;
    std::vector<short> samples_;
    HWAVEIN in_ = nullptr;
    WAVEHDR header_{};
};

constexpr const char* kHoldStart = "KESTRUNE_HOLD_START";   // "<ms> <note path> [dies]"

// The other launch of anotherLaunchHoldsTheStart: this program again, run by the driver.
TEST(AnotherLaunch, HoldsTheStart) {
    char asked[MAX_PATH + 32] = {};
    // In an ordinary run of the suite the variable is unset and this test skips itself.
    if (!GetEnvironmentVariableA(kHoldStart, asked, sizeof asked)) GTEST_SKIP() << "run by the start's contract";
    char note[MAX_PATH] = {};
    int holdMs = 0;
    char dies[8] = {};
    // The widths leave room for the terminators in note and dies. Two fields are enough because
    // the third is optional.
    ASSERT_GE(sscanf(asked, "%d %259s %7s", &holdMs, note, dies), 2);
    auto os = platform::createPlatform(0, nullptr);
    os->handovers().handOver({}, 0);
    Sleep(DWORD(holdMs));
    // The file's existence is the whole message. It is created before `os` is destroyed or the
    // process killed, so it is there before either kind of ending.
    CloseHandle(CreateFileA(note, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    // Ends the process without running destructors, so `os` is never torn down and the system
    // closes its handles, as after a crash.
    if (dies[0]) TerminateProcess(GetCurrentProcess(), 9);
}

class Win32Driver final : public Driver {
public:
    // Must be constructed on the thread that will show the menus: its id is kept here, and the
    // menu keys are posted to that thread.
    Win32Driver() : platform_(platform::createPlatform(0, nullptr)), uiThread_(GetCurrentThreadId()) {}

    // The order matters: the other launch has its note in one of the folders, so it is waited for
    // before they are removed. The user thread must be joined, since destroying a joinable
    // std::thread ends the program. platform_ is still alive during the pump, as members go after
    // this body.
    ~Win32Driver() override {
        if (other_.hProcess) {
            WaitForSingleObject(other_.hProcess, 30000);
            CloseHandle(other_.hProcess);
            CloseHandle(other_.hThread);
        }
        if (user_.joinable()) user_.join();
        pump();   // a quit left waiting must not end the next test's loop
        for (const std::string& folder : folders_) removeTree(folder);
    }

    platform::Platform& platform() override { return *platform_; }
    bool real() const override { return true; }

    void pass(int ms) override {
        const DWORD end = GetTickCount() + DWORD(ms);
        for (;;) {
            pump();
            const DWORD now = GetTickCount();
            // The signed difference survives the tick counter's wrap: with end = 5 and now =
            // 0xFFFFFFFB it is 10, so there are 10 ms left.
            if (LONG(end - now) <= 0) break;
            // Sleeps until a message arrives or the remaining time is over, so messages are
            // dispatched promptly without spinning.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, end - now, QS_ALLINPUT);
        }
        pump();
    }
    int slackMs() const override { return 150; }

    std::optional<std::vector<double>> listen(int ms) override {
        // Recording starts before the time passes, and the loop keeps dispatching meanwhile. The
        // buffer is as long as the pass, so soundStretches only has to wait for the remainder.
        Capture capture(ms);
        pass(ms);
        return capture.soundStretches();
    }
    bool canListen() const override { return std::getenv("KESTRUNE_SINK") != nullptr; }

    std::string tone(const std::string& file, std::uint32_t) override {
        // Z: is the drive Wine maps to the host's root by default, so /media/a.wav becomes
        // Z:\media\a.wav.
        std::string path = std::string("Z:") + KESTRUNE_MEDIA_DIR + "/" + file;
        for (char& c : path)
            if (c == '/') c = '\\';
        return path;
    }

    void anotherLaunchHoldsTheStart(int holdMs, bool dies) override {
        // The scratch folder is new and empty, so a file of this name can only come from the other
        // launch.
        note_ = scratchFolder() + "\\let-go";
        // The child copies the environment when it is created, so the variable is set just before
        // and removed right after, ahead of the assertion, so that a failed launch does not leave
        // it set.
        SetEnvironmentVariableA(kHoldStart, (std::to_string(holdMs) + " " + note_ + (dies ? " dies" : "")).c_str());
        wchar_t self[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // A writable array, because CreateProcessW may modify the command line it is given.
        wchar_t line[] = L"child --gtest_filter=AnotherLaunch.HoldsTheStart";
        const bool started = CreateProcessW(self, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &other_);
        SetEnvironmentVariableA(kHoldStart, nullptr);
        ASSERT_TRUE(started);
        // Returns once the other launch has the start, or after about 30 seconds without it; the
        // caller's own checks then decide.
        for (int waited = 0; !startHeld() && waited < 30000; waited += 10) Sleep(10);
    }
    bool anotherLaunchLetGo() override { return GetFileAttributesA(note_.c_str()) != INVALID_FILE_ATTRIBUTES; }
    bool startHeld() override {
        // Held means that the named mutex exists, whether or not a thread owns it. If it did not
        // exist, this call creates it for a moment and CloseHandle removes it again. The error
        // code has to be read before any other call can change it.
        const HANDLE start = CreateMutexW(nullptr, FALSE, platform::win32::kStartName);
        const bool held = start && GetLastError() == ERROR_ALREADY_EXISTS;
        CloseHandle(start);
        return held;
    }

    std::string scratchFolder() override {
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        // The process id and the count so far make the name unique within one driver, such as
        // kestrune-contract-1234-0. The next test's driver counts from 0 again, so leftovers under
        // the same name are cleared first.
        std::string folder = std::string(temp) + "kestrune-contract-" + std::to_string(GetCurrentProcessId()) +
                             "-" + std::to_string(folders_.size());
        removeTree(folder);
        CreateDirectoryA(folder.c_str(), nullptr);
        folders_.push_back(folder);
        return folder;
    }

    void putFile(const std::string& path, const std::string& bytes) override {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
        DWORD written = 0;
        WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
        CloseHandle(file);
    }

    void makeFolder(const std::string& path) override {
        ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr)) << path;
    }

    // Input goes in as the hardware's would, through the system's input queue, and reaches
    // whichever window is under the pointer or holds the capture.
    void mouseMove(platform::Point screen) override {
        SetCursorPos(screen.x, screen.y);
        // Gives the move time to be dispatched before a button follows.
        pass(30);
    }
    void mouseDown(platform::Point screen, platform::MouseButton button) override {
        mouseMove(screen);
        sendButton(button, true);
    }
    void mouseUp(platform::Point screen, platform::MouseButton button) override {
        mouseMove(screen);
        sendButton(button, false);
    }

    void doubleClick(platform::Point screen) override {
        mouseMove(screen);
        // Each button event passes 40 ms, so the second press comes about 80 ms after the first,
        // well within the default double-click time, with the pointer unmoved.
        for (int i = 0; i < 2; ++i) {
            sendButton(platform::MouseButton::Left, true);
            sendButton(platform::MouseButton::Left, false);
        }
    }

    void key(int virtualKey, platform::KeyPress modifiers) override {
        std::vector<WORD> held;
        if (modifiers.shift) held.push_back(VK_SHIFT);
        if (modifiers.ctrl) held.push_back(VK_CONTROL);
        if (modifiers.alt) held.push_back(VK_MENU);
        for (WORD k : held) sendKey(k, true);
        sendKey(WORD(virtualKey), true);
        sendKey(WORD(virtualKey), false);
        // Released in reverse order: Ctrl and Shift go down as Shift, Ctrl and come up as Ctrl,
        // Shift around the key.
        for (auto k = held.rbegin(); k != held.rend(); ++k) sendKey(*k, false);
        pass(50);
    }

    std::vector<Shown> windowsIn(const platform::Window& window) override {
        std::vector<Shown> found;
        // This visits descendants at every depth, not just direct children. The rectangles stored
        // are in screen coordinates, as position and size.
        EnumChildWindows(
            reinterpret_cast<HWND>(INT_PTR(window.handle())),
            [](HWND child, LPARAM data) -> BOOL {
                std::wstring text(std::size_t(GetWindowTextLengthW(child)) + 1, L'\0');
                // The extra character made room for the terminator; resizing to the number
                // actually copied drops it again.
                text.resize(std::size_t(GetWindowTextW(child, text.data(), int(text.size()))));
                std::string utf8(std::size_t(WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                                                 nullptr, nullptr)),
                                 '\0');
                WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), int(utf8.size()), nullptr,
                                    nullptr);
                RECT r{};
                GetWindowRect(child, &r);
                reinterpret_cast<std::vector<Shown>*>(data)->push_back(
                    {utf8, {r.left, r.top, r.right - r.left, r.bottom - r.top}});
                return TRUE;
            },
            LPARAM(&found));
        return found;
    }

    // As the shell does it: the window under the point, or the nearest one above it, takes the
    // drop only with WS_EX_ACCEPTFILES, and gets the paths in one HDROP.
    bool dropFiles(platform::Point screen, const std::vector<std::string>& paths) override {
        HWND target = WindowFromPoint({screen.x, screen.y});
        DWORD process = 0;
        while (target && !(GetWindowLongW(target, GWL_EXSTYLE) & WS_EX_ACCEPTFILES)) target = GetParent(target);
        if (target) GetWindowThreadProcessId(target, &process);
        if (!target || process != GetCurrentProcessId()) return false;
        std::string list;
        // Each path keeps its own terminator and one more ends the list, so two paths a and b are
        // stored as a, NUL, b, NUL, NUL.
        for (const std::string& path : paths) list += path + '\0';
        list += '\0';
        // The zeroed header leaves fWide and fNC false: the paths are read as ANSI and the point
        // as client coordinates, which is why it is converted below.
        HGLOBAL drop = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + list.size());
        auto* header = static_cast<DROPFILES*>(GlobalLock(drop));
        header->pFiles = sizeof(DROPFILES);
        POINT client{screen.x, screen.y};
        ScreenToClient(target, &client);
        header->pt = client;
        std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), list.data(), list.size());
        GlobalUnlock(drop);
        // Once posted, the memory belongs to the receiver, which frees it with DragFinish; it must
        // not be freed here.
        PostMessageW(target, WM_DROPFILES, WPARAM(drop), 0);
        pass(50);
        return true;
    }

    void answerFileDialog(std::optional<std::string> path, int afterMs) override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            dialogAnswers_.push_back({std::move(path), afterMs});
        }
        startUser();
    }

    void answerMenu(std::optional<int> index, int afterMs) override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            menuAnswers_.push_back({index, afterMs});
        }
        startUser();
    }

private:
    // An empty path means the user cancels. The delay runs from the moment the dialog is seen or,
    // after a refused name, from the moment the next answer is taken.
    struct DialogAnswer {
        std::optional<std::string> path;
        int afterMs;
    };
    // The index counts positions from 0, separators included; an empty one means Escape.
    struct MenuAnswer {
        std::optional<int> index;
        int afterMs;
    };

    // Deletes depth first, since RemoveDirectoryA takes only empty folders. A folder that does not
    // exist is passed over quietly, which scratchFolder relies on.
    static void removeTree(const std::string& folder) {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::string name = found.cFileName;
                // Following these two entries would recurse without end or climb out of the
                // folder.
                if (name == "." || name == "..") continue;
                const std::string path = folder + "\\" + name;
                // A read-only attribute would block the deletion. The directory test below uses
                // the attributes found earlier, so this reset does not affect it.
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) removeTree(path);
                else DeleteFileA(path.c_str());
            } while (FindNextFileA(search, &found));
            // Closed before the folder is removed, because an open search handle keeps it in use.
            FindClose(search);
        }
        RemoveDirectoryA(folder.c_str());
    }

    // One user thread at a time; it leaves when it has given every answer.
    void startUser() {
        if (user_.joinable()) {
            // A thread still at work will find the new answer in the queue by itself. A finished
            // one is joined first, as assigning over a joinable std::thread ends the program.
            if (!userDone_) return;
            user_.join();
        }
        userDone_ = false;
        user_ = std::thread([this] {
            for (;;) {
                std::optional<DialogAnswer> dialog;
                std::optional<MenuAnswer> menu;
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    // Only a look: the answer stays queued until its window has appeared or the
                    // wait has run out. Waiting dialog answers go before menu answers, whatever
                    // order they were queued in.
                    if (!dialogAnswers_.empty()) dialog = dialogAnswers_.front();
                    else if (!menuAnswers_.empty()) menu = menuAnswers_.front();
                    else {
                        // Set while mutex_ is held, so no answer is lost: one queued earlier is
                        // seen by this thread, and one queued later finds the flag true and starts
                        // a new thread.
                        userDone_ = true;
                        return;
                    }
                }
                if (dialog) answerDialog();
                else answerOneMenu(*menu);
            }
        });
    }

    std::optional<DialogAnswer> takeDialogAnswer() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (dialogAnswers_.empty()) return std::nullopt;
        DialogAnswer a = dialogAnswers_.front();
        dialogAnswers_.pop_front();
        return a;
    }

    // Answers one dialog: answers are typed until one is taken, then it cancels.
    void answerDialog() {
        HWND dialog = waitForWindow(isFileDialog, 15000);
        if (!dialog) {
            takeDialogAnswer();   // no dialog came: drop the answer rather than hang
            return;
        }
        for (;;) {
            std::optional<DialogAnswer> answer = takeDialogAnswer();
            if (!answer) {
                // With no answers left the dialog is cancelled, so that the call that opened it
                // returns and the test can go on.
                PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                waitGone(dialog);
                return;
            }
            Sleep(DWORD(answer->afterMs));
            if (!answer->path) {
                PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                waitGone(dialog);
                return;
            }
            const int field = GetDlgItem(dialog, kFileNameCombo) ? kFileNameCombo : kFileNameEdit;
            SetDlgItemTextA(dialog, field, answer->path->c_str());
            // Posted, not sent, so this thread does not block while the dialog handles the
            // command, perhaps behind a message box. The parameters are those of a real button
            // click.
            PostMessageW(dialog, WM_COMMAND, IDOK, LPARAM(GetDlgItem(dialog, IDOK)));
            if (waitGone(dialog)) return;
            // Still open: the name was refused, with a message box the user closes.
            if (HWND box = findWindow([dialog](HWND w) {
                    // The owner tells the refusal's message box from other dialogs of this
                    // process.
                    return w != dialog && classIs(w, L"#32770") && GetWindow(w, GW_OWNER) == dialog;
                })) {
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                waitGone(box);
            }
        }
    }

    void sendButton(platform::MouseButton button, bool down) {
        // Rows are indexed by the value of MouseButton and must keep its order; column 0 is
        // release, column 1 is press.
        static const DWORD flags[3][2] = {{MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN},
                                          {MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_RIGHTDOWN},
                                          {MOUSEEVENTF_MIDDLEUP, MOUSEEVENTF_MIDDLEDOWN}};
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flags[int(button)][down ? 1 : 0];
        SendInput(1, &input, sizeof(input));
        pass(40);
    }

    void sendKey(WORD virtualKey, bool down) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = virtualKey;
        input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
        SendInput(1, &input, sizeof(input));
        pass(20);
    }

    // A hidden window counts as gone. False after about 1.5 seconds means it is still showing,
    // which answerDialog takes as a refused name.
    static bool waitGone(HWND window) {
        for (int waited = 0; waited < 1500; waited += 20) {
            if (!IsWindow(window) || !IsWindowVisible(window)) return true;
            Sleep(20);
        }
        return false;
    }

    void answerOneMenu(const MenuAnswer& answer) {
        HWND menuWindow = waitForWindow([](HWND w) { return classIs(w, L"#32768"); }, 15000);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Removed even when no menu came, or the user thread would wait for the same answer
            // again. `answer` refers to the thread's own copy, so it stays valid.
            menuAnswers_.pop_front();
        }
        if (!menuWindow) return;
        Sleep(DWORD(answer.afterMs));
        if (!answer.index) {
            // Posted to the thread, whose queue the menu's own loop reads while it is open.
            PostThreadMessageW(uiThread_, WM_KEYDOWN, VK_ESCAPE, 0);
            waitGone(menuWindow);
            return;
        }
        // Down moves to the next item that can be chosen, from none at first.
        HMENU menu = HMENU(SendMessageW(menuWindow, kGetMenuHandle, 0, 0));
        int presses = 0;
        for (int i = 0; i <= *answer.index; ++i) {
            MENUITEMINFOW info{};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_FTYPE;
            // Separators take no key press. With Open, a separator and Exit, index 2 gives two
            // presses: one for Open, none for the separator, one for Exit. If the menu handle
            // could not be had, each position counts as a press.
            if (menu && GetMenuItemInfoW(menu, UINT(i), TRUE, &info) && (info.fType & MFT_SEPARATOR)) continue;
            ++presses;
        }
        for (int i = 0; i < presses; ++i) {
            PostThreadMessageW(uiThread_, WM_KEYDOWN, VK_DOWN, 0);
            Sleep(30);
        }
        // Return alone: the menu takes the key down, and a character left behind would close the
        // next menu at once.
        PostThreadMessageW(uiThread_, WM_KEYDOWN, VK_RETURN, 0);
        waitGone(menuWindow);
    }

    std::unique_ptr<platform::Platform> platform_;
    PROCESS_INFORMATION other_{};
    std::string note_;
    DWORD uiThread_;
    std::vector<std::string> folders_;
    // Guards both answer queues, which the test thread fills and the user thread empties.
    std::mutex mutex_;
    std::deque<DialogAnswer> dialogAnswers_;
    std::deque<MenuAnswer> menuAnswers_;
    std::thread user_;
    // Atomic because startUser reads it without the lock. It starts true, as no user thread is
    // running yet.
    std::atomic<bool> userDone_{true};
};

}  // namespace

std::unique_ptr<Driver> makeDriver() { return std::make_unique<Win32Driver>(); }

}  // namespace kestrune::contract
