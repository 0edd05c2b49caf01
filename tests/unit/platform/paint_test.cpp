/*
 * Checks pixels and sizes of what the simulated screen draws: text cells, repainting, transparent
 * children, frames, list box lines, and the pictures and answers of menus and dialogs. Paint
 * callbacks run during a capture when an area needs painting, so a test sets its events first,
 * captures, and then probes single pixels. Menus and file dialogs take their answers from queues
 * that must be filled before they are shown.
 */
#include "screen_fixture.h"

#include "platform/cp1251.h"

namespace kestrune::platform::sim {
namespace {

using platform::win1251;

constexpr Rgb kInk = rgb(200, 0, 0);

TEST(TextModel, CellsScaleWithThePointSize) {
    struct Case { int points; int width; int height; };
    // The cell is 6x13 at 8 points and scales in proportion, rounded to the nearest pixel with
    // halves going up: 10 points give 7.5 and 16.25, so 8x16, and 12 points give 9 and 19.5, so
    // 9x20.
    const Case cases[] = {{8, 6, 13}, {16, 12, 26}, {10, 8, 16}, {12, 9, 20}};
    for (const auto& c : cases) {
        FontParams f;
        f.pointSize = c.points;
        f.bold = c.points == 10;   // weight and face do not change the cell
        f.face = c.points == 12 ? "Webdings" : "MS Sans Serif";
        EXPECT_EQ(charWidth(f), c.width) << c.points;
        EXPECT_EQ(lineHeight(f), c.height) << c.points;
    }
}

TEST_F(ScreenFixture, PaintsOnCaptureAndKeepsThePictureUntilRepaint) {
    std::string text = "W i";
    int paints = 0;
    WindowEvents e;
    // text is captured by reference, so a later change reaches the picture at the next paint and
    // not before. The count tells a fresh paint from a kept picture.
    e.paint = [&](Canvas& c) {
        ++paints;
        EXPECT_EQ(c.textExtent("W i", FontParams{}), (Size{18, 13}));
        c.text({10, 5}, text, FontParams{}, kInk);
    };
    panel->setEvents(e);

    Bitmap shot = sim.capture(panel->handle());
    ASSERT_EQ(shot.width, 238);
    ASSERT_EQ(shot.height, 40);
    const std::uint32_t ink = pixelOf(kInk), ground = pixelOf(rgb(139, 185, 235));
    // "W": a box over columns 10..14 and rows 7..15; the blank draws nothing; "i" as wide as "W".
    struct Probe { int x, y; std::uint32_t pixel; };
    // Cells are 6 wide and the text starts at 10,5. The third cell begins at 10 + 2 * 6 = 22 and
    // its box ends at 26; column 15 is the gap after "W", and 16,10 is in the blank.
    const Probe probes[] = {
        {10, 7, ink}, {14, 15, ink}, {15, 7, ground}, {10, 6, ground}, {10, 16, ground}, {9, 10, ground},
        {16, 10, ground}, {22, 7, ink}, {26, 14, ink}, {27, 10, ground},
    };
    for (const auto& p : probes) EXPECT_EQ(shot.at(p.x, p.y), p.pixel) << p.x << "," << p.y;
    EXPECT_EQ(paints, 1);

    text = "";
    sim.capture(panel->handle());
    EXPECT_EQ(paints, 1);   // nothing asked for a repaint: the old picture stays
    EXPECT_EQ(sim.capture(panel->handle()).at(10, 7), ink);
    // The callback runs again, now with empty text, but its effect is limited to the 5x5 area, so
    // the old ink at 10,7 survives. The full repaint below clears it to the background.
    panel->repaint({0, 0, 5, 5});
    EXPECT_EQ(sim.capture(panel->handle()).at(10, 7), ink);   // outside the repainted area
    EXPECT_EQ(paints, 2);
    panel->repaint();
    EXPECT_EQ(sim.capture(panel->handle()).at(10, 7), ground);
}

TEST_F(ScreenFixture, TextIsMeasuredOutsidePaintAsThePaintMeasuresIt) {
    FontParams big;
    big.pointSize = 16;
    struct Case { const char* text; FontParams font; Size expected; };
    const Case cases[] = {
        {"0 : 0", FontParams{}, {30, 13}},
        {"a&b", FontParams{}, {18, 13}},   // the ampersand is a character like any other
        {"", FontParams{}, {0, 0}},        // no characters, no line
        {"Wi", big, {24, 26}},
    };
    std::vector<Size> inPaint;
    WindowEvents e;
    e.paint = [&](Canvas& c) {
        for (const Case& k : cases) inPaint.push_back(c.textExtent(k.text, k.font));
    };
    panel->setEvents(e);
    sim.capture(panel->handle());
    // Stops the test unless the paint ran exactly once, since the loop below indexes inPaint
    // alongside cases.
    ASSERT_EQ(inPaint.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(sim.windows().textExtent(cases[i].text, cases[i].font), cases[i].expected) << cases[i].text;
        EXPECT_EQ(inPaint[i], cases[i].expected) << cases[i].text;
    }
}

TEST_F(ScreenFixture, TransparentChildShowsItsParentsPaintingBeneathIt) {
    WindowEvents parentPaint;
    parentPaint.paint = [](Canvas& c) { c.fillRect({20, 10, 3, 3}, kInk); };
    panel->setEvents(parentPaint);
    // The glass covers 19..28 across and 9..18 down, one pixel more to the left and top than the
    // panel's square at 20,10. That leaves 19,9 to show what lies beneath where the panel painted
    // nothing.
    auto glass = sim.windows().createChild(*panel, {.bounds = {19, 9, 10, 10}, .background = rgb(1, 2, 3),
                                                    .transparent = true});
    // Created later, so below the glass in the z-order.
    auto sibling = sim.windows().createChild(*panel, {.bounds = {0, 0, 40, 40}, .background = rgb(0, 255, 0)});
    auto opaque = sim.windows().createChild(*panel, {.bounds = {60, 9, 10, 10}, .background = rgb(1, 2, 3)});
    WindowEvents dot;
    dot.paint = [](Canvas& c) { c.fillRect({8, 8, 1, 1}, rgb(255, 255, 0)); };
    glass->setEvents(dot);
    EXPECT_TRUE(sim.info(glass->handle()).transparent);
    EXPECT_FALSE(sim.info(opaque->handle()).transparent);

    Bitmap shot = sim.capture(panel->handle());
    struct Probe { int x, y; Rgb colour; };
    // Positions are the panel's. The dot at 8,8 in the glass is at 19 + 8, 9 + 8, so 27,17. Green
    // at 19,9 would mean that the sibling shows through, and 1,2,3 that the glass filled its own
    // background.
    const Probe probes[] = {
        {19, 9, rgb(139, 185, 235)},   // the panel's own colour, not the sibling under it
        {20, 10, kInk},                // the panel's painting shows through
        {22, 12, kInk},
        {27, 17, rgb(255, 255, 0)},    // the child's own paint on top
        {60, 9, rgb(1, 2, 3)},         // an opaque child fills its background
    };
    for (const auto& p : probes) EXPECT_EQ(rgbOfPixel(shot.at(p.x, p.y)), p.colour) << p.x << "," << p.y;
}

TEST_F(ScreenFixture, WindowsComposeOnTheScreenWithTheirFrames) {
    WindowEvents e;
    e.paint = [](Canvas& c) { c.fillRect({0, 0, 4, 4}, kInk); };
    panel->setEvents(e);
    Bitmap screen = sim.captureScreen();
    const Rect client = sim.info(main->handle()).screenClient;
    EXPECT_EQ(rgbOfPixel(screen.at(client.left, client.top)), kInk);
    EXPECT_EQ(rgbOfPixel(screen.at(client.left + 4, client.top)), rgb(139, 185, 235));
    // 100,260 is below the list, which ends at row 240, and right of the button, which ends at
    // column 30, so main's own background shows.
    EXPECT_EQ(rgbOfPixel(screen.at(client.left + 100, client.top + 260)), rgb(166, 202, 240));
    EXPECT_NE(rgbOfPixel(screen.at(client.left + 100, client.top - 5)), rgb(166, 202, 240));   // caption bar
    // This picture starts at the outer corner, so the client origin is offset by the frame and the
    // caption.
    EXPECT_EQ(sim.captureOuter(main->handle()).at(kFrameWidth, kFrameWidth + kCaptionHeight), pixelOf(kInk));

    main->setVisible(false);
    // Main starts at 20,105, so 0,0 is bare desktop and gives the colour expected where the hidden
    // window was.
    EXPECT_EQ(sim.captureScreen().at(client.left, client.top), sim.captureScreen().at(0, 0));
}

TEST_F(ScreenFixture, ListBoxDrawsItsLinesAndHighlightsTheSelection) {
    ListBoxParams s;
    s.bounds = {0, 0, 100, 60};
    s.background = rgb(10, 20, 30);
    s.textColour = rgb(250, 250, 0);
    s.sunkenEdge = false;
    auto plain = sim.windows().createListBox(*main, s);
    plain->raiseToTop();
    plain->addLine("ab");
    plain->addLine("cd");
    plain->selectLine(1);
    Bitmap shot = sim.capture(plain->handle());
    const Rgb hl = sim.windows().systemColour(SystemColour::Highlight);
    const Rgb hlText = sim.windows().systemColour(SystemColour::HighlightText);
    struct Probe { int x, y; Rgb colour; };
    // Without an edge the lines start at row 0 and are 13 high, so the second covers rows 13..25.
    // Its glyphs start two rows down, at 15, which leaves 0,14 to the highlight and puts 2,16 in
    // the text.
    const Probe probes[] = {
        {2, 3, rgb(250, 250, 0)},   // first line's text starts one pixel in
        {0, 3, rgb(10, 20, 30)},
        {0, 14, hl},                // second line, selected, across the whole width
        {99, 20, hl},
        {2, 16, hlText},
        {2, 30, rgb(10, 20, 30)},   // below the lines
    };
    for (const auto& p : probes) EXPECT_EQ(rgbOfPixel(shot.at(p.x, p.y)), p.colour) << p.x << "," << p.y;
}

TEST_F(ScreenFixture, MenusAndDialogsAnswerFromTheQueue) {
    MenuPainter painter;
    painter.measureItem = [](int index, Canvas& m) {
        // win1251 turns the word into one byte for each letter, so it measures 8 * 6 = 48 pixels,
        // and 58 with the margin.
        Size s = m.textExtent(index == 0 ? win1251("Добавить") : "x", FontParams{});
        return Size{s.width + 10, index == 1 ? 3 : s.height + 4};
    };
    painter.drawItem = [](int index, Canvas& c, Rect area, bool highlighted) {
        c.fillRect(area, highlighted ? rgb(0, 0, 255) : rgb(0, 255, 0));
        if (index == 0) c.text({area.left + 5, area.top + 2}, "ab", FontParams{}, 0);
    };
    auto menu = sim.menus().createPopupMenu({{"a"}, {"", true}, {"c"}}, painter);
    sim.queueMenuAnswer(2);
    sim.queueMenuAnswer(1);   // a separator cannot be chosen
    // Each showing uses up one queued answer, in order. The separator's answer is used up too and
    // comes back as no choice, the same result as an empty queue.
    EXPECT_EQ(menu->showAt({300, 200}, list->handle()), 2);
    EXPECT_EQ(menu->showAt({300, 200}, list->handle()), std::nullopt);
    EXPECT_EQ(menu->showAt({300, 200}, list->handle()), std::nullopt);   // empty queue
    ASSERT_EQ(sim.menuShows().size(), 3u);
    const MenuShow& first = sim.menuShows()[0];
    EXPECT_EQ(first.at, (Point{300, 200}));
    EXPECT_EQ(first.owner, list->handle());
    EXPECT_EQ(first.answer, 2);
    EXPECT_EQ(first.items[0].caption1251, "a");
    // Every item gets the width of the widest, 58, although the others measure 16. Heights are
    // kept and stacked: 17 + 3 + 17 = 37, the picture's height.
    EXPECT_EQ(first.itemAreas, (std::vector<Rect>{{0, 0, 58, 17}, {0, 17, 58, 3}, {0, 20, 58, 17}}));
    EXPECT_EQ(first.picture.width, 58);
    EXPECT_EQ(first.picture.height, 37);
    EXPECT_EQ(rgbOfPixel(first.picture.at(1, 1)), rgb(0, 255, 0));
    // The text starts at 5,2 in the item and its glyph box two rows lower, at 5,4.
    EXPECT_EQ(rgbOfPixel(first.picture.at(5, 4)), rgb(0, 0, 0));    // item 0's text
    EXPECT_EQ(rgbOfPixel(first.picture.at(1, 30)), rgb(0, 0, 255)); // the chosen item
    EXPECT_EQ(sim.foreground(), main->handle());

    auto open = sim.dialogs().createFileDialog(FileDialogKind::Open);
    auto save = sim.dialogs().createFileDialog(FileDialogKind::Save);
    FileDialogParams params;
    params.filter1251 = "Playlist|*.plsg";
    params.defaultExtension = "plsg";
    sim.queueFileDialogAnswer("C:\\a.plsg");
    // One queue serves both kinds of dialog: save is shown first and takes the answer, which
    // leaves none for open. The records follow the order of showing, not of creation.
    EXPECT_EQ(save->show(main->handle(), params), "C:\\a.plsg");
    EXPECT_EQ(open->show(main->handle(), params), std::nullopt);
    ASSERT_EQ(sim.fileDialogShows().size(), 2u);
    EXPECT_EQ(sim.fileDialogShows()[0].kind, FileDialogKind::Save);
    EXPECT_EQ(sim.fileDialogShows()[1].kind, FileDialogKind::Open);
    EXPECT_EQ(sim.fileDialogShows()[1].params.filter1251, "Playlist|*.plsg");
    EXPECT_EQ(sim.fileDialogShows()[1].owner, main->handle());
}

}  // namespace
}  // namespace kestrune::platform::sim
