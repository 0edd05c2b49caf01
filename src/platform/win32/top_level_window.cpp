#include "platform/win32/top_level_window.h"

#include "platform/win32/wide_text.h"

namespace kestrune::platform::win32 {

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
    // Created hidden: the owner shows it when the program starts.
    createOwn(styles.exStyle, kTopLevelClass, wideFrom1251(params.caption1251), styles.style,
              params.outer, nullptr);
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
}

TopLevelWindow::~TopLevelWindow() {
    NativeWindow::setEvents({});
    if (hwnd()) DestroyWindow(hwnd());   // before the icons it shows go
    if (bigIcon_) DestroyIcon(bigIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
}

LRESULT TopLevelWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        // Not passed on: DefWindowProc would destroy the window under its owner.
        if (auto query = events().closeQuery; query && !query()) return 0;
        if (auto closed = events().closed) closed();
        return 0;
    }
    return NativeWindow::onMessage(message, wParam, lParam);
}

}  // namespace kestrune::platform::win32
