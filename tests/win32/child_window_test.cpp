// Plain child windows of the Windows backend: text measured outside a paint, transparent
// children over their parent's painting, and the window text others read.
#include "backend_fixture.h"

#include <string>
#include <vector>

#include "platform/cp1251.h"

namespace kestrune::platform::testing {
namespace {

// The colours all differ, so a pixel read back tells which window or callback painted it.
constexpr Rgb kGround = rgb(139, 185, 235), kInk = rgb(200, 0, 0), kDot = rgb(255, 255, 0), kOwn = rgb(1, 2, 3);

// The form and the panel on it are created with the fixture, the form first as the panel's parent.
// SetUp then shows the form, because the pixels are read from the window on the screen.
class ChildWindowTest : public BackendTest {
protected:
    void SetUp() override { form->setVisible(true); }

    // The colour the screen shows at a client point of `w`, once everything has painted.
    static Rgb pixel(const Window& w, int x, int y) {
        // Both steps come before the read: pumping handles the queued messages, and the update
        // makes the top-level window do any paint still waiting.
        pumpMessages();
        UpdateWindow(GetAncestor(hwndOf(w), GA_ROOT));
        HDC dc = GetDC(hwndOf(w));
        const COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(hwndOf(w), dc);
        return Rgb(c);
    }

    std::unique_ptr<Window> form = platform->windows().createTopLevel(mainWindowParams());
    std::unique_ptr<Window> panel =
        platform->windows().createChild(*form, {.bounds = {0, 0, 238, 39}, .background = kGround});
};

TEST_F(ChildWindowTest, TextIsMeasuredOutsidePaintAsThePaintMeasuresIt) {
    FontParams bold;
    bold.bold = true;
    struct Case { std::string text; FontParams font; };
    const std::vector<Case> cases = {
        {"0 : 0", {}}, {win1251("из"), {}}, {"12 : 34", {}}, {"a&b", {}}, {"12 : 34", bold},
    };
    std::vector<Size> inPaint;
    WindowEvents events;
    events.paint = [&](Canvas& c) {
        // The panel may paint more than once. Only the first paint is recorded, so that inPaint[i]
        // belongs to cases[i].
        if (!inPaint.empty()) return;
        for (const Case& k : cases) inPaint.push_back(c.textExtent(k.text, k.font));
    };
    panel->setEvents(events);
    panel->repaint();
    pumpMessages();
    UpdateWindow(hwndOf(*panel));
    // Fatal, because the loop below indexes inPaint by the positions in `cases`.
    ASSERT_EQ(inPaint.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Size outside = platform->windows().textExtent(cases[i].text, cases[i].font);
        EXPECT_EQ(outside, inPaint[i]) << utf8From1251(cases[i].text);
        EXPECT_GT(outside.width, 0);
        EXPECT_GT(outside.height, 8);
    }
    // If "&" were taken as a prefix it would add no width, and both texts would measure the same.
    EXPECT_GT(platform->windows().textExtent("a&b", {}).width, platform->windows().textExtent("ab", {}).width)
        << "the ampersand is measured as a character, not as a prefix";
    EXPECT_EQ(platform->windows().textExtent("", {}), (Size{0, 0}));
}

TEST_F(ChildWindowTest, TransparentChildShowsItsParentsPaintingBeneathItAndAnOpaqueOneItsColour) {
    WindowEvents parentPaint;
    parentPaint.paint = [](Canvas& c) { c.fillRect({20, 10, 3, 3}, kInk); };
    panel->setEvents(parentPaint);
    // The glass child starts at (19, 9) in the panel and the ink at (20, 10), so the ink shows at
    // the child's points (1, 1) to (3, 3), and (4, 4) is ground again. It gets a background colour
    // as well, which must not appear.
    auto glass = platform->windows().createChild(*panel, {.bounds = {19, 9, 10, 10}, .background = kOwn,
                                                          .transparent = true});
    auto opaque = platform->windows().createChild(*panel, {.bounds = {60, 9, 10, 10}, .background = kOwn});
    WindowEvents dot;
    dot.paint = [](Canvas& c) { c.fillRect({8, 8, 1, 1}, kDot); };
    glass->setEvents(dot);
    // Both children paint the same dot, so they differ only in what lies beneath it.
    opaque->setEvents(dot);

    struct Probe { const Window* w; int x, y; Rgb colour; };
    const Probe probes[] = {
        {glass.get(), 0, 0, kGround}, {glass.get(), 1, 1, kInk}, {glass.get(), 3, 3, kInk},
        {glass.get(), 4, 4, kGround}, {glass.get(), 8, 8, kDot},
        {opaque.get(), 0, 0, kOwn}, {opaque.get(), 8, 8, kDot},
    };
    // Client coordinates of each child are used here, not those of the panel.
    for (const Probe& p : probes) EXPECT_EQ(pixel(*p.w, p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(ChildWindowTest, TheCaptionIsTheWindowTextThatOthersRead) {
    auto label = platform->windows().createChild(*panel, {.bounds = {35, 15, 13, 13}, .transparent = true});
    label->setCaption(win1251("из"));
    wchar_t text[16] = {};
    // The 16 counts wide characters, the closing zero included. The caption was set as the
    // Windows-1251 bytes E8 E7, and a reader must get U+0438 U+0437, so it has to be converted and
    // not merely widened.
    SendMessageW(hwndOf(*label), WM_GETTEXT, 16, LPARAM(text));
    EXPECT_EQ(std::wstring(text), L"\u0438\u0437");
    EXPECT_EQ(label->caption(), win1251("из"));
}

}  // namespace
}  // namespace kestrune::platform::testing
