#include "backend_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kestrune::platform::testing {
namespace {

class ListBoxTest : public BackendTest {
protected:
    std::unique_ptr<Window> form = platform->windows().createTopLevel(mainWindowParams());
    std::unique_ptr<ListBox> list = platform->windows().createListBox(*form, listParams());

    static ListBoxParams listParams() {
        ListBoxParams params;
        params.bounds = {0, 0, 238, 100};
        params.background = rgb(139, 185, 235);
        return params;
    }
    // Text pixels in the window as the screen shows it (the lines are black on light blue).
    static int darkPixels(HWND window) {
        RECT client{};
        GetClientRect(window, &client);
        HDC dc = GetDC(window);
        int dark = 0;
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x) {
                const COLORREF c = GetPixel(dc, x, y);
                if (c != CLR_INVALID && GetRValue(c) + GetGValue(c) + GetBValue(c) < 150) ++dark;
            }
        ReleaseDC(window, dc);
        return dark;
    }
    void addLines(int n) {
        for (int i = 0; i < n; ++i) list->addLine("line " + std::to_string(i));
    }
};

TEST_F(ListBoxTest, ControlStylesAndAScrollBarOnlyWhenTheLinesDoNotFit) {
    auto style = [&] { return GetWindowLongW(hwndOf(*list), GWL_STYLE); };
    EXPECT_EQ(style() & (LBS_NOTIFY | LBS_NOINTEGRALHEIGHT), LBS_NOTIFY | LBS_NOINTEGRALHEIGHT);
    EXPECT_EQ(style() & (LBS_SORT | WS_BORDER | LBS_MULTIPLESEL | LBS_EXTENDEDSEL | LBS_OWNERDRAWVARIABLE), 0);
    // Drawn by us, to draw the playing line bold, the lines keep their strings.
    EXPECT_EQ(style() & (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS), LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
    EXPECT_TRUE(GetWindowLongW(hwndOf(*list), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_EQ(list->bounds(), (Rect{0, 0, 238, 100}));

    // Added lines reach the scroll bar once the loop has run (see the next test).
    addLines(2);
    pumpMessages();
    EXPECT_FALSE(style() & WS_VSCROLL);
    addLines(20);
    pumpMessages();
    EXPECT_TRUE(style() & WS_VSCROLL);
    list->clear();
    EXPECT_FALSE(style() & WS_VSCROLL);
}

// Under Wine every line added to a shown list box redrew its scroll bar on the spot, some
// milliseconds a line: a dropped tree of 8,000 files took most of a minute to list. Lines added
// in one go are now drawn once, when the message loop runs again; the list itself is current
// all along.
TEST_F(ListBoxTest, ManyLinesAddedInOneGoAreDrawnOnceTheLoopRuns) {
    form->setVisible(true);
    pumpMessages();
    HWND handle = hwndOf(*list);
    auto style = [&] { return GetWindowLongW(handle, GWL_STYLE); };

    addLines(3000);
    EXPECT_EQ(list->count(), 3000);
    EXPECT_EQ(list->lineText(2999), "line 2999");
    list->selectLine(2999);
    EXPECT_EQ(list->selectedIndex(), 2999);
    EXPECT_TRUE(list->visible());
    EXPECT_FALSE(style() & WS_VSCROLL) << "the scroll bar waits with the drawing";

    pumpMessages();
    EXPECT_TRUE(style() & WS_VSCROLL);
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_RANGE | SIF_POS;
    ASSERT_TRUE(GetScrollInfo(handle, SB_VERT, &bar));
    EXPECT_EQ(bar.nMax, 2999);
    EXPECT_GT(bar.nPos, 2900) << "the selected last line is in view";
    EXPECT_GT(darkPixels(handle), 100) << "the lines in view are drawn";

    // Drawing is back for later turns: an emptied list loses the bar, a short one shows none,
    // a longer one shows it when its turn ends.
    list->clear();
    addLines(2);
    pumpMessages();
    EXPECT_FALSE(style() & WS_VSCROLL);
    addLines(30);
    pumpMessages();
    EXPECT_TRUE(style() & WS_VSCROLL);
}

// Lines, their bytes and the selection rules are the list box contract (tests/contract).

TEST_F(ListBoxTest, SelectingScrollsTheLineIntoView) {
    addLines(100);
    list->selectLine(99);
    const auto top = SendMessageW(hwndOf(*list), LB_GETTOPINDEX, 0, 0);
    EXPECT_GT(top, 80);
    list->selectLine(0);
    EXPECT_EQ(SendMessageW(hwndOf(*list), LB_GETTOPINDEX, 0, 0), 0);
}

// The line the list names is drawn bold and the others as before; the lines are as high as the
// system's own drawing makes them in the list's font, and showLine scrolls without selecting.
TEST_F(ListBoxTest, TheNamedLineIsDrawnBoldAtTheSystemsLineHeight) {
    struct : ListBoxLines {
        int bold = -1;
        int boldLine() override { return bold; }
        std::string lineHint(int) override { return {}; }
    } lines;
    ListBoxParams params = listParams();
    params.lines = &lines;
    auto drawn = platform->windows().createListBox(*form, params);
    list->setVisible(false);
    form->setVisible(true);
    pumpMessages();
    for (auto* box : {list.get(), drawn.get()})
        for (int i = 0; i < 3; ++i) box->addLine("The same line");
    HWND handle = hwndOf(*drawn);
    HDC dc = GetDC(handle);
    SelectObject(dc, HFONT(SendMessageW(handle, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    ReleaseDC(handle, dc);
    EXPECT_EQ(drawn->lineArea(1).height, int(metrics.tmHeight));
    const auto ink = [&](int line) {
        pumpMessages();
        UpdateWindow(handle);
        const Rect area = drawn->lineArea(line);
        HDC screen = GetDC(handle);
        int dark = 0;
        for (int y = area.top; y < area.top + area.height; ++y)
            for (int x = area.left; x < area.left + area.width; ++x) {
                // How much darker than the background, so smoothed edges count for what they show.
                const COLORREF c = GetPixel(screen, x, y);
                if (c != CLR_INVALID) dark += std::max(0, 139 + 185 + 235 - GetRValue(c) - GetGValue(c) - GetBValue(c));
            }
        ReleaseDC(handle, screen);
        return dark;
    };
    const int plain = ink(1);
    EXPECT_GT(plain, 20 * 400);
    EXPECT_EQ(ink(0), plain);
    lines.bold = 1;
    drawn->repaint();
    EXPECT_GT(ink(1), plain * 5 / 4) << "bold";
    EXPECT_EQ(ink(0), plain) << "the others as before";
    EXPECT_EQ(ink(2), plain);

    for (int i = 0; i < 60; ++i) drawn->addLine("more");
    pumpMessages();
    drawn->showLine(50);
    EXPECT_GT(SendMessageW(handle, LB_GETTOPINDEX, 0, 0), 40);
    EXPECT_EQ(drawn->selectedIndex(), -1);
    drawn->showLine(1);
    EXPECT_EQ(SendMessageW(handle, LB_GETTOPINDEX, 0, 0), 1);
}

TEST_F(ListBoxTest, MouseDownAndDoubleClickReportTheButton) {
    addLines(3);
    std::vector<std::pair<char, MouseButton>> seen;
    WindowEvents events;
    events.mouseDown = [&](MouseButton b, Point) { seen.push_back({'d', b}); };
    events.doubleClick = [&](MouseButton b, Point) { seen.push_back({'2', b}); };
    list->setEvents(events);

    const LPARAM at = MAKELPARAM(5, 5);
    SendMessageW(hwndOf(*list), WM_RBUTTONDOWN, MK_RBUTTON, at);
    SendMessageW(hwndOf(*list), WM_RBUTTONUP, 0, at);
    SendMessageW(hwndOf(*list), WM_MBUTTONDBLCLK, MK_MBUTTON, at);
    SendMessageW(hwndOf(*list), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(hwndOf(*list), WM_LBUTTONUP, 0, at);
    SendMessageW(hwndOf(*list), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    SendMessageW(hwndOf(*list), WM_LBUTTONUP, 0, at);

    const std::vector<std::pair<char, MouseButton>> expected = {
        {'d', MouseButton::Right}, {'2', MouseButton::Middle}, {'d', MouseButton::Left}, {'2', MouseButton::Left}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(list->selectedIndex(), 0) << "the list box still handles the click itself";
}

TEST_F(ListBoxTest, ColoursComeFromTheParent) {
    HWND handle = hwndOf(*list);
    HDC dc = GetDC(handle);
    auto brush = SendMessageW(GetParent(handle), WM_CTLCOLORLISTBOX, WPARAM(dc), LPARAM(handle));
    EXPECT_NE(brush, 0);
    EXPECT_EQ(GetBkColor(dc), rgb(139, 185, 235));
    LOGBRUSH logical{};
    GetObjectW(HBRUSH(brush), sizeof(logical), &logical);
    EXPECT_EQ(logical.lbColor, rgb(139, 185, 235));
    ReleaseDC(handle, dc);
}

}  // namespace
}  // namespace kestrune::platform::testing
