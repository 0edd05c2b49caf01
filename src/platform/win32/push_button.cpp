/*
 * Wraps the system's BUTTON control in owner-draw form. A reflected WM_DRAWITEM notes the item's
 * state, runs the paint callback through paintInto and then adds the focus cue, while a reflected
 * BN_CLICKED runs the click callback.
 */
#include "platform/win32/push_button.h"

namespace kestrune::platform::win32 {

PushButton::PushButton(BackendContext& context, HWND parent, const ChildParams& params)
    : WindowOf<Button>(context, params.background), doubleClicks_(params.doubleClicks) {
    DWORD style = WS_CHILD | WS_TABSTOP | BS_OWNERDRAW;
    if (params.visible) style |= WS_VISIBLE;
    createControl(0, "BUTTON", style, params.bounds, parent);
}

bool PushButton::pressed() const {
    // During a paint the answer is the state the system asked to have drawn, so the callback
    // cannot disagree with it; at other times the control is asked.
    if (drawingPressed_ >= 0) return drawingPressed_ == 1;
    return (SendMessageW(hwnd(), BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
}

LRESULT PushButton::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDBLCLK && !doubleClicks_) message = WM_LBUTTONDOWN;
    if (message == WM_ERASEBKGND) return 1;   // WM_DRAWITEM paints every pixel
    return NativeWindow::onMessage(message, wParam, lParam);
}

bool PushButton::onReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_DRAWITEM) {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const RECT& r = item.rcItem;
        drawingPressed_ = (item.itemState & ODS_SELECTED) ? 1 : 0;
        paintInto(item.hDC, {int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top)});
        drawingPressed_ = -1;
        if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT) && keyboardCuesShown(hwnd())) {
            RECT cue = r;
            // DrawFocusRect inverts pixels, so it has to follow a fresh paint. An item from (0, 0)
            // to (100, 30) gets its cue from (2, 2) to (98, 28).
            InflateRect(&cue, -2, -2);
            DrawFocusRect(item.hDC, &cue);
        }
        result = TRUE;
        return true;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        if (auto click = events().click) click();
        result = 0;
        return true;
    }
    return false;
}

}  // namespace kestrune::platform::win32
