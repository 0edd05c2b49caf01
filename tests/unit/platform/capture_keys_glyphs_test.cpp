// The sim's side of three services the Windows backend tests prove under Wine: the loss of
// the mouse capture, Space on a push button, and whether a face is there with its glyphs.
#include "screen_fixture.h"

namespace kestrune::platform::sim {
namespace {

constexpr int kVkSpace = 0x20, kVkReturn = 0x0D;

TEST_F(ScreenFixture, TheCaptureHolderIsToldOnceWhenAnotherTakesItOrItLetsGo) {
    int panelLost = 0, listLost = 0;
    WindowEvents a = logging("panel"), b = logging("list");
    a.captureLost = [&] { ++panelLost; };
    b.captureLost = [&] { ++listLost; };
    panel->setEvents(a);
    list->setEvents(b);

    panel->captureMouse();
    panel->captureMouse();
    EXPECT_EQ(panelLost, 0) << "taking it again loses nothing";
    list->captureMouse();
    EXPECT_EQ(panelLost, 1);
    EXPECT_EQ(listLost, 0);
    list->releaseMouse();
    EXPECT_EQ(listLost, 1);
    panel->releaseMouse();
    EXPECT_EQ(panelLost, 1) << "a window that does not hold it has nothing to lose";
    panel->captureMouse();
    sim.windows().releaseCapture();
    EXPECT_EQ(panelLost, 2);

    // The system's move loop takes the mouse from whoever held it.
    panel->captureMouse();
    sim.mouseDown(on(*panel, {5, 5}));
    sim.windows().sendSystemCommand(main->handle(), kMoveByCaption);
    EXPECT_EQ(panelLost, 3);
    sim.mouseUp(on(*panel, {5, 5}));
}

TEST_F(ScreenFixture, SpaceHoldsAPushButtonAndItsReleaseClicksIt) {
    sim.keyDown(button->handle(), kVkSpace);
    EXPECT_TRUE(button->pressed());
    EXPECT_TRUE(take().empty());
    sim.keyUp(button->handle(), kVkSpace);
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(take(), std::vector<std::string>{"button click"});
    // Other keys, and a release without the press, do nothing.
    sim.keyDown(button->handle(), kVkReturn);
    sim.keyUp(button->handle(), kVkReturn);
    sim.keyUp(button->handle(), kVkSpace);
    EXPECT_FALSE(button->pressed());
    EXPECT_TRUE(take().empty());
}

TEST_F(ScreenFixture, SymbolFacesTheWinePrefixLacksAreMissingUntilInstalled) {
    FontParams font;
    EXPECT_TRUE(sim.windows().hasGlyphs(font, "34")) << font.face;
    font.face = "Webdings";
    EXPECT_FALSE(sim.windows().hasGlyphs(font, "34"));
    sim.setFontInstalled("WEBDINGS", true);
    EXPECT_TRUE(sim.windows().hasGlyphs(font, "34")) << "faces match without regard to case";
    sim.setFontInstalled("Webdings", false);
    EXPECT_FALSE(sim.windows().hasGlyphs(font, "34"));
}

}  // namespace
}  // namespace kestrune::platform::sim
