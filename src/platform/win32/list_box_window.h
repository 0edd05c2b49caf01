// The system list box as the playlist's view: plain text lines, unsorted, one selection,
// a vertical scroll bar only when the lines do not fit.
//
// Lines are ANSI (paths and names as the file system gave them), of any length. A line goes
// in as an A message, which the control converts in a buffer sized from the line, handed
// straight to the control's own procedure: sent through ours, a wide one, it would first be
// widened by the system for it (under Wine, 100,000 lines took 255 ms that way in a probe
// against 164 ms straight). It comes back
// through the wide messages into a string of its length, converted here: the control's window
// procedure is our wide one (the subclass), and for LB_GETTEXT sent as an A message Wine's
// user32 converts through a fixed stack buffer of 512 characters, which a longer line overran
// (a line of 570 characters or more smashed the stack). Colours come from WM_CTLCOLORLISTBOX,
// which the parent hands back to us. The
// mouse callbacks run before the list box's own handling of the same message, so a
// mouse-down sees the selection as it was.
//
// The drop mark: the control draws a line it selects at once, outside any paint, and scrolls
// on a timer of its own while a held pointer is above or below it; so the mark is drawn over
// what the control drew after each move, timer tick and paint while it is shown, inside the selected line, which
// the control draws anew when the selection leaves it.
//
// Drawing of added lines: each LB_ADDSTRING on a shown list box redraws its scroll bar at once,
// which costs milliseconds a line under Wine (a folder drop of thousands of files took most of
// a minute). So the first line added holds the list box's drawing (WM_SETREDRAW) and posts a
// note to itself; when the message loop reaches that note, after the handler that added the
// lines has returned, drawing resumes and the list box, scroll bar included, is drawn once.
// Lines, count, text and selection are current at every moment; only the pixels wait.
//
// The control's table of lines: Wine's list box grows it by 16 lines at a time, copying it
// whole when it does not grow in place (100,000 adds took 168 ms in a probe, 97 ms with the
// room doubled). Each time it is full, LB_INITSTORAGE gives it room for as many lines again.
#ifndef KESTRUNE_PLATFORM_WIN32_LIST_BOX_WINDOW_H
#define KESTRUNE_PLATFORM_WIN32_LIST_BOX_WINDOW_H

#include "platform/win32/native_window.h"

namespace kestrune::platform::win32 {

struct ListBoxStyles {
    DWORD style;
    DWORD exStyle;
};
ListBoxStyles listBoxStyles(const ListBoxParams& params);

class ListBoxWindow final : public WindowOf<ListBox> {
public:
    ListBoxWindow(BackendContext& context, HWND parent, const ListBoxParams& params);
    ~ListBoxWindow() override;

    void addLine(std::string_view ansiText) override;
    void clear() override;
    void selectLine(int index) override;
    void removeLine(int index) override;
    void insertLine(int index, std::string_view ansiText) override;
    Rect lineArea(int index) const override;
    void markDrop(int fromLine) override;
    void showLine(int index) override;
    void setFont(const FontParams& font) override;
    int selectedIndex() const override;
    std::string lineText(int index) const override;
    int count() const override;

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool onReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void holdDrawing();
    void resumeDrawing();
    void drawDropMark();

    // The lines are drawn by us, the system's way, to draw one of them bold
    // (list_box_lines_win32.cpp).
    void setLineHeight();
    bool drawLine(const DRAWITEMSTRUCT& item);

    // The tooltip of the line under the pointer (list_box_hint_win32.cpp): the system's
    // control, made on the first move of the pointer over the list; true for a message it took.
    bool onHintMessage(UINT message, LPARAM lParam, LRESULT& result);

    Rgb textColour_;
    ListBoxLines* lines_;
    HWND tip_ = nullptr;
    int hintLine_ = -1;
    std::wstring hintText_;
    bool drawingHeld_ = false;
    int dropFrom_ = -1;
    LRESULT reservedLines_ = 0;   // lines the control's table was last given room for
};

}  // namespace kestrune::platform::win32

#endif
