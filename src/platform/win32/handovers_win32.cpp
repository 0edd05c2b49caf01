/*
 * Passes a list of paths from one process to a window of another and reports whether it took them.
 * The sender turns the paths into one UTF-8 body, finds a marked window and waits for its answer.
 * The listener hooks its window's messages, checks and queues the paths while the sender waits,
 * and calls the callback later from a message posted to itself, so the sender does not wait for
 * the callback's work.
 */
#include "platform/win32/handovers_win32.h"

#include <windows.h>

#include "platform/handover_message.h"
#include "platform/win32/native_window.h"

namespace kestrune::platform::win32 {
namespace {

constexpr UINT kHandoverDelivery = WM_APP + 25;

// TRUE lets EnumWindows go on and FALSE ends it, so the first match is taken and the caller's
// handle stays null when there is none.
BOOL CALLBACK findListener(HWND window, LPARAM found) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    if (lstrcmpW(name, kTopLevelClass) != 0 || !GetPropW(window, kHandoverProperty)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

class Win32HandoverRegistration final : public HandoverRegistration, private NativeWindow::MessageHook {
public:
    Win32HandoverRegistration(NativeWindow* window, CodePages& codePages,
                              std::function<void(const std::vector<std::string>&)> paths)
        : window_(window), codePages_(codePages), paths_(std::move(paths)) {
        if (!window_) return;
        window_->setMessageHook(this);
        // The mark goes on after the hook, so a sender that finds the window also finds it ready
        // to answer; the destructor undoes the two in reverse.
        SetPropW(window_->hwnd(), kHandoverProperty, HANDLE(1));
    }
    ~Win32HandoverRegistration() override {
        if (!window_) return;
        // The handle may be gone by now, but the NativeWindow object must still exist.
        if (window_->hwnd()) RemovePropW(window_->hwnd(), kHandoverProperty);
        window_->setMessageHook(nullptr);
    }

private:
    bool onMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) override {
        if (message == WM_COPYDATA) {
            result = take(*reinterpret_cast<const COPYDATASTRUCT*>(lParam)) ? TRUE : FALSE;
            return true;
        }
        if (message != kHandoverDelivery) return false;
        // Taken whole first, so a hand-over that comes while these open waits for its own post.
        const auto batches = std::move(pending_);
        pending_.clear();
        // Two hand-overs queued before the first post is handled are both delivered by it, in
        // order of arrival; the second post then finds an empty list.
        for (const auto& paths : batches) paths_(paths);
        result = 0;
        return true;
    }
    bool take(const COPYDATASTRUCT& message) {
        // Size and pointer are checked before the bytes are read. An empty message may have a null
        // pointer and is left for handoverPaths to judge.
        if (message.cbData > kLargestHandover || (message.cbData && !message.lpData)) return false;
        auto paths = handoverPaths(std::uint32_t(message.dwData),
                                   std::string_view(static_cast<const char*>(message.lpData), message.cbData));
        if (!paths) return false;
        for (auto& path : *paths) path = codePages_.processFromUtf8(path);
        // The sender's data is valid only while WM_COPYDATA is being handled, so the queue owns
        // its strings.
        pending_.push_back(*std::move(paths));
        HWND window = window_->hwnd();
        PostMessageW(window, kHandoverDelivery, 0, 0);
        if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
        SetForegroundWindow(window);
        window_->raiseToTop();
        return true;
    }

    NativeWindow* window_;
    CodePages& codePages_;
    std::function<void(const std::vector<std::string>&)> paths_;
    std::vector<std::vector<std::string>> pending_;
};

}  // namespace

bool Win32Handovers::handOver(const std::vector<std::string>& paths, int timeoutMs) {
    std::vector<std::string> utf8;
    for (const auto& path : paths) utf8.push_back(codePages_.utf8FromProcess(path));
    const auto body = handoverBody(utf8);
    HWND listener = nullptr;
    EnumWindows(findListener, reinterpret_cast<LPARAM>(&listener));
    if (!body || !listener) return false;
    DWORD process = 0;
    GetWindowThreadProcessId(listener, &process);
    // Must come before the send: the listener calls SetForegroundWindow while handling the
    // message, and Windows refuses that to a background process without such leave.
    AllowSetForegroundWindow(process);
    COPYDATASTRUCT message{kHandoverTag, DWORD(body->size()), const_cast<char*>(body->data())};
    DWORD_PTR answer = FALSE;
    // True needs both a reply in time and the answer TRUE.
    return SendMessageTimeoutW(listener, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&message), SMTO_ABORTIFHUNG,
                               UINT(timeoutMs), &answer) &&
           answer == TRUE;
}

std::unique_ptr<HandoverRegistration> Win32Handovers::listen(
    Window& window, std::function<void(const std::vector<std::string>&)> paths) {
    NativeWindow* native = NativeWindow::fromHandle(reinterpret_cast<HWND>(window.handle()));
    return std::make_unique<Win32HandoverRegistration>(native, codePages_, std::move(paths));
}

}  // namespace kestrune::platform::win32
