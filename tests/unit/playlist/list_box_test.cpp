// The list view: its window settings, selection rules and mouse events.
#include <gtest/gtest.h>

#include "elements/links.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"
#include "playlist/list_box.h"
#include "sink.h"
#include "test_form.h"

namespace kestrune::playlist {
namespace {

using elements::TData;
using platform::MouseButton;
using platform::sim::SimPlatform;
using testing::Sink;
using testing::TestForm;

// Puts a list box into a form on a simulated platform. Tests send it values through its do methods
// and mouse or key input through the simulator, then compare what the component reports with what
// the simulated window holds. Events end up in the two sinks, so a test can also show that an
// action raised none.
class ListView : public ::testing::Test {
protected:
    // The form is initialised before the box, its child, and the box gets its properties and event
    // links before its own init, so the window can be checked for them afterwards.
    void SetUp() override {
        // The switch is set through a free function, not through the fixture, so it is set for
        // each test instead of relying on what ran before.
        elements::setDeliveryEnabled(true);
        form.init();
        box.align = elements::Align::Client;
        // 15448459 is hex EBB98B with red in the lowest byte: 8B, B9, EB are red 139, green 185,
        // blue 235, the colour the window test expects.
        box.color = 15448459;
        box.font.colour = 0;
        box.onDblClick = doubleClicks.link();
        box.onMouseDown = presses.link();
        box.init();
        // A fatal failure here keeps the test body from running, and the bodies use the window
        // without checking it.
        ASSERT_NE(box.listBox(), nullptr);
    }

    void add(const std::string& line) {
        TData v(line);
        box.doAdd(v, 0);
    }
    // Takes any value, so tests can select by number or by text such as "3".
    void select(TData v) { box.doSelect(v, 0); }
    // getIndex answers through its first argument; -1 stands for no selection.
    TData selectedIndex() {
        TData out;
        box.getIndex(out, 0);
        return out;
    }
    TData selectedText() {
        TData out;
        box.getString(out, 0);
        return out;
    }
    platform::NativeHandle handle() const { return box.window()->handle(); }
    platform::Point lineCentre(int line) {
        const auto screen = sim.info(handle()).screenClient;
        const int h = platform::sim::lineHeight(box.font.params());
        const auto lb = sim.listBox(handle());
        return {screen.left + 10, screen.top + (line - lb.topIndex) * h + h / 2};
    }

