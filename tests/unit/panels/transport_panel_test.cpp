// The transport panel's buttons, layout and points, in the simulation.
#include <gtest/gtest.h>

#include "transport_fixture.h"

namespace kestrune::panels::testing {
namespace {

namespace tp = transport_points;
using platform::Bitmap;
using platform::MouseButton;
using platform::Rect;

constexpr int kVkSpace = 0x20;

// One row per button, so that the placement, hover and click tests run the same steps on each. The
// accessor is a member pointer because the panel belongs to a test's fixture, which does not exist
// yet when this table is built.
struct ButtonCase {
    const char* name;
    THIImgBtn& (TClassChildPanelEx_1082738::*button)();
    int left;
    const char *normal, *hover, *held;
    elements::EventPoint point;
};

// Each left edge is 20 more than the one before, the width of a button, so the five touch: 5 to
// 25, and so on up to 105. The picture numbers follow the build order instead (play, next, pause,
// stop, previous), so they do not rise from left to right.
const ButtonCase kButtons[] = {
    {"previous", &TClassChildPanelEx_1082738::previousButton, 5, "BITMAP16", "BITMAP17", "BITMAP18", tp::kEventPrevious},
    {"pause", &TClassChildPanelEx_1082738::pauseButton, 25, "BITMAP10", "BITMAP11", "BITMAP12", tp::kEventPause},
    {"play", &TClassChildPanelEx_1082738::playButton, 45, "BITMAP4", "BITMAP5", "BITMAP6", tp::kEventPlay},
    {"stop", &TClassChildPanelEx_1082738::stopButton, 65, "BITMAP13", "BITMAP14", "BITMAP15", tp::kEventStop},
    {"next", &TClassChildPanelEx_1082738::nextButton, 85, "BITMAP7", "BITMAP8", "BITMAP9", tp::kEventNext},
};

class TransportPanel : public TransportFixture {
protected:
    // The result is dereferenced unchecked, so the name must be one the resources hold.
    Bitmap picture(const char* name) { return *sim.resources().loadBitmap(name); }
    Bitmap shown(THIImgBtn& b) { return sim.capture(b.window()->handle()); }
};

TEST_F(TransportPanel, ButtonsSitAtTheirPlacesShowingTheirNormalPictures) {
    for (const ButtonCase& c : kButtons) {
        SCOPED_TRACE(c.name);
        // The outer parentheses are needed, since a call binds tighter than ->*.
        THIImgBtn& b = (panel->*c.button)();
        platform::sim::WindowInfo info = sim.info(b.window()->handle());
        EXPECT_EQ(info.kind, platform::sim::WindowKind::Button) << "focusable like a push button";
        EXPECT_EQ(info.bounds, (Rect{c.left, 5, 20, 20}));
        EXPECT_EQ(shown(b), picture(c.normal));
    }
}

TEST_F(TransportPanel, HoverShowsTheHoverPictureAndLeavingTheNormalOneRaisingNothing) {
    for (const ButtonCase& c : kButtons) {
        SCOPED_TRACE(c.name);
        THIImgBtn& b = (panel->*c.button)();
        sim.mouseMove(on(b, 10, 10));
        EXPECT_EQ(shown(b), picture(c.hover));
        // Moving off also prepares the next row, which has to start with the pointer over no
        // button.
        sim.mouseMove(away());
        EXPECT_EQ(shown(b), picture(c.normal));
    }
    EXPECT_TRUE(events.take().empty());
}

TEST_F(TransportPanel, AClickShowsTheHeldPictureWhilePressedAndRaisesItsEventOnceAfterTheRelease) {
    for (const ButtonCase& c : kButtons) {
        SCOPED_TRACE(c.name);
        THIImgBtn& b = (panel->*c.button)();
        sim.mouseDown(on(b, 10, 10));
        EXPECT_EQ(shown(b), picture(c.held));
        // This only looks at the list. It holds for the second button because take() below has
        // emptied the list of the first one's event.
        EXPECT_TRUE(events.raised.empty()) << "nothing before the release";
        // One pixel to the right of the press: both ends must be on the button, but not on the
        // same spot.
        sim.mouseUp(on(b, 11, 10));
        EXPECT_EQ(events.take(), std::vector<Raised>{button(c.point)});
        EXPECT_EQ(shown(b), picture(c.hover)) << "the pointer is still over it";
    }
}

TEST_F(TransportPanel, PressesThatAreNoClickRaiseNothing) {
    THIImgBtn& play = panel->playButton();
    // Released away from the button.
    sim.mouseDown(on(play, 10, 10));
    sim.mouseMove(away());
    EXPECT_EQ(shown(play), picture("BITMAP4")) << "not held while the pointer is off it";
    sim.mouseUp(away());
    // Right and middle buttons.
    sim.click(on(play, 10, 10), MouseButton::Right);
    sim.click(on(play, 10, 10), MouseButton::Middle);
    // Pressed elsewhere, released over it.
    sim.mouseDown(away());
    sim.mouseUp(on(play, 10, 10));
    // One check covers all four gestures above, so a failure shows the events raised but not which
    // gesture raised them.
    EXPECT_TRUE(events.take().empty());
}

TEST_F(TransportPanel, TwoQuickClicksAreTwoClicks) {
    // Windows can report the second press of a quick pair as a double click and not as a press. It
    // must still count as a full click, or a fast user would skip one track and not two.
    sim.doubleClick(on(panel->nextButton(), 10, 10));
    EXPECT_EQ(events.take(), (std::vector<Raised>{button(tp::kEventNext), button(tp::kEventNext)}));
}

TEST_F(TransportPanel, SpaceActivatesAButtonThatHasTheFocus) {
    THIImgBtn& pause = panel->pauseButton();
    sim.keyDown(pause.window()->handle(), kVkSpace);
    EXPECT_EQ(shown(pause), picture("BITMAP12"));
    EXPECT_TRUE(events.raised.empty());
    sim.keyUp(pause.window()->handle(), kVkSpace);
    EXPECT_EQ(events.take(), std::vector<Raised>{button(tp::kEventPause)});
    // The normal picture and not the hover one, unlike after a mouse click: the pointer was never
    // moved over the button here.
    EXPECT_EQ(shown(pause), picture("BITMAP10"));
}

TEST_F(TransportPanel, WindowsAreMadeInTheBuildOrder) {
    // A new child goes under its siblings, so the top-first list is the creation order: the
    // bar, the buttons from play to previous, and the volume panel built after the constructor.
    std::vector<platform::NativeHandle> children = sim.info(panel->panel().window()->handle()).children;
    // This has to end the test on failure, because begin() + 6 and children[6] below need all
    // seven entries.
    ASSERT_EQ(children.size(), 7u);
    const std::vector<platform::NativeHandle> expected = {
        barHandle(),
        panel->playButton().window()->handle(),
        panel->nextButton().window()->handle(),
        panel->pauseButton().window()->handle(),
        panel->stopButton().window()->handle(),
        panel->previousButton().window()->handle(),
    };
    EXPECT_EQ(std::vector<platform::NativeHandle>(children.begin(), children.begin() + 6), expected);
    EXPECT_EQ(sim.info(children[6]).bounds, (Rect{115, 5, 110, 10})) << "the volume panel";
}

TEST_F(TransportPanel, BarIsDockedAtTheBottomInsideTheFrame) {
    platform::sim::WindowInfo panelInfo = sim.info(panel->panel().window()->handle());
    EXPECT_EQ(panelInfo.bounds, (Rect{0, 299 - 40, 238, 40}));
    // Two pixels stay free at both sides and below: the width is 238 - 4 = 234 and the top 40 - 2
    // - 10 = 28.
    EXPECT_EQ(sim.info(barHandle()).bounds, (Rect{2, 40 - 2 - 10, 234, 10}));
    EXPECT_FALSE(sim.info(barHandle()).doubleClicks);
    EXPECT_EQ(bar().min, 0);
    EXPECT_EQ(bar().max, 100);
    EXPECT_EQ(variable(tp::kVariablePosition), elements::TData(0));
}

TEST_F(TransportPanel, WorkPointsSetTheBarAndRaiseThePanel) {
    // The position of 420 lies above the starting maximum of 100, so the maximum is raised first.
    work(tp::kWorkMax, elements::TData(1000));
    work(tp::kWorkPosition, elements::TData(420));
    EXPECT_EQ(bar().max, 1000);
    EXPECT_EQ(variable(tp::kVariablePosition), elements::TData(420));

    // A sibling raised over the panel; the first-start point brings the panel back up.
    auto cover = sim.windows().createChild(*form.window(), {.bounds = {0, 0, 50, 50}});
    cover->raiseToTop();
    const platform::NativeHandle main = form.window()->handle();
    // Proves that the cover really is on top. Otherwise the check after the work point could pass
    // without the point having done anything.
    ASSERT_NE(sim.info(main).children.front(), panel->panel().window()->handle());
    work(tp::kWorkFirstStart, elements::TData());
    EXPECT_EQ(sim.info(main).children.front(), panel->panel().window()->handle());
    EXPECT_TRUE(sim.info(panel->panel().window()->handle()).visible);
    EXPECT_TRUE(events.take().empty());
}

TEST_F(TransportPanel, VolumePositionWorkPointIsInert) {
    work(tp::kWorkPosition, elements::TData(30));
    const Bitmap before = sim.capture(panel->panel().window()->handle());
    // The paint count catches a repaint that ends in the same pixels, which comparing captures
    // cannot.
    const int paints = sim.info(barHandle()).paintCount;
    // Integer, text and real data are all tried, with values on both sides of the bar's 0 to 100
    // range.
    for (elements::TData v : {elements::TData(0), elements::TData(77), elements::TData("250"), elements::TData(1.5)})
        work(tp::kWorkVolumePosition, v);
    EXPECT_EQ(sim.capture(panel->panel().window()->handle()), before);
    EXPECT_EQ(sim.info(barHandle()).paintCount, paints);
    EXPECT_EQ(variable(tp::kVariablePosition), elements::TData(30));
    EXPECT_EQ(bar().max, 100);
    EXPECT_TRUE(events.take().empty());
}

TEST_F(TransportPanel, VolumePanelEventLeavesThroughEventPointSeven) {
    elements::TData level(12345);
    // The integer goes in at the inner panel's host and comes out at the outer panel's event
    // point, where it is recorded as text.
    panel->volumePanelHost().fireEvent(level, 0);
    EXPECT_EQ(events.take(), (std::vector<Raised>{{tp::kEventVolumeLevel, "12345", false}}));
}

}  // namespace
}  // namespace kestrune::panels::testing
