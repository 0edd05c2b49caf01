// The display panel through its host, as the main form builds it: the three labels and the
// logo on the strip, the work points that set the times, and the strip's own press.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "display/display_panel.h"
#include "elements/init_list.h"
#include "platform/cp1251.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"
#include "playlist/test_form.h"

namespace kestrune::display {
namespace {

using elements::TData;
using platform::Rect;
using platform::rgb;
using platform::sim::WindowInfo;
namespace dp = display_points;

// These are the colours the display panel itself must produce; nothing in the fixture sets them.
constexpr platform::Rgb kStrip = rgb(139, 185, 235);
constexpr platform::Rgb kBlue = rgb(0, 0, 255);
constexpr platform::Rgb kBlack = rgb(0, 0, 0);

// Keeps the values as they were fired, not as text, so a test can tell an empty value from an
// empty string.
struct Sink : elements::Element {
    void doNote(TData& value, std::uint16_t) { got.push_back(value); }
    std::vector<TData> got;
};

// The panel is never held directly. Input goes in through the host's numbered work points, results
// come out through its click event, and everything else is read from the simulation's windows.
class DisplayPanel : public ::testing::Test {
protected:
    void SetUp() override {
        elements::setDeliveryEnabled(true);
        // Entries queued before this point are dropped, so runInitList below works through what
        // the form and the host add from here on.
        elements::discardInitList();
        form.init();
        host.joinEvent(dp::kOnClick, elements::eventLink<&Sink::doNote>(clicks));
        // The creator must be in place before the init list runs, because the host is expected to
        // be built right after it.
        host.setCreator(displayPanelCreator(sim, form));
        elements::runInitList();
        ASSERT_TRUE(host.built());
    }
    void TearDown() override { elements::discardInitList(); }

    // The strip is looked up as the first child of the form's window. The result is a snapshot: a
    // caption, bounds or paint count taken from it does not follow later changes, so tests call
    // this again after each step.
    WindowInfo strip() { return sim.info(sim.info(form.window()->handle()).children.front()); }
    // The panel's children left to right.
    std::vector<WindowInfo> children() {
        std::vector<WindowInfo> out;
        // The window list comes in z-order, which is not the order on the strip. Looping over a
        // member of the returned object is valid, because the reference the loop binds keeps that
        // temporary alive.
        for (auto h : strip().children) out.push_back(sim.info(h));
        std::sort(out.begin(), out.end(), [](const WindowInfo& a, const WindowInfo& b) {
            return a.bounds.left < b.bounds.left;
        });
        return out;
    }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const WindowInfo& w : children()) out.push_back(w.caption);
        return out;
    }
    // The current time is the leftmost child, its left edge staying at 5. After the sort, index 1
    // is the word, 2 the total time and 3 the logo.
    WindowInfo currentTime() { return children()[0]; }
    // The value is taken by copy, so tests can pass temporaries and doWork still gets a variable.
    void send(elements::WorkPoint point, TData value) { host.doWork(value, point.index); }
    platform::Bitmap shot() { return sim.capture(strip().handle); }
    platform::Point onScreen(Rect client, int x, int y) { return {client.left + x, client.top + y}; }

    platform::sim::SimPlatform sim{resources::embeddedResources()};
    playlist::testing::TestForm form{sim};
    elements::THIMultiElementEx host;
    Sink clicks;
};

