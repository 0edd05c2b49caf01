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

    SendMessageW(hwndOf(*button), WM_KEYDOWN, VK_SPACE, 0x00390001);
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(clicks, 0);
    SendMessageW(hwndOf(*button), WM_KEYUP, VK_SPACE, LPARAM(0xC0390001u));
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace kestrune::platform::testing
