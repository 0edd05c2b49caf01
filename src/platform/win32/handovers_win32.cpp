#include "platform/win32/handovers_win32.h"

#include <windows.h>

#include "platform/handover_message.h"
#include "platform/win32/native_window.h"

namespace kestrune::platform::win32 {
namespace {

constexpr UINT kHandoverDelivery = WM_APP + 25;

// The property alone marks the window: only a listening one of ours carries it.
BOOL CALLBACK findListener(HWND window, LPARAM found) {
    if (!GetPropW(window, kHandoverProperty)) return TRUE;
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
        const auto batches = std::move(parts_.whole);
        parts_.whole.clear();
        for (const auto& paths : batches) paths_(paths);
        result = 0;
        return true;
    }
    bool take(const COPYDATASTRUCT& message) {
        if (message.cbData > kLargestHandover || (message.cbData && !message.lpData)) return false;
        if (!parts_.take(std::uint32_t(message.dwData),
                         std::string_view(static_cast<const char*>(message.lpData), message.cbData), codePages_))
            return false;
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
    HandoverParts parts_;
};

}  // namespace

void Win32Handovers::endStart() {
    CloseHandle(start_);   // refused for none
    start_ = nullptr;
}

bool Win32Handovers::handOver(const std::vector<std::string>& paths, int timeoutMs) {
    // The start is held by the launch whose CreateMutexW made the object. The others close
    // their handle and look again, so the object goes once the holder closes its own, or
    // dies; nothing but the name is asked of it, and no release call is needed.
    while (!start_ && (start_ = CreateMutexW(nullptr, FALSE, kStartName)) && GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(start_);
        start_ = nullptr;
        Sleep(20);
    }
    std::vector<std::string> utf8;
    for (const auto& path : paths) utf8.push_back(codePages_.utf8FromProcess(path));
    HWND listener = nullptr;
    EnumWindows(findListener, reinterpret_cast<LPARAM>(&listener));
    if (!listener) return false;
    DWORD process = 0;
    GetWindowThreadProcessId(listener, &process);
    AllowSetForegroundWindow(process);
    return sendHandoverParts(utf8, [&](std::uint32_t tag, const std::string& body) {
        COPYDATASTRUCT message{tag, DWORD(body.size()), const_cast<char*>(body.data())};
        DWORD_PTR answer = FALSE;
        return SendMessageTimeoutW(listener, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&message), SMTO_ABORTIFHUNG,
                                   UINT(timeoutMs), &answer) &&
               answer == TRUE;
    });
}

std::unique_ptr<HandoverRegistration> Win32Handovers::listen(
    Window& window, std::function<void(const std::vector<std::string>&)> paths) {
    NativeWindow* native = NativeWindow::fromHandle(reinterpret_cast<HWND>(window.handle()));
    return std::make_unique<Win32HandoverRegistration>(native, codePages_, std::move(paths));
}

}  // namespace kestrune::platform::win32
