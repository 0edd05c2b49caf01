/*
 * Drives a push button with window messages and real pointer movement, and checks which callbacks
 * run in answer. The fixture puts the button on a hidden form; each test installs its own set of
 * events, and shows the form only where painting or the pointer matters. Sent messages are handled
 * before the call returns, while moves of the real pointer need the queue pumped for a while. The
 * last test uses plain child windows and reads their class style.
 */
#include "backend_fixture.h"

#include <vector>

namespace kestrune::platform::testing {
namespace {

class ButtonTest : public BackendTest {
protected:
    // The form must be declared before the button: members are initialised in this order, and the
    // button needs its parent. They are destroyed in reverse, so the button goes first.
    std::unique_ptr<Window> form = platform->windows().createTopLevel(mainWindowParams());
    std::unique_ptr<Button> button = platform->windows().createButton(*form, ChildParams{{10, 10, 30, 20}, rgb(1, 2, 3)});
};

TEST_F(ButtonTest, OwnerDrawnButtonPaintsThroughItsCallbackAndReportsClicks) {
    const LONG style = GetWindowLongW(hwndOf(*button), GWL_STYLE);
    // The button types are numbers within the mask and not separate flags, so the masked value is
    // compared as a whole.
    EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_TRUE(style & WS_TABSTOP);

    int clicks = 0;
    std::vector<bool> paintedPressed;
    std::vector<Size> paintedSizes;
    WindowEvents events;
    events.click = [&] { ++clicks; };
    events.paint = [&](Canvas& canvas) {
        // The state is noted during the paint itself, which shows what a drawing callback would
        // see at that moment.
        paintedPressed.push_back(button->pressed());
        paintedSizes.push_back(canvas.size());
    };
    button->setEvents(events);

    SendMessageW(hwndOf(*button), BM_CLICK, 0, 0);
    SendMessageW(hwndOf(*button), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 2);

    form->setVisible(true);
    pumpMessages();
    SendMessageW(hwndOf(*button), BM_SETSTATE, TRUE, 0);
    // Forces the waiting paint now. Without it the two state changes could merge into a single
    // paint, and the pressed look would never be recorded.
    UpdateWindow(hwndOf(*button));
    SendMessageW(hwndOf(*button), BM_SETSTATE, FALSE, 0);
    UpdateWindow(hwndOf(*button));
    ASSERT_GE(paintedPressed.size(), 2u);
    // Counted from the end, because showing the form may already have added paints of its own.
    EXPECT_TRUE(paintedPressed[paintedPressed.size() - 2]);
    EXPECT_FALSE(paintedPressed.back());
    EXPECT_EQ(paintedSizes.back(), (Size{30, 20}));
}

TEST_F(ButtonTest, AQuickSecondPressIsAPressWithoutDoubleClicks) {
    std::vector<MouseButton> downs;
    int doubles = 0;
    WindowEvents events;
    events.mouseDown = [&](MouseButton b, Point) { downs.push_back(b); };
    events.doubleClick = [&](MouseButton, Point) { ++doubles; };
    button->setEvents(events);
    SendMessageW(hwndOf(*button), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageW(hwndOf(*button), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    // Windows sends this message in place of the second button-down when a window class takes
    // double clicks. The button must report it as an ordinary press, so two presses are expected
    // and no double click.
    SendMessageW(hwndOf(*button), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageW(hwndOf(*button), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    EXPECT_EQ(downs, (std::vector<MouseButton>{MouseButton::Left, MouseButton::Left}));
    EXPECT_EQ(doubles, 0);
}

TEST_F(ButtonTest, ThePointerPassingOverReportsMovesThenOneLeave) {
    int moves = 0, leaves = 0;
    WindowEvents events;
    events.mouseMove = [&](Point) { ++moves; };
    events.mouseLeave = [&] { ++leaves; };
    button->setEvents(events);
    form->setVisible(true);
    pumpMessages();

    // Keeps the queue moving for a stretch of real time, since pointer messages arrive some time
    // after SetCursorPos returns.
    auto pumpFor = [](DWORD ms) {
        const DWORD until = GetTickCount() + ms;
        while (GetTickCount() < until) {
            pumpMessages();
            Sleep(10);
        }
    };
    const Point over = button->clientToScreen({5, 5});
    SetCursorPos(over.x, over.y);
    pumpFor(200);
    SetCursorPos(over.x + 6, over.y + 4);
    pumpFor(200);
    EXPECT_GE(moves, 1);
    EXPECT_EQ(leaves, 0);
    // This is client point (105, 105), well outside the 30 by 20 button. The longer wait gives the
    // leave time to be noticed, and a second one time to show up.
    SetCursorPos(over.x + 100, over.y + 100);
    pumpFor(600);
    EXPECT_EQ(leaves, 1);
}

TEST_F(ButtonTest, OnlyAWindowThatListensForTheLeaveHasThePointerFollowed) {
    // Wine follows a tracked window by polling the pointer several times a second.
    auto followed = [&] {
        // TME_QUERY starts no tracking; it fills the structure with the tracking now in force.
        TRACKMOUSEEVENT query{sizeof(query), TME_QUERY, nullptr, 0};
        EXPECT_TRUE(TrackMouseEvent(&query));
        return query.hwndTrack == hwndOf(*button) && (query.dwFlags & TME_LEAVE) != 0;
    };
    int moves = 0;
    WindowEvents events;
    events.mouseMove = [&](Point) { ++moves; };
    button->setEvents(events);
    form->setVisible(true);
    pumpMessages();
    const Point over = button->clientToScreen({5, 5});
    SetCursorPos(over.x, over.y);
    // Sent directly as well, so that the button has certainly handled a move before the query.
    SendMessageW(hwndOf(*button), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_GE(moves, 1);
    EXPECT_FALSE(followed());

    // Only the leave callback is added to the same events, so a changed answer after the next move
    // comes from it alone.
    events.mouseLeave = [] {};
    button->setEvents(events);
    SendMessageW(hwndOf(*button), WM_MOUSEMOVE, 0, MAKELPARAM(6, 5));
    EXPECT_TRUE(followed());
}

TEST_F(BackendTest, ChildWindowsReportDoubleClicksOnlyWhenAskedTo) {
    auto form = platform->windows().createTopLevel(mainWindowParams());
    // Each value gets a child of its own, because CS_DBLCLKS belongs to the window class and not
    // to the single window.
    for (bool doubleClicks : {false, true}) {
        ChildParams params{{0, 0, 40, 40}, rgb(9, 9, 9), doubleClicks};
        auto child = platform->windows().createChild(*form, params);
        const bool classHasThem = GetClassLongW(hwndOf(*child), GCL_STYLE) & CS_DBLCLKS;
        EXPECT_EQ(classHasThem, doubleClicks);
    }
}

}  // namespace
}  // namespace kestrune::platform::testing
