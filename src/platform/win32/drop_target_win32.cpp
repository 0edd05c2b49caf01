/*
 * Ties a window's drop handler to the lifetime of a registration object: construction installs the
 * handler and turns dropping on, destruction undoes both. Each drop calls the callback once per
 * path, synchronously, before the drop handle is released.
 */
#include "platform/win32/drop_target_win32.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/win32/native_window.h"

namespace kestrune::platform::win32 {
namespace {

void readDrop(HDROP drop, const std::function<void(const std::string&)>& item) {
    const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // The length returned leaves out the NUL, so the buffer has one character more; the resize
        // then trims the string to the characters copied.
        const UINT length = DragQueryFileA(drop, i, nullptr, 0);
        std::string path(std::size_t(length) + 1, '\0');
        path.resize(DragQueryFileA(drop, i, path.data(), length + 1));
        item(path);
    }
    DragFinish(drop);
}

class Win32DropRegistration final : public DropRegistration {
public:
    Win32DropRegistration(NativeWindow* window, std::function<void(const std::string&)> item)
        : window_(window) {
        // Without a native window the registration is an inert object, and the destructor skips
        // its work too.
        if (!window_) return;
        // The handler is in place before the window starts to accept files.
        window_->setDropHandler([item = std::move(item)](HDROP drop) { readDrop(drop, item); });
        DragAcceptFiles(window_->hwnd(), TRUE);
    }
    ~Win32DropRegistration() override {
        if (!window_) return;
        if (window_->hwnd()) DragAcceptFiles(window_->hwnd(), FALSE);
        window_->setDropHandler(nullptr);
    }

private:
    NativeWindow* window_;
};

}  // namespace

std::unique_ptr<DropRegistration> Win32DropTargets::registerWindow(
    Window& window, std::function<void(const std::string& path)> item) {
    // Every window of this backend is bound to its HWND, so the handle finds it without RTTI.
    NativeWindow* native = NativeWindow::fromHandle(reinterpret_cast<HWND>(window.handle()));
    return std::make_unique<Win32DropRegistration>(native, std::move(item));
}

}  // namespace kestrune::platform::win32
