/*
 * Feeds pointer, key and window commands to the simulated screen and checks which window answers
 * and how stacking, capture, dragging, closing and list box state change. The tests start from the
 * fixture's window tree, turn client points into screen points with on(), and compare window state
 * or the callback log. take() also empties that log, so an expected log covers what happened since
 * the previous take(), and an added call shifts later checks.
 */
#include "screen_fixture.h"

namespace kestrune::platform::sim {
namespace {

using Log = std::vector<std::string>;

TEST_F(ScreenFixture, TopLevelFrameChildrenAndZOrder) {
    WindowInfo m = sim.info(main->handle());
    EXPECT_EQ(m.screenOuter, (Rect{20, 105, 244, 324}));
    EXPECT_EQ(m.screenClient, (Rect{20 + kFrameWidth, 105 + kFrameWidth + kCaptionHeight, 244 - 2 * kFrameWidth,
                                    324 - 2 * kFrameWidth - kCaptionHeight}));
    EXPECT_EQ(main->clientSize(), (Size{m.screenClient.width, m.screenClient.height}));
    EXPECT_EQ(on(*panel, {5, 6}), (Point{m.screenClient.left + 5, m.screenClient.top + 6}));
    EXPECT_EQ(sim.findTopLevel("Main"), main->handle());
    EXPECT_EQ(sim.findTopLevel("main"), std::nullopt);
    ASSERT_TRUE(m.style);
    EXPECT_TRUE(m.style->systemMenu);
    EXPECT_FALSE(m.style->minimizeBox || m.style->maximizeBox || m.style->resizable);
    // Children stack in creation order, the first on top.
    EXPECT_EQ(m.children, (std::vector<NativeHandle>{panel->handle(), list->handle(), button->handle()}));
    button->raiseToTop();
    EXPECT_EQ(sim.info(main->handle()).children.front(), button->handle());

    // A later child under an earlier one gets no input where they overlap.
    auto under = sim.windows().createChild(*main, {.bounds = {0, 0, 50, 50}});
    // under was created last, so it starts beneath the panel. The point 5,5 lies in both
    // rectangles and goes to whichever is higher.
    EXPECT_EQ(sim.windowAt(on(*main, {5, 5})), panel->handle());
    under->raiseToTop();
    EXPECT_EQ(sim.windowAt(on(*main, {5, 5})), under->handle());

    // Destroying a window destroys its children; their objects then do nothing.
    auto grandchild = sim.windows().createChild(*under, {.bounds = {1, 1, 5, 5}});
    NativeHandle g = grandchild->handle();
    under.reset();
    EXPECT_FALSE(sim.exists(g));
    grandchild->setBounds({0, 0, 9, 9});
    EXPECT_EQ(grandchild->bounds(), (Rect{}));
}

TEST_F(ScreenFixture, TopLevelStackingAndActivation) {
    EXPECT_EQ(sim.foreground(), main->handle());   // shown, so activated
    TopLevelParams params;
    params.outer = {0, 0, 400, 400};
    params.topmost = true;
    auto pinned = sim.windows().createTopLevel(params);
    params.topmost = false;
    auto other = sim.windows().createTopLevel(params);
    pinned->setVisible(true);
    other->setVisible(true);
    // Topmost outranks recency: other was shown last and is the foreground window, yet pinned
    // stays first. Both cover the panel's point 5,5, so the checks below can take them away one at
    // a time.
    EXPECT_EQ(sim.topLevels(), (std::vector<NativeHandle>{pinned->handle(), other->handle(), main->handle()}));
    EXPECT_EQ(sim.foreground(), other->handle());
    EXPECT_EQ(sim.windowAt(on(*panel, {5, 5})), pinned->handle());
    pinned->setVisible(false);
    EXPECT_EQ(sim.windowAt(on(*panel, {5, 5})), other->handle());
    other->setBounds({600, 0, 100, 100});
    sim.click(on(*panel, {5, 5}));   // a press activates the window it reaches
    EXPECT_EQ(sim.foreground(), main->handle());
    EXPECT_EQ(sim.topLevels().back(), other->handle());
    sim.windows().bringToForeground(*other);
    EXPECT_EQ(sim.foreground(), other->handle());
    sim.click(on(*panel, {6, 5}));
    EXPECT_EQ(sim.foreground(), main->handle());
}

TEST_F(ScreenFixture, InputReachesTheWindowUnderThePointer) {
    struct Case { Point screen; NativeHandle expected; };
    // 21,110 is one pixel in from the outer left edge at 20 and five below the top at 105. 5,5 is
    // outside the outer rectangle, where windowAt gives 0.
    const Case cases[] = {
        {on(*panel, {5, 6}), panel->handle()},
        {on(*list, {3, 3}), list->handle()},
        {on(*main, {100, 260}), main->handle()},   // bare client area of the main window
        {{21, 110}, main->handle()},               // its caption bar
        {{5, 5}, 0},                               // the desktop
    };
    for (const auto& c : cases) EXPECT_EQ(sim.windowAt(c.screen), c.expected) << ScreenFixture::at(c.screen);

    sim.click(on(*panel, {5, 6}), MouseButton::Right);
    // The digit after down and up is the MouseButton value, 1 for Right. click() moves the pointer
    // first, hence the move entry ahead of the press.
    EXPECT_EQ(take(), (Log{"panel move 5,6", "panel down 1 5,6", "panel up 1 5,6"}));

    // Hidden and disabled children let the input through to their parent.
    panel->setEnabled(false);
    sim.click(on(*panel, {7, 8}));
    panel->setEnabled(true);
    panel->setVisible(false);
    sim.click(on(*panel, {9, 8}));
    // Main reports 7,8 too because the panel's origin coincides with its client origin. The second
    // click brings no further leave, since the pointer was already over main.
    EXPECT_EQ(take(), (Log{"panel leave", "main move 7,8", "main down 0 7,8", "main up 0 7,8", "main move 9,8",
                           "main down 0 9,8", "main up 0 9,8"}));
}

TEST_F(ScreenFixture, LeaveCaptureAndConfinement) {
    sim.mouseMove(on(*panel, {1, 1}));
    sim.mouseMove(on(*panel, {2, 1}));
    sim.mouseMove(on(*main, {100, 260}));
    EXPECT_EQ(take(), (Log{"panel move 1,1", "panel move 2,1", "panel leave", "main move 100,260"}));

    // The captured window sees moves and the release wherever the pointer is.
    panel->captureMouse();
    EXPECT_EQ(sim.captureWindow(), panel->handle());
    sim.mouseMove(on(*panel, {10, 100}));
    sim.mouseUp(on(*panel, {300, -20}));
    panel->releaseMouse();
    EXPECT_EQ(sim.captureWindow(), 0);
    sim.mouseMove(on(*main, {100, 261}));
    // A release at a new position is reported as a move and then the up, both in the panel's
    // coordinates, which may be negative or beyond its 238x40. No leave appears, although the
    // pointer is outside the panel throughout.
    EXPECT_EQ(take(), (Log{"panel move 10,100", "panel move 300,-20", "panel up 0 300,-20", "main move 100,261"}));

    // A confined pointer stays inside the window's screen rectangle.
    panel->confinePointer();
    Rect r = sim.info(panel->handle()).screenOuter;
    EXPECT_EQ(sim.pointerConfinement(), r);
    EXPECT_TRUE(r.contains(sim.cursor()));   // confining pulls the pointer in
    sim.mouseMove({r.right() + 50, r.top - 30});
    // right() and bottom() are exclusive, so the last reachable pixel is one less. Each axis is
    // clamped by itself: x is cut to right() - 1 while y is raised to top.
    EXPECT_EQ(sim.cursor(), (Point{r.right() - 1, r.top}));
    sim.mouseDown({0, 700});
    EXPECT_EQ(sim.cursor(), (Point{r.left, r.bottom() - 1}));
    panel->unconfinePointer();
    sim.mouseMove({0, 700});
    EXPECT_EQ(sim.cursor(), (Point{0, 700}));
}

TEST_F(ScreenFixture, PushButtonClicksOnReleaseOverIt) {
    const Point inside = on(*button, {5, 5});
    sim.mouseDown(inside);
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(sim.captureWindow(), button->handle());
    sim.mouseMove(on(*main, {200, 200}));   // pointer off the held button: it pops up
    EXPECT_FALSE(button->pressed());
    sim.mouseMove(inside);
    EXPECT_TRUE(button->pressed());
    sim.mouseUp(inside);
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(sim.captureWindow(), 0);

    sim.mouseDown(inside);
    sim.mouseUp(on(*main, {200, 200}));      // released elsewhere: no click
    sim.click(inside, MouseButton::Right);   // only the left button presses it
    // The first press leaves move, down, move off, move back, up and click, which puts the release
    // at index 4. A mouseUp where the pointer already is adds no move.
    Log got = take();
    auto clicks = std::count(got.begin(), got.end(), "button click");
    EXPECT_EQ(clicks, 1);
    ASSERT_GE(got.size(), 6u);
    EXPECT_EQ(got[4], "button up 0 5,5");
    EXPECT_EQ(got[5], "button click");
    EXPECT_FALSE(button->pressed());
}

TEST_F(ScreenFixture, MoveCommandDragsTheWindowUntilRelease) {
    // The system command is honoured only while a button is held.
    sim.windows().sendSystemCommand(main->handle(), kMoveByCaption);
    EXPECT_FALSE(sim.moving());

    const Point start = on(*panel, {50, 20});
    sim.mouseDown(start);
    // Giving up the capture does not count as letting go of the button, so the command that
    // follows is still accepted.
    sim.windows().releaseCapture();
    sim.windows().sendSystemCommand(main->handle(), kMoveByCaption);
    EXPECT_TRUE(sim.moving());
    take();
    sim.mouseMove({start.x + 30, start.y + 40});
    sim.mouseMove({start.x + 100, start.y - 50});
    // The window follows the total offset from the start of the drag. The last move is +100,-50
    // from start, so 20,105 becomes 120,55; the earlier +30,+40 is not added on top.
    EXPECT_EQ(main->bounds(), (Rect{120, 55, 244, 324}));
    sim.mouseUp({start.x + 100, start.y - 50});
    EXPECT_FALSE(sim.moving());
    sim.mouseMove({start.x + 150, start.y - 50});
    EXPECT_EQ(main->bounds(), (Rect{120, 55, 244, 324}));
    // The one entry is the move after the release: x is 50 + 150 less the window's own 100, and in
    // y the two offsets of -50 cancel out, leaving 20.
    EXPECT_EQ(take(), (Log{"panel move 100,20"}));   // the move loop swallowed the rest
    ASSERT_EQ(sim.systemCommands().size(), 2u);
    EXPECT_EQ(sim.systemCommands()[1].target, main->handle());
    EXPECT_EQ(sim.systemCommands()[1].command, 61458u);

    // The caption bar drags by itself.
    const Point caption{main->bounds().left + 50, main->bounds().top + kFrameWidth + 5};
    sim.mouseDown(caption);
    sim.mouseMove({caption.x - 100, caption.y + 10});
    sim.mouseUp({caption.x - 100, caption.y + 10});
    EXPECT_EQ(main->bounds(), (Rect{20, 65, 244, 324}));
}

TEST_F(ScreenFixture, CloseBoxAndCloseQuery) {
    int closed = 0;
    bool allow = false;
    WindowEvents e;
    e.closeQuery = [&] { return allow; };
    e.closed = [&] { ++closed; };
    main->setEvents(e);
    // A refused query makes closeWindow return false and keeps closed from running. Both variables
    // are captured by reference, so changing allow later needs no new setEvents.
    EXPECT_FALSE(sim.closeWindow(main->handle()));
    EXPECT_EQ(closed, 0);
    allow = true;
    // The close box sits at the right end of the caption bar.
    const Rect o = main->bounds();
    const Point box{o.right() - kFrameWidth - 10, o.top + kFrameWidth + 8};
    sim.click(box);
    EXPECT_EQ(closed, 1);
    sim.mouseDown(box);
    sim.mouseUp({box.x - 60, box.y});   // released off the box: no close
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(sim.exists(main->handle()));   // destroying it is the owner's job
}

TEST_F(ScreenFixture, ListBoxSelectionScrollingAndClicks) {
    const int ih = lineHeight(FontParams{});
    for (int i = 0; i < 20; ++i) list->addLine("line " + std::to_string(i));
    ListBoxInfo info = sim.listBox(list->handle());
    EXPECT_EQ(info.selected, -1);   // adding never selects
    // The edge takes 4 of the 200 rows. With 13-pixel lines, 196 / 13 gives 15 whole lines, fewer
    // than the 20 added, so the scroll bar appears and takes 16 pixels of width.
    EXPECT_EQ(info.visibleLines, (200 - 4) / ih);
    EXPECT_TRUE(info.scrollBarShown);
    EXPECT_EQ(list->clientSize().width, 238 - 4 - 16);

    struct Case { int select; int selected; int top; };
    // The rows share one list, so each starts from the state the last one left. With 15 visible
    // lines, 19 scrolls the top to 5 and 0 brings it back; 20 is past the end and changes nothing;
    // -1 clears the selection; 16 scrolls just far enough, to top 2.
    const Case cases[] = {{19, 19, 20 - (200 - 4) / ih}, {0, 0, 0}, {20, 0, 0}, {-1, -1, 0}, {16, 16, 16 - (200 - 4) / ih + 1}};
    for (const auto& c : cases) {
        list->selectLine(c.select);
        info = sim.listBox(list->handle());
        EXPECT_EQ(list->selectedIndex(), c.selected) << c.select;
        EXPECT_EQ(info.topIndex, c.top) << c.select;
    }

    // The list box's mouseDown runs before the press selects.
    std::vector<int> selectedAtDown;
    WindowEvents e = logging("list");
    // The logging handler is copied out before the field is overwritten, and the new lambda keeps
    // the copy, so presses are still logged.
    auto logDown = e.mouseDown;
    e.mouseDown = [&, logDown](MouseButton b, Point p) {
        selectedAtDown.push_back(list->selectedIndex());
        logDown(b, p);
    };
    list->setEvents(e);
    take();
    const int top = sim.listBox(list->handle()).topIndex;
    sim.click(on(*list, {5, 2 * ih + 1}));
    EXPECT_EQ(list->selectedIndex(), top + 2);
    sim.click(on(*list, {5, 4 * ih + 1}), MouseButton::Right);   // reported, selects nothing
    EXPECT_EQ(list->selectedIndex(), top + 2);
    sim.doubleClick(on(*list, {5, 1}), MouseButton::Middle);
    EXPECT_EQ(take(), (Log{"list move 5," + std::to_string(2 * ih + 1), "list down 0 5," + std::to_string(2 * ih + 1),
                           "list up 0 5," + std::to_string(2 * ih + 1), "list move 5," + std::to_string(4 * ih + 1),
                           "list down 1 5," + std::to_string(4 * ih + 1), "list up 1 5," + std::to_string(4 * ih + 1),
                           "list move 5,1", "list down 2 5,1", "list up 2 5,1", "list double 2 5,1",
                           "list up 2 5,1"}));

    // The left press still sees 16, the later ones 4. The middle double click adds one entry and
    // not two, because its second press arrives as doubleClick.
    EXPECT_EQ(selectedAtDown, (std::vector<int>{16, top + 2, top + 2}));
    sim.keyDown(list->handle(), 0x28);   // down arrow
    EXPECT_EQ(list->selectedIndex(), top + 3);
    EXPECT_EQ(list->lineText(3), "line 3");
    EXPECT_EQ(list->lineText(20), "");
    list->clear();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_FALSE(sim.listBox(list->handle()).scrollBarShown);
}

TEST_F(ScreenFixture, DoubleClicksOnlyForWindowsThatTakeThem) {
    auto taking = sim.windows().createChild(*main, {.bounds = {100, 0, 30, 30}, .doubleClicks = true});
    taking->setEvents(logging("taking"));
    // It overlaps the panel and starts beneath it, so without the raise the panel would get these
    // clicks.
    taking->raiseToTop();
    sim.doubleClick(on(*taking, {1, 2}));
    sim.doubleClick(on(*panel, {3, 4}));
    Log got = take();
    EXPECT_EQ(got, (Log{"taking move 1,2", "taking down 0 1,2", "taking up 0 1,2", "taking double 0 1,2",
                        "taking up 0 1,2", "taking leave", "panel move 3,4", "panel down 0 3,4", "panel up 0 3,4",
                        "panel down 0 3,4", "panel up 0 3,4"}));

    // A push button without double clicks is pressed and clicked by both presses.
    sim.doubleClick(on(*button, {2, 2}));
    got = take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "button click"), 2);
    EXPECT_EQ(std::count(got.begin(), got.end(), "button double 0 2,2"), 0);
}

// Where drops go is the drops contract (tests/contract); the screen shows who takes them.
TEST_F(ScreenFixture, ARegisteredWindowIsADropTargetUntilItWithdraws) {
    auto reg = sim.drops().registerWindow(*main, [](const std::string&) {});
    EXPECT_TRUE(sim.info(main->handle()).dropTarget);
    reg.reset();
    EXPECT_FALSE(sim.info(main->handle()).dropTarget);
}

}  // namespace
}  // namespace kestrune::platform::sim
