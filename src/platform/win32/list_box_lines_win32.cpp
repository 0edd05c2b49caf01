// The playlist's lines, drawn as the system's own list box draws them (the text one pixel in
// from the left, clipped to its line, on the list's background or, selected, on the highlight
// colour, the focus rectangle over it), the line the list names drawn bold.
#include <algorithm>
#include <string>

#include "platform/win32/list_box_window.h"

namespace kestrune::platform::win32 {

void ListBoxWindow::setFont(const FontParams& font) {
    NativeWindow::setFont(font);
    setLineHeight();
}

// An owner-drawn list box keeps the line height it measured when it was made, in the system's
// font; the system's own drawing takes the height of its font's text.
void ListBoxWindow::setLineHeight() {
    HDC dc = GetDC(hwnd());
    const HGDIOBJ old = SelectObject(dc, HFONT(SendMessageW(hwnd(), WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(hwnd(), dc);
    SendMessageW(hwnd(), LB_SETITEMHEIGHT, 0, LPARAM(metrics.tmHeight));
}

bool ListBoxWindow::drawLine(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    const bool focusShown = (item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT);
    // A change of focus alone: the rectangle is drawn over what is there, and so taken away.
    if (item.itemAction == ODA_FOCUS || item.itemID == UINT(-1)) {
        if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &item.rcItem);
        return true;
    }
    const int line = int(item.itemID);
    const bool selected = item.itemState & ODS_SELECTED;
    SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColour_);
    SetBkColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHT) : background());
    const HGDIOBJ old = SelectObject(dc, HFONT(SendMessageW(hwnd(), WM_GETFONT, 0, 0)));
    const LRESULT length = SendMessageW(hwnd(), LB_GETTEXTLEN, WPARAM(line), 0);
    std::wstring text(std::size_t(length > 0 ? length : 0), L'\0');
    if (length > 0) SendMessageW(hwnd(), LB_GETTEXT, WPARAM(line), LPARAM(text.data()));
    ExtTextOutW(dc, item.rcItem.left + 1, item.rcItem.top, ETO_OPAQUE | ETO_CLIPPED, &item.rcItem, text.c_str(),
                UINT(text.size()), nullptr);
    // Bold as the system makes a raster font bold, struck again a pixel to the right: "MS Sans
    // Serif" is one, and Wine draws a bold request for it exactly as the regular weight.
    if (lines_ && lines_->boldLine() == line) {
        const int mode = SetBkMode(dc, TRANSPARENT);
        ExtTextOutW(dc, item.rcItem.left + 2, item.rcItem.top, ETO_CLIPPED, &item.rcItem, text.c_str(),
                    UINT(text.size()), nullptr);
        SetBkMode(dc, mode);
    }
    SelectObject(dc, old);
    if (focusShown) DrawFocusRect(dc, &item.rcItem);
    return true;
}

void ListBoxWindow::showLine(int index) {
    if (index < 0 || index >= count()) return;
    const LRESULT height = SendMessageW(hwnd(), LB_GETITEMHEIGHT, 0, 0);
    RECT client{};
    GetClientRect(hwnd(), &client);
    const int shown = height > 0 ? std::max(1, int(client.bottom / height)) : 1;
    const int top = int(SendMessageW(hwnd(), LB_GETTOPINDEX, 0, 0));
    if (index < top) SendMessageW(hwnd(), LB_SETTOPINDEX, WPARAM(index), 0);
    if (index >= top + shown) SendMessageW(hwnd(), LB_SETTOPINDEX, WPARAM(index - shown + 1), 0);
}

}  // namespace kestrune::platform::win32
