/*
 * Registers the window classes and runs the hidden message window, whose procedure hands timer
 * ticks and media notices to the context's callbacks and owner-drawn menu items to the active
 * menu. The context's address travels through CreateWindowExW into the window's user data, where
 * the procedure finds it at each message. The destructor cuts that link before the window goes.
 */
#include "platform/win32/backend_context.h"

#include "platform/win32/native_window.h"

namespace kestrune::platform::win32 {
namespace {

LRESULT CALLBACK messageWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(create->lpCreateParams));
    }
    // Null for messages that come before WM_NCCREATE and after the destructor has cleared it;
    // those get default handling, as does WM_NCCREATE itself, whose default answer lets creation
    // go on.
    auto* context = reinterpret_cast<BackendContext*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (context) {
        switch (message) {
        case WM_TIMER:
            if (context->onTimer) context->onTimer(UINT_PTR(wParam));
            return 0;
        case MM_MCINOTIFY:
            if (context->onMediaNotice) context->onMediaNotice(MediaDevice(lParam), Notice(wParam));
            return 0;
        case WM_MEASUREITEM:
        case WM_DRAWITEM:
            if (context->routeMenuMessage(message, lParam)) return TRUE;
            break;
        default:
            break;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The classes are not unregistered with the context, so a second one in the same process finds
// them here.
void registerClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, UINT style) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    if (GetClassInfoExW(instance, name, &existing)) return;   // an earlier backend did it
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof(cls);
    cls.style = style;
    cls.lpfnWndProc = proc;
    cls.hInstance = instance;
    cls.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));   // IDC_ARROW
    cls.lpszClassName = name;
    RegisterClassExW(&cls);
}

}  // namespace

BackendContext::BackendContext() : instance(GetModuleHandleW(nullptr)) {
    registerClass(instance, kTopLevelClass, NativeWindow::windowProc, 0);
    registerClass(instance, kChildClass, NativeWindow::windowProc, 0);
    // Without CS_DBLCLKS the second press of a double click arrives as an ordinary button press.
    registerClass(instance, kDoubleClickChildClass, NativeWindow::windowProc, CS_DBLCLKS);
    registerClass(instance, kMessageClass, messageWindowProc, 0);
    // Needs kMessageClass registered first. Messages already arrive during this call, when the
    // context's members are initialised but messageWindow is not yet assigned.
    messageWindow = CreateWindowExW(WS_EX_TOOLWINDOW, kMessageClass, L"", WS_POPUP, 0, 0, 0, 0,
                                    nullptr, nullptr, instance, this);
}

BackendContext::~BackendContext() {
    if (messageWindow) {
        // DestroyWindow sends its last messages before it returns; with the pointer cleared they
        // cannot reach a context being destroyed.
        SetWindowLongPtrW(messageWindow, GWLP_USERDATA, 0);
        DestroyWindow(messageWindow);
    }
}

bool BackendContext::routeMenuMessage(UINT message, LPARAM lParam) {
    if (!activeMenu) return false;
    if (message == WM_MEASUREITEM) {
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        // Owner-drawn controls such as buttons and list boxes send the same messages; false leaves
        // those to the caller.
        if (item->CtlType != ODT_MENU) return false;
        activeMenu->measure(*item);
        return true;
    }
    if (message == WM_DRAWITEM) {
        auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->CtlType != ODT_MENU) return false;
        activeMenu->draw(*item);
        return true;
    }
    return false;
}

}  // namespace kestrune::platform::win32