TEST_F(DisplayPanel, StartsWithBothTimesAtZeroAndTheWordOfBetweenThemBeforeTheLogo) {
    // Captions are held in code page 1251, so the expected word is converted from the source's
    // text. The logo has no caption and gives the empty string.
    EXPECT_EQ(texts(), (std::vector<std::string>{"0 : 0", platform::win1251("из"), "0 : 0", ""}));
    const std::vector<WindowInfo> c = children();
    ASSERT_EQ(c.size(), 4u);
    // Self-sized to the sim's 6 by 13 text cells, plus one, from their designed corners; in
    // these cells "0 : 0" reaches the word's column 35, so the word stands just right of it.
    EXPECT_EQ(c[0].bounds, (Rect{5, 15, 31, 14}));
    // The word has two characters: 2 * 6 + 1 = 13 wide. It ends at 49, so the total time can keep
    // its designed left of 60.
    EXPECT_EQ(c[1].bounds, (Rect{36, 15, 13, 14}));
    EXPECT_EQ(c[2].bounds, (Rect{60, 15, 31, 14}));
    EXPECT_EQ(c[3].bounds, (Rect{155, 2, 80, 35}));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(c[i].transparent) << i;

    // Windows are made in the order logo, of, total time, current time; each new child goes
    // under its siblings, so the z-order lists them in that order from the top.
    const std::vector<platform::NativeHandle> zOrder = strip().children;
    EXPECT_EQ(zOrder, (std::vector<platform::NativeHandle>{c[3].handle, c[1].handle, c[2].handle, c[0].handle}));
}

// The logo must arrive unscaled at 155, 2, so each of its pixels is compared with the resource
// itself.
TEST_F(DisplayPanel, StripShowsTheLogoPixelForPixelAndItsOwnColourAroundTheLetters) {
    const platform::Bitmap picture = shot();
    const auto logo = sim.resources().loadBitmap("BITMAP0");
    ASSERT_TRUE(logo);
    ASSERT_EQ((std::pair{logo->width, logo->height}), (std::pair{80, 35}));
    // Differences are counted and checked once, so a shifted logo gives one failure and not up to
    // 2800.
    int differing = 0;
    for (int y = 0; y < 35; ++y)
        for (int x = 0; x < 80; ++x) differing += picture.at(155 + x, 2 + y) != logo->at(x, y);
    EXPECT_EQ(differing, 0);

    // The points follow from the 6 by 13 text cells. The top two rows of a cell are blank, so row
    // 15 shows the strip and row 17 ink; the blank of "0 : 0" starts at 5 + 6 = 11, and the word's
    // letters end before 36 + 12 = 48.
    struct Probe { int x, y; platform::Rgb colour; const char* where; };
    const Probe probes[] = {
        {5, 15, kStrip, "above the first letter"},
        {5, 17, kBlue, "current time, first letter"},
        {11, 17, kStrip, "current time, the blank"},
        {36, 17, kBlack, "the first letter of the word"},
        {48, 20, kStrip, "after the word"},
        {60, 17, kBlue, "total time, first letter"},
        {100, 20, kStrip, "bare strip"},
    };
    for (const auto& p : probes)
        EXPECT_EQ(platform::rgbOfPixel(picture.at(p.x, p.y)), p.colour) << p.where;
}

TEST_F(DisplayPanel, TimeAndRazmerSemplaSetTheirLabelsAndTextChangesNothing) {
    // Seven characters make 7 * 6 + 1 = 43 pixels.
    send(dp::kTime, TData("12 : 34"));
    EXPECT_EQ(currentTime().caption, "12 : 34");
    EXPECT_EQ(currentTime().bounds, (Rect{5, 15, 43, 14})) << "wider to the right, Left stays 5";

    send(dp::kLengthText, TData("3 : 7"));
    EXPECT_EQ(texts(), (std::vector<std::string>{"12 : 34", platform::win1251("из"), "3 : 7", ""}));

    // An empty value clears the label, and self-sizing then leaves 1 by 1, not a window without
    // size.
    send(dp::kTime, TData());
    EXPECT_EQ(currentTime().caption, "");
    EXPECT_EQ(currentTime().bounds, (Rect{5, 15, 1, 1}));

    send(dp::kTime, TData("0 : 0"));
    // The picture is taken before the counts are noted, so painting still owed for the time just
    // sent is not blamed on the text below.
    const platform::Bitmap before = shot();
    const std::vector<WindowInfo> was = children();
    send(dp::kText, TData("C:\\Music\\one.mp3"));
    EXPECT_EQ(shot(), before);
    const std::vector<WindowInfo> now = children();
    for (std::size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(now[i].caption, was[i].caption);
        EXPECT_EQ(now[i].bounds, was[i].bounds);
        EXPECT_EQ(now[i].paintCount, was[i].paintCount);
    }
}

