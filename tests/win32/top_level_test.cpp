/*
 * Creates real top-level windows through the platform interface and compares what the system
 * reports for their handles with what the interface reports and with the settings asked for.
 * Geometry, style bits and caption are read back directly. The closing tests send system messages
 * or run the message loop, and check that a close request only notifies the owner, while
 * destroying the window object removes the native window and its children.
 */
#include "backend_fixture.h"

#include <string>

#include "platform/cp1251.h"

namespace kestrune::platform::testing {
namespace {

using TopLevelTest = BackendTest;

TEST_F(TopLevelTest, MainWindowKeepsItsOuterRectangleAndGetsWinesClientArea) {
    auto window = platform->windows().createTopLevel(mainWindowParams());
    window->setVisible(true);
    pumpMessages();

    RECT outer{};
    GetWindowRect(hwndOf(*window), &outer);
    EXPECT_EQ(outer.left, 20);
    EXPECT_EQ(outer.top, 105);
    EXPECT_EQ(outer.right - outer.left, 244);
    EXPECT_EQ(outer.bottom - outer.top, 324);
    EXPECT_EQ(window->bounds(), (Rect{20, 105, 244, 324}));
    // Wine's dialog frame is 3 pixels and its caption 19: the simulation's frame model.
    EXPECT_EQ(window->clientSize(), (Size{238, 299}));
    // The client origin is the outer corner plus the frame, and the caption below it: 20 + 3 = 23
    // across, 105 + 3 + 19 = 127 down.
    EXPECT_EQ(window->clientToScreen({0, 0}), (Point{23, 127}));
    EXPECT_TRUE(window->visible());
    EXPECT_FALSE(IsIconic(hwndOf(*window)) || IsZoomed(hwndOf(*window)));
}

TEST_F(TopLevelTest, StyleBitsFollowTheSettings) {
    struct Case {
        const char* name;
        bool minimizeBox, maximizeBox, resizable, taskbarEntry, toolWindow;
        // Bits that must all be set and bits that must all be clear, for the plain and the
        // extended style; a bit in neither mask is not checked.
        LONG styleOn, styleOff, exOn, exOff;
    };
    const Case cases[] = {
        {"fixed dialog frame", false, false, false, true, false,
         WS_CAPTION | WS_SYSMENU, WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME,
         WS_EX_DLGMODALFRAME | WS_EX_APPWINDOW, WS_EX_TOPMOST | WS_EX_TOOLWINDOW},
        {"sizable tool window", true, true, true, false, true,
         WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME, 0,
         WS_EX_TOOLWINDOW, WS_EX_DLGMODALFRAME | WS_EX_APPWINDOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TopLevelParams params = mainWindowParams();
        params.minimizeBox = c.minimizeBox;
        params.maximizeBox = c.maximizeBox;
        params.resizable = c.resizable;
        params.taskbarEntry = c.taskbarEntry;
        params.toolWindow = c.toolWindow;
        auto window = platform->windows().createTopLevel(params);
        const LONG style = GetWindowLongW(hwndOf(*window), GWL_STYLE);
        const LONG ex = GetWindowLongW(hwndOf(*window), GWL_EXSTYLE);
        // Compared with the whole mask, not just with zero: WS_CAPTION is itself two bits, and one
        // of them alone would pass a nonzero test.
        EXPECT_EQ(style & c.styleOn, c.styleOn);
        EXPECT_EQ(style & c.styleOff, 0);
        EXPECT_EQ(ex & c.exOn, c.exOn);
        EXPECT_EQ(ex & c.exOff, 0);
        EXPECT_FALSE(style & WS_VISIBLE) << "shown only when its owner says so";
    }
}

TEST_F(TopLevelTest, CaptionIsDecodedFrom1251ForTheWideCalls) {
    TopLevelParams params = mainWindowParams();
    params.caption1251 = win1251("Плеер «Kestrune»");
    auto window = platform->windows().createTopLevel(params);

    wchar_t text[64] = {};
    // The wide call returns UTF-16, so a wrong code page would show here as different letters,
    // while caption() must give back the same 1251 bytes.
    GetWindowTextW(hwndOf(*window), text, 64);
    EXPECT_EQ(std::wstring(text), L"Плеер «Kestrune»");
    EXPECT_EQ(window->caption(), params.caption1251);

    window->setCaption(win1251("Готово"));
    GetWindowTextW(hwndOf(*window), text, 64);
    EXPECT_EQ(std::wstring(text), L"Готово");
}

TEST_F(TopLevelTest, CloseAsksFirstAndLeavesTheWindowToItsOwner) {
    auto window = platform->windows().createTopLevel(mainWindowParams());
    // Captured by reference, so the later change to true alters the answer of the handler already
    // installed.
    bool allow = false;
    int queries = 0, closes = 0;
    WindowEvents events;
    events.closeQuery = [&] { ++queries; return allow; };
    events.closed = [&] { ++closes; };
    window->setEvents(events);

    SendMessageW(hwndOf(*window), WM_CLOSE, 0, 0);
    EXPECT_EQ(queries, 1);
    EXPECT_EQ(closes, 0);

    allow = true;
    // The system menu's way of closing must reach the same query, once, and not skip it.
    SendMessageW(hwndOf(*window), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(queries, 2);
    EXPECT_EQ(closes, 1);
    // An allowed close reports to the owner but does not destroy the window; that happens when the
    // owning pointer goes.
    EXPECT_TRUE(IsWindow(hwndOf(*window)));
}

// Ending the loop when the main window goes is the main form's rule, not the window's.
TEST_F(TopLevelTest, DestroyingATopLevelWindowTakesItsChildrenAndLeavesTheLoopRunning) {
    auto window = platform->windows().createTopLevel(mainWindowParams());
    auto child = platform->windows().createChild(*window, ChildParams{{0, 0, 50, 20}, rgb(1, 2, 3)});
    // Taken while the child exists, so that the handle can still be tested after the parent has
    // destroyed its window.
    HWND childHandle = hwndOf(*child);
    bool ranOn = false;
    auto destroy = platform->timers().createTimer([&] { window.reset(); });
    auto end = platform->timers().createTimer([&] {
        ranOn = true;
        platform->application().postQuit();
    });
    destroy->start(10);
    // Well after the destruction at 10 ms: had that ended the loop, this tick would never run and
    // ranOn would stay false.
    end->start(150);

    platform->application().runMessageLoop();
    EXPECT_TRUE(ranOn) << "the loop ended when the window went";
    EXPECT_FALSE(IsWindow(childHandle));
    child.reset();   // its window went with its parent: nothing left to destroy
}

}  // namespace
}  // namespace kestrune::platform::testing
