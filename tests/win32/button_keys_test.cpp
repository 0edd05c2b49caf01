// Space on a focused push button, as the sim's keyDown and keyUp model it.
#include "backend_fixture.h"

namespace kestrune::platform::testing {
namespace {

TEST_F(BackendTest, SpaceHoldsAFocusedPushButtonAndItsReleaseClicksIt) {
    std::unique_ptr<Window> form = platform->windows().createTopLevel(mainWindowParams());
    std::unique_ptr<Button> button = platform->windows().createButton(*form, ChildParams{{10, 10, 20, 20}});
    int clicks = 0;
    WindowEvents events;
    events.click = [&] { ++clicks; };
    button->setEvents(events);
    form->setVisible(true);
    pumpMessages();
    SetFocus(hwndOf(*button));

    // The low word is a repeat count of 1 and 0x39 is the scan code of the space bar. The release
    // below adds the two top bits, which mark a key that was down and is now going up.
    SendMessageW(hwndOf(*button), WM_KEYDOWN, VK_SPACE, 0x00390001);
    EXPECT_TRUE(button->pressed());
    // The press alone must not click; the count may change only with the release.
    EXPECT_EQ(clicks, 0);
    SendMessageW(hwndOf(*button), WM_KEYUP, VK_SPACE, LPARAM(0xC0390001u));
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace kestrune::platform::testing

namespace kestrune::platform::testing {
namespace {

// The screen's pixel at a point, as 0x00RRGGBB.
std::uint32_t screenPixel(Point at) {
    // The DC of the whole screen shows what the user would see, the focus cue included, so the
    // button must not be covered by another window.
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    // A COLORREF keeps red in its lowest byte, so the channels change places: pure red, 0x0000FF,
    // becomes 0xFF0000.
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

TEST_F(BackendTest, AFocusedButtonShowsTheFocusRectangleOnlyOnceAKeyIsPressed) {
    std::unique_ptr<Window> form = platform->windows().createTopLevel(mainWindowParams());
    std::unique_ptr<Button> button = platform->windows().createButton(*form, ChildParams{{10, 10, 20, 20}});
    WindowEvents events;
    events.paint = [](Canvas& canvas) { canvas.fillRect({0, 0, 20, 20}, rgb(255, 255, 255)); };
    button->setEvents(events);
    form->setVisible(true);
    button->setFocus();
    // Pumps ten times with 20 ms between, about 200 ms, so that input and paints which arrive late
    // are handled as well.
    auto settle = [] {
        for (int i = 0; i < 10; ++i) {
            pumpMessages();
            Sleep(20);
        }
    };
    settle();
    ASSERT_TRUE(button->hasFocus());
    const Point corner = button->clientToScreen({0, 0});
    auto rowOfTheCue = [&] {
        std::uint32_t dark = 0;
        // Looks at the 16 pixels from x = 2 to 17 in row 2 and counts the pure black ones. A line
        // with every other pixel set gives about 8, which leaves some room above the 6 asked for
        // below.
        for (int x = 2; x < 18; ++x) dark += screenPixel({corner.x + x, corner.y + 2}) == 0 ? 1 : 0;
        return dark;
    };
    EXPECT_EQ(rowOfTheCue(), 0u) << "focused, before any key: the paint alone";

    INPUT press[2] = {};
    press[0].type = press[1].type = INPUT_KEYBOARD;
    press[0].ki.wVk = press[1].ki.wVk = VK_SHIFT;
    press[1].ki.dwFlags = KEYEVENTF_KEYUP;
    // The key goes through the system's input, not straight to the button as a message, so it
    // reaches the window that has the focus. Down and up are sent together, so Shift is not left
    // held.
    SendInput(2, press, sizeof(INPUT));
    settle();
    EXPECT_GE(rowOfTheCue(), 6u) << "the dotted line, 2 pixels in from the top";
    EXPECT_EQ(screenPixel({corner.x + 10, corner.y + 10}), 0xFFFFFFu) << "the picture inside it";
}

}  // namespace
}  // namespace kestrune::platform::testing