// Each label stays at its designed left while its rectangle there meets none of the labels
// before it, and otherwise stands just right of the label before it; no two ever overlap.
TEST_F(DisplayPanel, LongTimesPushTheWordAndTheLengthRightAndShortOnesLetThemBack) {
    // One panel goes through all rows, so a short time after a long one shows that the word
    // returns to its designed 35 and the length to 60. For "1000 : 59" the time is 9 * 6 + 1 = 55
    // wide and ends at 60; the word moves there, ends at 73, and pushes the length to 73.
    struct Case {
        const char* time;
        const char* length;
        int ofLeft, lengthLeft;
    };
    const Case cases[] = {
        {"", "0 : 0", 35, 60},            // nothing in the way: the designed places
        {"10 : 32", "3 : 7", 48, 61},     // 7 cells: 5 + 43 = 48, and 48 + 13 reaches 60
        {"100 : 0", "3 : 7", 48, 61},
        {"-1 : -1", "-1 : -1", 48, 61},
        {"1000 : 59", "12 : 0", 60, 73},
        {"0 : 5", "100 : 0", 36, 60},
        {"", "", 35, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        send(dp::kTime, TData(c.time));
        send(dp::kLengthText, TData(c.length));
        const std::vector<WindowInfo> w = children();
        ASSERT_EQ(w.size(), 4u);
        EXPECT_EQ(w[0].bounds.left, 5);
        EXPECT_EQ(w[1].bounds.left, c.ofLeft);
        EXPECT_EQ(w[2].bounds.left, c.lengthLeft);
        // The children are sorted by position, so the captions confirm that the bounds above
        // belong to the expected labels.
        EXPECT_EQ(w[0].caption, c.time);
        EXPECT_EQ(w[2].caption, c.length);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(w[i].bounds.top, 15);
        // Touching is allowed: a label may start at the very column where the one before it ends.
        EXPECT_LE(w[0].bounds.right(), w[1].bounds.left);
        EXPECT_LE(w[1].bounds.right(), w[2].bounds.left);
    }
}

TEST_F(DisplayPanel, TheSamePositionTextEverySecondRepaintsNothing) {
    shot();
    const WindowInfo label = currentTime();
    const int stripPaints = strip().paintCount;
    for (int second = 0; second < 10; ++second) send(dp::kTime, TData("0 : 0"));
    // A second picture gives any redraw that was requested a chance to happen before the counts
    // are compared.
    shot();
    EXPECT_EQ(currentTime().paintCount, label.paintCount);
    EXPECT_EQ(strip().paintCount, stripPaints);
}

// Labels and logo are windows of their own and keep the presses that hit them. The bare points lie
// between the total time and the logo, near the upper left corner, and at the left edge in row 38.
TEST_F(DisplayPanel, OnClickFiresAtAPressOnTheBareStripAndNotOnALabelOrTheLogo) {
    const Rect client = strip().screenClient;
    for (const WindowInfo& w : children()) {
        SCOPED_TRACE(platform::utf8From1251(w.caption));
        const platform::Point inside = onScreen(w.screenClient, 2, 2);
        sim.mouseDown(inside);
        sim.mouseUp(inside);
        EXPECT_TRUE(clicks.got.empty());
    }
    sim.mouseDown(onScreen(client, 100, 20), platform::MouseButton::Right);
    sim.mouseUp(onScreen(client, 100, 20), platform::MouseButton::Right);
    EXPECT_TRUE(clicks.got.empty()) << "the right button is not a click";

    for (platform::Point at : {onScreen(client, 100, 20), onScreen(client, 1, 1), onScreen(client, 0, 38)}) {
        // Cleared for each point, so that a size of 1 means this press fired exactly once.
        clicks.got.clear();
        sim.mouseDown(at);
        ASSERT_EQ(clicks.got.size(), 1u) << at.x << "," << at.y << ": fired while the button is down";
        // The click carries no value, unlike the mouse outputs, which pass the button.
        EXPECT_TRUE(clicks.got[0].isEmpty());
        sim.mouseUp(at);
        EXPECT_EQ(clicks.got.size(), 1u) << "nothing more at the release";
    }
}

}  // namespace
}  // namespace kestrune::display
