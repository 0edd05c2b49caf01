// The playlist's tooltips: one system tooltip control for the whole list box, its text asked
// for (TTN_GETDISPINFOW, which it sends the list box as the tool's owner) each time it is
// about to show, for the line under the pointer. A move onto another line takes the shown tip
// away, so it shows again, asked anew, once the pointer rests there.
//
// The control comes from comctl32, loaded when the pointer first moves over the list, so a
// start that never shows a tip does not load it.
#include "platform/win32/list_box_window.h"

#include <commctrl.h>

#include "platform/win32/wide_text.h"

namespace kestrune::platform::win32 {

ListBoxWindow::~ListBoxWindow() {
    if (tip_) DestroyWindow(tip_);
}

bool ListBoxWindow::onHintMessage(UINT message, LPARAM lParam, LRESULT& result) {
    if (message == WM_NOTIFY && tip_ && reinterpret_cast<const NMHDR*>(lParam)->hwndFrom == tip_) {
        if (reinterpret_cast<const NMHDR*>(lParam)->code != TTN_GETDISPINFOW) return false;
        auto& info = *reinterpret_cast<NMTTDISPINFOW*>(lParam);
        hintText_ = wideFromAnsi(lines_->lineHint(hintLine_));
        info.lpszText = hintText_.data();
        result = 0;
        return true;
    }
    if (message != WM_MOUSEMOVE || !lines_) return false;
    if (!tip_) {
        using Init = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
        const HMODULE controls = LoadLibraryA("comctl32.dll");
        const auto init = controls ? reinterpret_cast<Init>(reinterpret_cast<void*>(GetProcAddress(controls, "InitCommonControlsEx"))) : nullptr;
        const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
        if (!init || !init(&classes)) return false;
        tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd(), nullptr,
                               context().instance, nullptr);
        if (!tip_) return false;
        TOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = hwnd();
        tool.uId = UINT_PTR(hwnd());
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        SendMessageW(tip_, TTM_ADDTOOLW, 0, LPARAM(&tool));
        // A width makes the tip break at its line ends.
        SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, 1000);
        hintLine_ = -2;
    }
    const LRESULT at = SendMessageW(hwnd(), LB_ITEMFROMPOINT, 0, lParam);
    const int line = HIWORD(at) ? -1 : int(LOWORD(at));
    if (line != hintLine_) {
        hintLine_ = line;
        SendMessageW(tip_, TTM_POP, 0, 0);
        // The tip saw this move before it was popped (or made): seen again, it starts the wait
        // for a pointer that rests from here.
        MSG move{hwnd(), WM_MOUSEMOVE, 0, lParam, 0, {}};
        SendMessageW(tip_, TTM_RELAYEVENT, 0, LPARAM(&move));
    }
    return false;
}

}  // namespace kestrune::platform::win32
