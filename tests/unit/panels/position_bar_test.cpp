// The position bar of the transport panel, driven through the panel's points and the
// simulated mouse.
#include <gtest/gtest.h>

#include "transport_fixture.h"

namespace kestrune::panels::testing {
namespace {

namespace tp = transport_points;
using platform::MouseButton;
using platform::Point;
using Repeat = THIScrollBarEx::Repeat;

// Two arrows and a thumb of 10 pixels each leave 204 pixels of travel, so the thumb's left edge
// runs from 10 to 214.
constexpr int kW = 234;   // the bar's width as built

class PositionBar : public TransportFixture {
protected:
    // Gives the colour in the form a captured bitmap holds, so the two compare directly.
    std::uint32_t colour(platform::SystemColour c) { return platform::pixelOf(sim.windows().systemColour(c)); }
    std::uint32_t pixel(int x, int y) { return sim.capture(barHandle()).at(x, y); }
    bool black(int x, int y) { return pixel(x, y) == 0; }
    // The left edge of the thumb as drawn: the first highlight pixel of the middle row right
    // of the left arrow.
    int drawnThumbX() {
        platform::Bitmap b = sim.capture(barHandle());
        const std::uint32_t hi = colour(platform::SystemColour::ButtonHighlight);
        // Starts at 10 because the left arrow, in columns 0 to 9, has highlight pixels of its own.
        for (int x = 10; x < b.width; ++x)
            if (b.at(x, 5) == hi) return x;
        // No thumb can start at -1, so a bar without any highlight there fails the comparison.
        return -1;
    }
    // Read through the host's variable point, as a user of the panel would, and not from the bar
    // itself.
    int position() { return variable(tp::kVariablePosition).toInt(); }
};

TEST_F(PositionBar, DrawsArrowsTrackAndThumbInTheirColours) {
    const auto face = colour(platform::SystemColour::ButtonFace);
    const auto hi = colour(platform::SystemColour::ButtonHighlight);
    const auto sh = colour(platform::SystemColour::ButtonShadow);
    const auto teal = platform::pixelOf(platform::rgb(124, 193, 205));
    EXPECT_EQ(pixel(0, 0), hi);
    EXPECT_EQ(pixel(9, 9), sh);
    EXPECT_EQ(pixel(1, 1), face);
    EXPECT_EQ(pixel(kW - 10, 0), hi);
    EXPECT_EQ(pixel(kW - 1, 9), sh);
    EXPECT_EQ(drawnThumbX(), 10);
    EXPECT_EQ(pixel(19, 9), sh) << "thumb's bottom-right corner";
    // At position 0 the thumb covers columns 10 to 19, so 20 is the first bare track pixel. kW -
    // 11 is the last one before the right arrow.
    EXPECT_EQ(pixel(20, 5), teal);
    EXPECT_EQ(pixel(kW - 11, 5), teal);
}

TEST_F(PositionBar, ThumbFollowsThePositionOverTheScale) {
    struct Case { int max; int position; int thumbX; };
    const Case cases[] = {
        {100, 0, 10}, {100, 50, 112}, {100, 100, 214},
        {100, 25, 61},   // 51.0
        {8, 1, 36},      // 25.5 rounds to the even 26
        {8, 3, 86},      // 76.5 rounds to the even 76
        {250, 100, 92},  // 81.6
        {0, 0, 10},      // max equals min: scale 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "max " << c.max << " position " << c.position);
        // The maximum goes in first because setting a position clamps it to the current range: the
        // row {250, 100} follows a maximum of 8, which would cut 100 down to 8.
        work(tp::kWorkMax, elements::TData(c.max));
        work(tp::kWorkPosition, elements::TData(c.position));
        // The edge is 10 + nearest(position * 204 / max): for 100 of 250 that is 10 +
        // nearest(81.6) = 92. The number the bar reports and the pixels it paints are checked
        // apart, so a missed repaint shows up.
        EXPECT_EQ(bar().thumbX(), c.thumbX);
        EXPECT_EQ(drawnThumbX(), c.thumbX);
    }
}

TEST_F(PositionBar, SetPositionClampsAndRepaintsOnlyOnChange) {
    struct Case { int requested; int expected; };
    for (Case c : {Case{150, 100}, Case{-5, 0}, Case{37, 37}}) {
        work(tp::kWorkPosition, elements::TData(c.requested));
        EXPECT_EQ(position(), c.expected) << c.requested;
    }
    // A capture comes before both readings of the count, so a paint still owed for the move to 37
    // belongs to the first reading and not to the second.
    sim.capture(barHandle());
    const int paints = sim.info(barHandle()).paintCount;
    work(tp::kWorkPosition, elements::TData(37));
    sim.capture(barHandle());
    EXPECT_EQ(sim.info(barHandle()).paintCount, paints) << "the same position again repaints nothing";
    // Positions set through the work point raise no event at the host.
    EXPECT_TRUE(events.take().empty());
}

TEST_F(PositionBar, SetMaxConvertsItsValueLowersMinAndLeavesThePosition) {
    struct Case { elements::TData value; int max; int min; };
    const Case cases[] = {
        {elements::TData("250"), 250, 0},
        {elements::TData("12abc"), 12, 0},
        {elements::TData(99.5), 100, 0},
        {elements::TData(100.5), 100, 0},
        {elements::TData(), 0, 0},
        {elements::TData("-5"), -5, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toText());
        // A maximum below the minimum pulls the minimum down with it, as "-5" does, so each row
        // begins from 0 again.
        bar().min = 0;
        work(tp::kWorkMax, elements::TData(100));
        // Has to follow the maximum of 100: under the 12 left by the "12abc" row, 80 would be
        // clamped.
        work(tp::kWorkPosition, elements::TData(80));
        work(tp::kWorkMax, c.value);
        // Reals round half to even, so 99.5 and 100.5 both become 100. A string gives its leading
        // number and an empty value gives 0.
        EXPECT_EQ(bar().max, c.max);
        EXPECT_EQ(bar().min, c.min);
        EXPECT_EQ(position(), 80) << "not clamped to the new range";
    }
}

TEST_F(PositionBar, HoldingTheLeftArrowStepsAtOnceThenAfter500msThenEvery50ms) {
    // Five steps reach the minimum: one at the press, one after 500 ms and three at 50 ms each.
    work(tp::kWorkPosition, elements::TData(5));
    sim.mouseDown(onBar(4));
    EXPECT_EQ(position(), 4);
    EXPECT_EQ(bar().repeat(), Repeat::TowardsMin);
    EXPECT_EQ(pixel(0, 0), colour(platform::SystemColour::ButtonShadow)) << "held arrow drawn sunken";
    // Splitting each wait into all but one millisecond and then the last pins the step to its
    // exact time.
    sim.advance(499);
    EXPECT_EQ(position(), 4);
    sim.advance(1);
    EXPECT_EQ(position(), 3);
    for (int expected : {2, 1, 0}) {
        sim.advance(49);
        EXPECT_EQ(position(), expected + 1);
        sim.advance(1);
        EXPECT_EQ(position(), expected);
    }
    // Time for 20 more steps, none of which may take the position below the minimum.
    sim.advance(1000);
    EXPECT_EQ(position(), 0) << "stays at min";
    sim.mouseUp(onBar(4));
    EXPECT_EQ(bar().repeat(), Repeat::None);
    EXPECT_EQ(pixel(0, 0), colour(platform::SystemColour::ButtonHighlight));
    // The steps themselves raise nothing. The host sees just the press and the release, each with
    // the button's number, 0 for left.
    EXPECT_EQ(events.take(), (std::vector<Raised>{pointer(tp::kEventMouseDown, 0), pointer(tp::kEventMouseUp, 0)}));
}

TEST_F(PositionBar, ReleasingTheArrowStopsTheRepeat) {
    work(tp::kWorkPosition, elements::TData(50));
    sim.mouseDown(onBar(kW - 1));
    EXPECT_EQ(position(), 51);
    EXPECT_EQ(pixel(kW - 10, 0), colour(platform::SystemColour::ButtonShadow));
    // The press made it 51, and the repeats at 500, 550 and 600 ms make it 54.
    sim.advance(600);
    EXPECT_EQ(position(), 54);
    sim.mouseUp(onBar(kW - 1));
    sim.advance(2000);
    EXPECT_EQ(position(), 54);
    // The repeat's timer has to be given back, not left running without effect.
    EXPECT_EQ(sim.runningTimers(), 0);
}

TEST_F(PositionBar, ArrowPressesAtTheEdgesOfTheirZones) {
    struct Case { int x; int expected; };
    // x 9 is the left arrow; x 10 and x w-10 belong to the track, where a click brings the
    // thumb as far as it goes; x w-9 is the right arrow.
    for (Case c : {Case{0, 49}, Case{9, 49}, Case{10, 0}, Case{kW - 10, 100}, Case{kW - 9, 51}}) {
        work(tp::kWorkPosition, elements::TData(50));
        sim.click(onBar(c.x));
        EXPECT_EQ(position(), c.expected) << "x " << c.x;
    }
}

TEST_F(PositionBar, AQuickDoubleClickOnTheRightArrowIsTwoPresses) {
    work(tp::kWorkPosition, elements::TData(10));
    // Windows can report the second press of a pair as a double click instead of a press. It has
    // to step and raise events like the first, so 10 becomes 12.
    sim.doubleClick(onBar(kW - 5));
    EXPECT_EQ(position(), 12);
    EXPECT_EQ(events.take().size(), 4u) << "two presses, two releases";
}

TEST_F(PositionBar, DraggingTheThumbFollowsTheFormula) {
    struct Case { int max; int position; int grabAt; int toX; int expected; };
    const Case cases[] = {
        {100, 0, 10, 112, 50},     // nearest(102 / 2.04)
        {100, 0, 15, 117, 50},     // the grab offset is kept
        {100, 0, 20, 30, 5},       // the far edge of the thumb still grabs it
        {100, 50, 112, 500, 100},  // past the end: max
        {100, 50, 115, -40, 0},    // past the start: min
        {0, 0, 12, 150, 0},        // max equals min: stays at min
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "grab " << c.grabAt << " to " << c.toX);
        work(tp::kWorkMax, elements::TData(c.max));
        work(tp::kWorkPosition, elements::TData(c.position));
        // The distance from the thumb's left edge to the pointer is fixed at the press. Grabbed at
        // 15 with the thumb at 10 it is 5, so a move to 117 puts the edge at 112, and (112 - 10) /
        // 2.04 is 50.
        sim.mouseDown(onBar(c.grabAt));
        ASSERT_TRUE(bar().thumbGrabbed());
        // The pointer is confined to the bar, so far points land at its edge; the bar sees
        // client x from 0 to w-1 and the formula clamps the rest.
        sim.mouseMove(onBar(c.toX));
        // For a target of 500 the bar sees x 233, which works out at about 109 and is clamped to
        // 100.
        EXPECT_EQ(position(), c.expected);
        sim.mouseUp(onBar(c.toX));
        EXPECT_FALSE(bar().thumbGrabbed());
    }
}

// A press on the track away from the thumb brings the thumb's middle to the pointer (as near
// as the scale and the ends allow) and grabs it there: a move then drags it on, keeping where
// it was held. With max 100 the scale is 2.04; the thumb starts at 51 to 61 (position 20).
TEST_F(PositionBar, APressOnTheTrackAwayFromTheThumbBringsTheThumbThereAndGrabsIt) {
    struct Case {
        int x;          // the press
        int pressed;    // the position the press sets
        int movedTo;    // a move then: x + 30
        int dragged;
    };
    const Case cases[] = {
        {40, 12, 70, 26},     // nearest(25 / 2.04); thumb at 34, held 6 in
        {50, 17, 80, 32},     // just left of the thumb
        {62, 23, 92, 38},     // just right of it
        {150, 66, 180, 81},   // nearest(135 / 2.04)
        {12, 0, 42, 15},      // the thumb cannot go past the start: held 2 in
        {kW - 11, 100, kW + 19, 100},   // nor past the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "press at " << c.x);
        work(tp::kWorkPosition, elements::TData(20));
        events.take();
        sim.mouseDown(onBar(c.x));
        EXPECT_EQ(position(), c.pressed);
        EXPECT_TRUE(bar().thumbGrabbed());
        EXPECT_EQ(drawnThumbX(), bar().thumbX());
        EXPECT_EQ(events.take(), std::vector<Raised>{pointer(tp::kEventMouseDown, 0)})
            << "the press fires after the thumb moved";
        sim.mouseMove(onBar(c.movedTo));
        EXPECT_EQ(position(), c.dragged);
        sim.mouseUp(onBar(c.movedTo));
        EXPECT_FALSE(bar().thumbGrabbed());
        EXPECT_EQ(position(), c.dragged);
    }
}

TEST_F(PositionBar, AClickOnTheTrackLeavesTheThumbWhereThePressBroughtIt) {
    work(tp::kWorkPosition, elements::TData(20));
    for (const auto& [x, expected] : {std::pair{120, 51}, std::pair{30, 7}, std::pair{28, 7}}) {
        sim.click(onBar(x));
        EXPECT_EQ(position(), expected) << x << ": a click on the thumb itself moves nothing";
    }
    for (MouseButton b : {MouseButton::Right, MouseButton::Middle}) {
        sim.click(onBar(200));
        EXPECT_EQ(position(), 91) << "the left button";
        work(tp::kWorkPosition, elements::TData(20));
        sim.mouseDown(onBar(150), b);
        sim.mouseUp(onBar(150), b);
        EXPECT_EQ(position(), 20) << "other buttons leave the bar as it is";
    }
}

TEST_F(PositionBar, TheLeftButtonConfinesThePointerToTheBarUntilItsRelease) {
    sim.mouseDown(onBar(100));
    ASSERT_TRUE(sim.pointerConfinement().has_value());
    // The pointer is held to the bar's whole outer rectangle in screen coordinates, not to the
    // track alone.
    EXPECT_EQ(*sim.pointerConfinement(), sim.info(barHandle()).screenOuter);
    sim.mouseMove(away());
    EXPECT_TRUE(sim.info(barHandle()).screenOuter.contains(sim.cursor()));
    sim.mouseUp(away());
    EXPECT_FALSE(sim.pointerConfinement().has_value());
    // Capture and confinement are separate states, and the release has to end both.
    EXPECT_EQ(sim.captureWindow(), 0);
}

TEST_F(PositionBar, RightAndMiddlePressesMoveNothingAndRaiseTheirButtonNumber) {
    for (MouseButton b : {MouseButton::Right, MouseButton::Middle}) {
        const int number = int(b);
        SCOPED_TRACE(number);
        for (int x : {4, 15, 150, kW - 4}) {
            work(tp::kWorkPosition, elements::TData(3));
            sim.mouseDown(onBar(x), b);
            EXPECT_EQ(position(), 3);
            EXPECT_FALSE(bar().thumbGrabbed());
            EXPECT_EQ(bar().repeat(), Repeat::None);
            // Confinement belongs to the left button. The others do take the capture, which brings
            // their release back to the bar.
            EXPECT_FALSE(sim.pointerConfinement().has_value());
            // Long enough for three repeat steps, had the press on an arrow started any.
            sim.advance(600);
            sim.mouseUp(onBar(x), b);
            EXPECT_EQ(position(), 3);
            EXPECT_EQ(events.take(), (std::vector<Raised>{pointer(tp::kEventMouseDown, number),
                                                          pointer(tp::kEventMouseUp, number)}));
        }
    }
}

TEST_F(PositionBar, TheReleaseOfAButtonPressedOnTheBarReachesItAnywhere) {
    for (MouseButton b : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        const int number = int(b);
        SCOPED_TRACE(number);
        sim.mouseDown(onBar(150), b);
        EXPECT_EQ(sim.captureWindow(), barHandle());
        // The right and middle buttons let the pointer really leave the bar, so their release
        // arrives through the capture. With the left button the pointer is stopped at the bar's
        // edge.
        sim.mouseMove(away());
        sim.mouseUp(away(), b);
        EXPECT_EQ(events.take(), (std::vector<Raised>{pointer(tp::kEventMouseDown, number),
                                                      pointer(tp::kEventMouseUp, number)}));
        EXPECT_EQ(sim.captureWindow(), 0);
    }
}

TEST_F(PositionBar, AReleaseOverTheBarAfterAPressElsewhereIsStillRaised) {
    for (MouseButton b : {MouseButton::Left, MouseButton::Right}) {
        sim.mouseDown(away(), b);
        // The press went to another window, so the bar has no capture here and gets the release
        // because the pointer is over it.
        sim.mouseUp(onBar(150), b);
        EXPECT_EQ(events.take(), std::vector<Raised>{pointer(tp::kEventMouseUp, int(b))});
    }
    // Held while the bar has the capture for another button, released away: not the bar's.
    sim.mouseDown(away(), MouseButton::Middle);
    sim.mouseDown(onBar(150), MouseButton::Right);
    // The capture is the right button's. This release is neither over the bar nor of a button
    // pressed on it, so the host hears just the right button's pair, number 1.
    sim.mouseUp(away(), MouseButton::Middle);
    sim.mouseUp(away(), MouseButton::Right);
    EXPECT_EQ(events.take(), (std::vector<Raised>{pointer(tp::kEventMouseDown, 1), pointer(tp::kEventMouseUp, 1)}));
}

TEST_F(PositionBar, ALeftPressWhileTheRightButtonIsHeldEndsWithItsOwnRelease) {
    work(tp::kWorkPosition, elements::TData(40));
    sim.mouseDown(onBar(150), MouseButton::Right);
    sim.mouseDown(onBar(4));
    // Gives up the right button's share of the gesture only: capture and repeat have to last until
    // the left button is up as well.
    sim.mouseUp(away(), MouseButton::Right);
    EXPECT_EQ(sim.captureWindow(), barHandle()) << "the left button is still down";
    EXPECT_EQ(bar().repeat(), Repeat::TowardsMin);
    sim.mouseUp(onBar(4));
    EXPECT_EQ(bar().repeat(), Repeat::None);
    EXPECT_EQ(sim.captureWindow(), 0);
    EXPECT_EQ(events.take(), (std::vector<Raised>{pointer(tp::kEventMouseDown, 1), pointer(tp::kEventMouseDown, 0),
                                                  pointer(tp::kEventMouseUp, 1), pointer(tp::kEventMouseUp, 0)}));
}

TEST_F(PositionBar, LosingTheCaptureEndsTheGestureAsAReleaseWould) {
    // A second child window of the form, there to take the capture away from the bar.
    auto other = sim.windows().createChild(*form.window(), {.bounds = {0, 0, 20, 20}});
    struct Case { const char* name; int pressX; };
    // At position 50 the thumb's left edge is 112, so the second press grabs it while the first
    // lands on the left arrow.
    for (Case c : {Case{"auto-repeat", 4}, Case{"grab", 112}}) {
        SCOPED_TRACE(c.name);
        work(tp::kWorkPosition, elements::TData(50));
        sim.mouseDown(onBar(c.pressX));
        // Read after the press because the arrow has already stepped: 49 for the repeat, 50 for
        // the grab.
        const int held = position();
        // The button is still down, yet the bar ends the gesture here and raises the release
        // itself.
        other->captureMouse();
        EXPECT_EQ(bar().repeat(), Repeat::None);
        EXPECT_FALSE(bar().thumbGrabbed());
        EXPECT_FALSE(sim.pointerConfinement().has_value());
        EXPECT_EQ(events.take(), (std::vector<Raised>{pointer(tp::kEventMouseDown, 0), pointer(tp::kEventMouseUp, 0)}));
        // A repeat still alive would step during this second, and a grab still alive would follow
        // the move to 200 below.
        sim.advance(1000);
        other->releaseMouse();
        sim.mouseMove(onBar(200));
        EXPECT_EQ(position(), held) << "nothing runs on after the loss";
        // Let go away from the bar, because a release over it would be raised even without a
        // press.
        sim.mouseUp(away());
        EXPECT_TRUE(events.take().empty()) << "the gesture was already over";
    }
}

TEST_F(PositionBar, ArrowsAreBlackTrianglesWhenWebdingsIsMissing) {
    // Columns 2 to 5 of the left arrow, 1, 3, 5 and 7 pixels tall around row 4; the right
    // arrow mirrors it; a held arrow's triangle moves down and right by one pixel.
    struct Spot { int x, y; bool black; };
    // The left tip, the ends of the tallest column, and pixels just outside, so a triangle one
    // pixel too large or out of place fails.
    const Spot left[] = {{2, 4, true}, {2, 3, false}, {5, 1, true}, {5, 7, true}, {5, 8, false}, {6, 4, false}, {1, 4, false}};
    for (Spot s : left) EXPECT_EQ(black(s.x, s.y), s.black) << "left " << s.x << "," << s.y;
    // Column x of the left arrow matches kW - 1 - x on the right, so the tip at 2 is looked for at
    // 231.
    for (Spot s : left) EXPECT_EQ(black(kW - 1 - s.x, s.y), s.black) << "right " << s.x << "," << s.y;
    work(tp::kWorkPosition, elements::TData(50));
    sim.mouseDown(onBar(3));
    // The same spots one pixel on, so the tip is now at (3, 5). No time passes, so the arrow is
    // still in its first press.
    for (Spot s : left) EXPECT_EQ(black(s.x + 1, s.y + 1), s.black) << "held " << s.x << "," << s.y;
    sim.mouseUp(onBar(3));
}

TEST_F(PositionBar, ArrowsAreTheWebdingsGlyphsWhereTheFontIsThere) {
    // The fixture's bar was built without the font, so a second one is built once it is installed.
    sim.setFontInstalled("Webdings", true);
    THIScrollBarEx own(sim, &form);
    own.width = 100;
    own.height = 10;
    own.init();
    platform::Bitmap b = sim.capture(own.window()->handle());
    // The text model draws a glyph as a box from the cell's left edge, where the triangle has
    // no pixel.
    EXPECT_EQ(b.at(1, 3), 0u);
    // With a width of 100 the right arrow begins at 90, and its triangle would fill columns 94 to
    // 97 only.
    EXPECT_EQ(b.at(91, 3), 0u);
}

}  // namespace
}  // namespace kestrune::panels::testing
