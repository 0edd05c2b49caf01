#include "platform/win32/list_box_window.h"

#include <array>
#include <string>

#include "platform/win32/wide_text.h"

namespace kestrune::platform::win32 {
namespace {

// Posted to the list box itself by the first line of a burst; the list box class uses no
// message in the application range.
constexpr UINT kResumeDrawing = WM_APP + 0x4B31;
constexpr int kDropMarkHeight = 2;

}  // namespace

ListBoxStyles listBoxStyles(const ListBoxParams& params) {
    // No LBS_SORT: lines keep their order. Drawn by us, the lines still hold their strings.
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
    if (params.verticalScroll) style |= WS_VSCROLL;                    // the list box hides it while all fits
    if (!params.integralHeight) style |= LBS_NOINTEGRALHEIGHT;
    const DWORD ex = params.sunkenEdge ? WS_EX_CLIENTEDGE : 0;
    return {style, ex};
}

ListBoxWindow::ListBoxWindow(BackendContext& context, HWND parent, const ListBoxParams& params)
    : WindowOf<ListBox>(context, params.background), textColour_(params.textColour), lines_(params.lines) {
    const ListBoxStyles styles = listBoxStyles(params);
    createControl(styles.exStyle, "LISTBOX", styles.style, params.bounds, parent);
    if (hwnd()) {
        setFont(params.font);
        setLineHeight();
    }
}

void ListBoxWindow::addLine(std::string_view ansiText) {
    holdDrawing();
    // The control wants a terminated text: a short line is terminated on the stack.
    std::array<char, 256> shortLine;
    std::string longLine;
    const char* line = shortLine.data();
    if (ansiText.size() < shortLine.size()) {
        ansiText.copy(shortLine.data(), ansiText.size());
        shortLine[ansiText.size()] = '\0';
    } else {
        longLine = ansiText;
        line = longLine.c_str();
    }
    const LRESULT index = callControlAnsi(LB_ADDSTRING, 0, LPARAM(line));
    // Room for as many lines again once the table is full, so its copies add up to its size.
    if (index >= 0 && index + 1 >= reservedLines_) {
        SendMessageW(hwnd(), LB_INITSTORAGE, WPARAM(index + 1), 0);
        reservedLines_ = 2 * (index + 1);
    }
}

void ListBoxWindow::holdDrawing() {
    if (drawingHeld_ || !hwnd()) return;
    SendMessageW(hwnd(), WM_SETREDRAW, FALSE, 0);
    // Without the note nothing would ever resume the drawing: then draw line by line instead.
    if (!PostMessageW(hwnd(), kResumeDrawing, 0, 0)) {
        SendMessageW(hwnd(), WM_SETREDRAW, TRUE, 0);
        return;
    }
    drawingHeld_ = true;
}

void ListBoxWindow::resumeDrawing() {
    if (!drawingHeld_) return;
    drawingHeld_ = false;
    SendMessageW(hwnd(), WM_SETREDRAW, TRUE, 0);
    // The scroll bar lives in the frame, which WM_SETREDRAW alone does not draw again.
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
}

LRESULT ListBoxWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kResumeDrawing) {
        resumeDrawing();
        return 0;
    }
    if (message == WM_CHAR) {
        // The control's own search by first letter would move the selection by a rule of its
        // own (Wine's and Windows' differ); what a typed character does is the callback's.
        deliverCharacter(wParam);
        return 0;
    }
    LRESULT result = 0;
    if (onHintMessage(message, lParam, result)) return result;
    result = NativeWindow::onMessage(message, wParam, lParam);
    // The messages after which the control may have drawn the selected line; never our own
    // queries, which come through here too.
    if (dropFrom_ >= 0 && hwnd() && (message == WM_MOUSEMOVE || message == WM_TIMER || message == WM_PAINT))
        drawDropMark();
    return result;
}

void ListBoxWindow::markDrop(int fromLine) {
    dropFrom_ = fromLine;
    InvalidateRect(hwnd(), nullptr, TRUE);
}

void ListBoxWindow::drawDropMark() {
    const int selected = selectedIndex();
    RECT r{};
    if (selected < 0 || selected == dropFrom_ || SendMessageW(hwnd(), LB_GETITEMRECT, WPARAM(selected), LPARAM(&r)) == LB_ERR)
        return;
    if (selected < dropFrom_) r.bottom = r.top + kDropMarkHeight;
    else r.top = r.bottom - kDropMarkHeight;
    HDC dc = GetDC(hwnd());
    FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHTTEXT));
    ReleaseDC(hwnd(), dc);
}

void ListBoxWindow::clear() {
    SendMessageW(hwnd(), LB_RESETCONTENT, 0, 0);
    reservedLines_ = 0;
}

void ListBoxWindow::selectLine(int index) { SendMessageW(hwnd(), LB_SETCURSEL, WPARAM(index), 0); }

void ListBoxWindow::removeLine(int index) {
    if (index >= 0 && index < count()) SendMessageA(hwnd(), LB_DELETESTRING, WPARAM(index), 0);
}

void ListBoxWindow::insertLine(int index, std::string_view ansiText) {
    if (index < 0 || index > count()) return;
    const std::string line(ansiText);
    callControlAnsi(LB_INSERTSTRING, WPARAM(index), LPARAM(line.c_str()));
}

Rect ListBoxWindow::lineArea(int index) const {
    RECT r{};
    if (SendMessageA(hwnd(), LB_GETITEMRECT, WPARAM(index), LPARAM(&r)) == LB_ERR) return {};
    return {int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top)};
}

int ListBoxWindow::selectedIndex() const {
    const LRESULT index = SendMessageW(hwnd(), LB_GETCURSEL, 0, 0);
    return index == LB_ERR ? -1 : int(index);
}

std::string ListBoxWindow::lineText(int index) const {
    // An index out of range gives LB_ERR, as does a line the control cannot give.
    const LRESULT length = SendMessageW(hwnd(), LB_GETTEXTLEN, WPARAM(index), 0);
    if (length < 0) return {};
    // The line and its terminator, which the string holds behind its end.
    std::wstring text(std::size_t(length), L'\0');
    SendMessageW(hwnd(), LB_GETTEXT, WPARAM(index), LPARAM(text.data()));
    return ansiFromWide(text);
}

int ListBoxWindow::count() const {
    const LRESULT n = SendMessageW(hwnd(), LB_GETCOUNT, 0, 0);
    return n == LB_ERR ? 0 : int(n);
}

bool ListBoxWindow::onReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_DRAWITEM) {
        result = TRUE;
        return drawLine(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    }
    if (message != WM_CTLCOLORLISTBOX) return false;
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetTextColor(dc, textColour_);
    SetBkColor(dc, background());
    result = LRESULT(backgroundBrush());
    return true;
}

}  // namespace kestrune::platform::win32