    // The order of these members matters: the form is built on the simulator and the box on both,
    // and they are destroyed in reverse.
    SimPlatform sim{resources::embeddedResources()};
    TestForm form{sim};
    THIListBox box{sim, &form};
    Sink doubleClicks, presses;
};

TEST_F(ListView, WindowFillsTheFormWithItsColoursAndFont) {
    const auto info = sim.info(handle());
    EXPECT_EQ(info.kind, platform::sim::WindowKind::ListBox);
    EXPECT_EQ(info.parent, form.window()->handle());
    // Client alignment makes the box cover the form's whole client area, from its origin.
    EXPECT_EQ(info.bounds, (platform::Rect{0, 0, form.window()->clientSize().width, form.window()->clientSize().height}));
    EXPECT_EQ(info.background, platform::rgb(139, 185, 235));
    EXPECT_EQ(info.font, platform::FontParams{});
    EXPECT_TRUE(info.visible);
}

TEST_F(ListView, AddingNeverSelectsAndSelectionReadsNoneAsMinusOneAndEmpty) {
    EXPECT_EQ(selectedIndex(), TData(-1));
    EXPECT_TRUE(selectedText().isEmpty());
    add("Band - Song.01");
    add("track");
    // Reads the lines from the simulated window itself; the text stays whole, with nothing cut at
    // the dot.
    EXPECT_EQ(sim.listBox(handle()).lines, (std::vector<std::string>{"Band - Song.01", "track"}));
    EXPECT_EQ(selectedIndex(), TData(-1));
    EXPECT_TRUE(selectedText().isEmpty());

    select(TData(1));
    add("later");   // adding keeps the selection where it is
    EXPECT_EQ(selectedIndex(), TData(1));
    EXPECT_EQ(selectedText(), TData("track"));
}

TEST_F(ListView, SelectOutsideTheLinesRemovesTheSelection) {
    for (int i = 0; i < 5; ++i) add("line " + std::to_string(i));
    struct Case {
        TData index;
        int selected;
    };
    // Five lines have indices 0 to 4, so 5 is the first one outside. Each outside index follows a
    // valid one, so -1 shows that a selection was removed and not merely that none was there.
    const Case cases[] = {{TData(4), 4}, {TData(5), -1}, {TData(0), 0}, {TData(-1), -1},
                          {TData(2), 2}, {TData("3"), 3}, {TData(100), -1}};
    for (const auto& c : cases) {
        select(c.index);
        EXPECT_EQ(selectedIndex(), TData(c.selected)) << c.index.toText();
    }
    EXPECT_TRUE(presses.values.empty());   // selecting raises nothing
}

TEST_F(ListView, SelectScrollsTheLineIntoView) {
    for (int i = 0; i < 200; ++i) add("line " + std::to_string(i));
    auto lb = sim.listBox(handle());
    // If all 200 lines fitted, nothing would have to scroll and the checks below would prove
    // nothing.
    ASSERT_LT(lb.visibleLines, 200);
    EXPECT_TRUE(lb.scrollBarShown);
    select(TData(199));
    // The state is a copy, so it must be fetched again after the selection.
    lb = sim.listBox(handle());
    EXPECT_GE(199, lb.topIndex);
    EXPECT_LT(199, lb.topIndex + lb.visibleLines);
}

TEST_F(ListView, ClearTakesTheSelectionWithIt) {
    add("a");
    add("b");
    // Something has to be selected first, or the -1 after clearing would show nothing.
    select(TData(0));
    TData none;
    box.doClear(none, 0);
    EXPECT_TRUE(sim.listBox(handle()).lines.empty());
    EXPECT_EQ(selectedIndex(), TData(-1));
    EXPECT_TRUE(selectedText().isEmpty());
}

TEST_F(ListView, DoubleClickWithAnyButtonAndPressesCarryTheButton) {
    add("a");
    add("b");
    // Single presses with three different buttons on one line. Each raises onMouseDown with its
    // number: 0 left, 1 right, 2 middle.
    for (auto button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        sim.mouseDown(lineCentre(1), button);
        sim.mouseUp(lineCentre(1), button);
    }
    EXPECT_EQ(presses.values, (std::vector<TData>{TData(0), TData(1), TData(2)}));

    for (auto button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        sim.doubleClick(lineCentre(0), button);
    }
    // Exactly three in total, so the single clicks before raised no double click. The event
    // carries no button, only an empty value.
    EXPECT_EQ(doubleClicks.values.size(), 3u);
    for (const auto& v : doubleClicks.values) EXPECT_TRUE(v.isEmpty());
}

TEST_F(ListView, KeysOnlyMoveTheSelection) {
    add("a");
    add("b");
    select(TData(0));
    // The Windows virtual key codes for the down arrow and Return. Down moves the selection, while
    // Return raises no double-click event.
    constexpr int kDown = 0x28, kReturn = 0x0D;
    sim.keyDown(handle(), kDown);
    EXPECT_EQ(selectedIndex(), TData(1));
    sim.keyDown(handle(), kReturn);
    EXPECT_TRUE(doubleClicks.values.empty());
    EXPECT_TRUE(presses.values.empty());
}

// Typing finds the next line that starts with what was typed within a second of the last
// character, letter case ignored in any script, wrapping at the end, and scrolls it into view.
TEST_F(ListView, TypingFindsTheNextLineThatStartsWithWhatWasTyped) {
    // The rows below refer to these by index, 0 for Alpha up to 8 for (x), so a change here
    // changes their expected numbers.
    const char* lines[] = {"Alpha", "beta", "Bravo", "Ёж", "елка", "alpha2", "Цвет", "1 two", "(x)"};
    struct Step {
        int pause;          // milliseconds since the last character
        // May hold several characters, which then arrive with no time passing between them.
        const char* typed;
        int selected;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // A fresh letter searches from the line after the selection: from Alpha, "a" finds alpha2 (5),
    // and after a second "A" wraps to Alpha (0). A further letter tests the selected line first,
    // so "al" stays on 0 instead of moving to 5. The second counts from the last character: "b",
    // "r", "a" at 900 ms each still make "bra". Text that fits no line leaves the selection alone
    // yet stays in the typed text, so "z" then "b" looks for "zb".
    const Case cases[] = {
        {"a letter, again, and past the end", {{0, "b", 1}, {1000, "b", 2}, {1000, "B", 1}}},
        {"a second letter narrows the find", {{0, "b", 1}, {900, "r", 2}, {900, "a", 2}}},
        {"a second letter after a second starts anew", {{0, "b", 1}, {1000, "r", 1}}},
        {"the same letter typed quickly", {{0, "a", 5}, {1000, "A", 0}, {0, "l", 0}}},
        {"Cyrillic, letter case ignored", {{0, "ё", 3}, {1000, "Е", 4}, {1000, "ц", 6}, {0, "В", 6}}},
        {"digits and punctuation", {{0, "1", 7}, {1000, "(", 8}, {0, "x", 8}}},
        {"no line fits", {{0, "z", 0}, {0, "b", 0}, {1000, "alq", 5}}},
    };
    for (const char* line : lines) add(line);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Longer than the one-second limit, so text typed in the row before cannot run on into
        // this one.
        sim.advance(2000);
        select(TData(0));
        // typeText names no window, unlike keyDown, so the box needs the focus to get the
        // characters.
        box.window()->setFocus();
        for (const Step& step : c.steps) {
            sim.advance(step.pause);
            sim.typeText(step.typed);
            EXPECT_EQ(selectedIndex(), TData(step.selected)) << step.typed;
        }
    }
    EXPECT_TRUE(presses.values.empty());
    EXPECT_TRUE(doubleClicks.values.empty());
}

TEST_F(ListView, AFoundLineIsScrolledIntoView) {
    for (int i = 0; i < 200; ++i) add("line " + std::to_string(i));
    // Stands at index 200, behind 200 lines that all start with "l", so one typed letter must jump
    // to the very end.
    add("zebra");
    select(TData(0));
    box.window()->setFocus();
    sim.typeText("Z");
    const auto lb = sim.listBox(handle());
    EXPECT_EQ(lb.selected, 200);
    EXPECT_GE(200, lb.topIndex);
    EXPECT_LT(200, lb.topIndex + lb.visibleLines);
}

// A left press dragged to another line and released there asks for the pressed line to go
// there; every other gesture is the click or double click it was.
TEST_F(ListView, ADragToAnotherLineDropsThePressedLineThere) {
    Sink drops;
    // Linked here and not in the fixture, so the other tests run with no drop handler.
    box.onDropLine = drops.link();
    for (int i = 0; i < 6; ++i) add("line " + std::to_string(i));
    struct Case {
        const char* what;
        int pressed;
        std::vector<int> movesTo;   // lines the pointer goes over, -1 past the window's top
        int releasedOn;
        MouseButton button;
        std::vector<TData> dropped;
        int selectedAfter;
    };
    // The event carries only the target line; the box does not reorder its lines. Pressing 1 and
    // releasing on 3 raises 3, and the selection returns to 1. Released above the window, the line
    // goes to 0. With the right button nothing is dropped and the selection stays at the 0 set
    // before the press.
    const Case cases[] = {
        {"a click", 1, {}, 1, MouseButton::Left, {}, 1},
        {"down", 1, {2, 3}, 3, MouseButton::Left, {TData(3)}, 1},
        {"up to the first line", 4, {2, 0}, 0, MouseButton::Left, {TData(0)}, 4},
        {"past the top", 2, {1, -1}, -1, MouseButton::Left, {TData(0)}, 2},
        {"back onto itself", 2, {4, 2}, 2, MouseButton::Left, {}, 2},
        {"the right button", 2, {4}, 4, MouseButton::Right, {}, 0},
    };
    const platform::Point above{lineCentre(0).x, sim.info(handle()).screenClient.top - 5};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drops.values.clear();
        // Gives each row a known start, so the final selection comes from this gesture.
        select(TData(0));
        sim.mouseDown(lineCentre(c.pressed), c.button);
        for (int line : c.movesTo) sim.mouseMove(line < 0 ? above : lineCentre(line));
        sim.mouseUp(c.releasedOn < 0 ? above : lineCentre(c.releasedOn), c.button);
        EXPECT_EQ(drops.values, c.dropped);
        EXPECT_EQ(selectedIndex(), TData(c.selectedAfter));
        // 0 means that no window holds the mouse capture.
        EXPECT_EQ(sim.captureWindow(), 0u) << "the mouse is let go";
    }
    // A double click plays; its second press starts no move, whatever follows it.
    sim.doubleClick(lineCentre(1));
    sim.mouseMove(lineCentre(3));
    sim.mouseUp(lineCentre(3));
    EXPECT_TRUE(drops.values.empty());
    // The one double click just made; none of the drags above counted as one.
    EXPECT_EQ(doubleClicks.values.size(), 1u);
    // The mouse taken away mid-drag: no move.
    sim.mouseDown(lineCentre(1));
    sim.mouseMove(lineCentre(3));
    sim.windows().releaseCapture();
    sim.mouseUp(lineCentre(3));
    EXPECT_TRUE(drops.values.empty());
}

// Held below the list box, the selection goes past the last line shown and the lines scroll;
// the line released on is the one the drop names.
TEST_F(ListView, ADragHeldBelowTheListScrollsIt) {
    Sink drops;
    box.onDropLine = drops.link();
    for (int i = 0; i < 200; ++i) add("line " + std::to_string(i));
    const int shown = sim.listBox(handle()).visibleLines;
    // Leaves lines below the visible ones, so that line shown + 4 exists and can be scrolled to.
    ASSERT_LT(shown, 190);
    const auto client = sim.info(handle()).screenClient;
    sim.mouseDown(lineCentre(1));
    sim.mouseMove(lineCentre(2));
    for (int k = 0; k < 5; ++k) sim.mouseMove({client.left + 10, client.bottom() + 3 + k % 2});
    const auto lb = sim.listBox(handle());
    EXPECT_EQ(lb.selected, shown + 4);
    EXPECT_EQ(lb.topIndex, 5);
    sim.mouseUp({client.left + 10, client.bottom() + 3});
    EXPECT_EQ(drops.values, (std::vector<TData>{TData(shown + 4)}));
}

// While a line is dragged, the line it would land on shows a mark at its edge away from the
// pressed line; the mark goes with the release.
TEST_F(ListView, ADraggedLineShowsWhereItWouldLand) {
    for (int i = 0; i < 6; ++i) add("line " + std::to_string(i));
    const int h = platform::sim::lineHeight(box.font.params());
    // A function, so that each use reads the current state.
    const auto lb = [&] { return sim.listBox(handle()); };
    const platform::Rgb hlText = sim.windows().systemColour(platform::SystemColour::HighlightText);
    const platform::Rgb hl = sim.windows().systemColour(platform::SystemColour::Highlight);
    // Pixel rows at the top and the bottom of a line, at the right edge where no text is.
    const auto edges = [&](int line) {
        const platform::Bitmap shot = sim.capture(handle());
        const int x = shot.width - 3;
        // Rows are counted from the top of the window, which is right only while the list is not
        // scrolled.
        return std::pair{platform::rgbOfPixel(shot.at(x, line * h)), platform::rgbOfPixel(shot.at(x, line * h + h - 1))};
    };
    sim.mouseDown(lineCentre(2));
    EXPECT_EQ(edges(2), std::pair(hl, hl)) << "pressed, not moved: no mark";
    sim.mouseMove(lineCentre(4));
    // The selection follows the pointer during a drag. The colours below are those of a selected
    // line, so this must hold before they mean anything.
    ASSERT_EQ(lb().selected, 4);
    EXPECT_EQ(edges(4), std::pair(hl, hlText)) << "below: under the line";
    sim.mouseMove(lineCentre(0));
    EXPECT_EQ(edges(0), std::pair(hlText, hl)) << "above: over the line";
    sim.mouseMove(lineCentre(2));
    EXPECT_EQ(edges(2), std::pair(hl, hl)) << "back on the pressed line";
    sim.mouseMove(lineCentre(0));
    sim.mouseUp(lineCentre(0));
    // The release puts the selection back on the pressed line, even with no drop handler linked.
    EXPECT_EQ(lb().selected, 2);
    EXPECT_EQ(edges(2), std::pair(hl, hl)) << "released: no mark";
}

}  // namespace
}  // namespace kestrune::playlist
