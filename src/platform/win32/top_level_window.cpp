#include "platform/win32/top_level_window.h"

#include "platform/win32/wide_text.h"

namespace kestrune::platform::win32 {
namespace {

// Hot key identifiers are ours to choose below 0xC000; index i stands for MediaKey i, and so
// does key i of the list.
constexpr int kHotKeyBase = 0x4B00;
// WM_APPCOMMAND below numbers its commands in this same order; change one without the other and a
// next-track command would be recorded under another key's code.
constexpr UINT kMediaHotKeys[] = {VK_MEDIA_PLAY_PAUSE, VK_MEDIA_STOP, VK_MEDIA_NEXT_TRACK, VK_MEDIA_PREV_TRACK};
constexpr UINT kNoRepeat = 0x4000;   // MOD_NOREPEAT: one WM_HOTKEY per press

}  // namespace

// The default settings give WS_CAPTION, WS_CLIPCHILDREN and WS_SYSMENU with WS_EX_DLGMODALFRAME
// and WS_EX_APPWINDOW; `resizable` swaps the dialog frame for WS_THICKFRAME.
TopLevelStyles topLevelStyles(const TopLevelParams& params) {
    DWORD style = WS_CAPTION | WS_CLIPCHILDREN;
    DWORD ex = 0;
    if (params.systemMenu) style |= WS_SYSMENU;
    if (params.minimizeBox) style |= WS_MINIMIZEBOX;
    if (params.maximizeBox) style |= WS_MAXIMIZEBOX;
    if (params.resizable) style |= WS_THICKFRAME;
    else ex |= WS_EX_DLGMODALFRAME;
    if (params.taskbarEntry) ex |= WS_EX_APPWINDOW;
    if (params.topmost) ex |= WS_EX_TOPMOST;
    if (params.toolWindow) ex |= WS_EX_TOOLWINDOW;
    return {style, ex};
}

TopLevelWindow::TopLevelWindow(BackendContext& context, const TopLevelParams& params)
    : WindowOf<Window>(context, params.background) {
    const TopLevelStyles styles = topLevelStyles(params);
    // The bounds are for 96 DPI. Windows scales a program that is not DPI-aware and tells it
    // the frame of 96 DPI; Wine scales nothing and draws a larger caption at a higher DPI, so
    // the window grows by what its frame grew, and the client area the skin fills stays.
    Rect outer = params.outer;
    RECT now{}, at96{};
    AdjustWindowRectEx(&now, styles.style, FALSE, styles.exStyle);
    AdjustWindowRectExForDpi(&at96, styles.style, FALSE, styles.exStyle, 96);
    outer.width += (now.right - now.left) - (at96.right - at96.left);
    outer.height += (now.bottom - now.top) - (at96.bottom - at96.top);
    // Created hidden: the owner shows it when the program starts.
    createOwn(styles.exStyle, kTopLevelClass, wideFrom1251(params.caption1251), styles.style, outer, nullptr);
    if (!hwnd()) return;
    setFont(params.font);

    const std::string& icon = params.iconResource;
    if (!icon.empty() && FindResourceA(context.instance, icon.c_str(), MAKEINTRESOURCEA(14))) {   // RT_GROUP_ICON
        bigIcon_ = HICON(LoadImageA(context.instance, icon.c_str(), IMAGE_ICON,
                                    GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
        smallIcon_ = HICON(LoadImageA(context.instance, icon.c_str(), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
        if (bigIcon_) SendMessageW(hwnd(), WM_SETICON, ICON_BIG, LPARAM(bigIcon_));
        if (smallIcon_) SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, LPARAM(smallIcon_));
    }
    mayHoldHotKeys_ = params.mediaHotKeys;
}

void TopLevelWindow::holdMediaHotKeys(bool hold) {
    // Asked only when the hold changes; giving back a key this window does not hold is refused
    // and harmless.
    for (int i = 0; i < 4; ++i) {
        UnregisterHotKey(hwnd(), kHotKeyBase + i);
        if (hold && mayHoldHotKeys_) RegisterHotKey(hwnd(), kHotKeyBase + i, kNoRepeat, kMediaHotKeys[i]);
    }
}

TopLevelWindow::~TopLevelWindow() {
    NativeWindow::setEvents({});
    holdMediaHotKeys(false);
    if (hwnd()) DestroyWindow(hwnd());   // before the icons it shows go
    if (bigIcon_) DestroyIcon(bigIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
}

LRESULT TopLevelWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        // Not passed on: DefWindowProc would destroy the window under its owner.
        if (auto query = events().closeQuery; query && !query()) return 0;
        // The callable is a local copy, so replacing the window's callbacks from inside it does
        // not pull away the one that is running.
        if (auto closed = events().closed) closed();
        return 0;
    }
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            // When the focus is on the window itself or outside it, the child remembered earlier
            // stays remembered.
            if (focus && IsChild(hwnd(), focus)) lastFocus_ = focus;
        }
        break;
    case WM_SETFOCUS:
        // The child may have been destroyed since it was remembered, so it is checked again; if it
        // is gone, the base handling takes the message.
        if (lastFocus_ && IsChild(hwnd(), lastFocus_)) {
            SetFocus(lastFocus_);
            return 0;
        }
        break;
    case WM_APPCOMMAND: {
        // A child's default handling hands the command to its parent, up to here.
        const int command = GET_APPCOMMAND_LPARAM(lParam);
        const int index = command == APPCOMMAND_MEDIA_PLAY_PAUSE ? 0
                        : command == APPCOMMAND_MEDIA_STOP ? 1
                        : command == APPCOMMAND_MEDIA_NEXTTRACK ? 2
                        : command == APPCOMMAND_MEDIA_PREVIOUSTRACK ? 3 : -1;
        if (index < 0) break;
        // A command that came from a mouse button or another device leaves the shared context as
        // it was.
        if (GET_DEVICE_LPARAM(lParam) == FAPPCOMMAND_KEY) context().appCommandKey = int(kMediaHotKeys[index]);
        if (auto media = events().mediaKey) media(MediaKey(index));
        return TRUE;
    }
    case WM_HOTKEY: {
        // Id 0x4B02 gives index 2, the next track; the system's own hot key ids are negative and
        // fall out at the range check.
        const int index = int(wParam) - kHotKeyBase;
        if (index >= 0 && index < 4) {
            if (auto media = events().mediaKey) media(MediaKey(index));
            return 0;
        }
        break;
    }
    default: break;
    }
    return NativeWindow::onMessage(message, wParam, lParam);
}

}  // namespace kestrune::platform::win32
