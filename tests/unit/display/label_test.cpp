// THILabel on a panel in the simulation: set text and self-sizing, painting, the window text,
// presses, and the redraws a repeated text must not cause.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "display/label.h"
#include "elements/panel.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"
#include "playlist/test_form.h"

namespace kestrune::display {
namespace {

using elements::TData;
using platform::Rect;
using platform::rgb;

// Three distinct colours, so a pixel shows whether it came from the panel, the letters or the
// label's own background.
constexpr platform::Rgb kGround = rgb(139, 185, 235);
constexpr platform::Rgb kInk = rgb(0, 0, 255);
constexpr platform::Rgb kOwn = rgb(124, 193, 205);

// Notes the values an output fires.
struct Sink : elements::Element {
    void doNote(TData& value, std::uint16_t) { got.push_back(value.toText()); }
    elements::EventLink link() { return elements::eventLink<&Sink::doNote>(*this); }
    std::vector<std::string> got;
};

// Labels sit directly on a plain panel of a known colour, without the display panel around them.
// The panel is initialised after the form that holds it, and each label after the panel.
class Label : public ::testing::Test {
protected:
    void SetUp() override {
        elements::setDeliveryEnabled(true);
        form.init();
        panel.left = 10;
        panel.top = 10;
        panel.width = 200;
        panel.height = 40;
        panel.color = std::int32_t(kGround);
        // Without a bevel no highlight or shadow line is mixed into the panel's pixels.
        panel.innerBevel = elements::Bevel::None;
        panel.onClick = panelClicks.link();
        panel.init();
    }

    // A label as the display panel sets its time labels up, not yet initialised.
    std::unique_ptr<THILabel> make(const char* text, bool transparent = true) {
        // The caller owns the label and has to initialise it. Width and height are set to a size
        // the text does not need, so a test can see whether self-sizing replaced them.
        auto label = std::make_unique<THILabel>(sim, &panel);
        label->left = 5;
        label->top = 15;
        label->width = 25;
        label->height = 17;
        // Differs from the panel's colour on purpose: a transparent label that filled its
        // background would show up in the pixel tests.
        label->color = std::int32_t(kOwn);
        label->font.colour = std::int32_t(kInk);
        label->caption = text;
        label->transparent = transparent;
        label->autoSize = true;
        return label;
    }

    platform::sim::WindowInfo info(const THILabel& label) { return sim.info(label.window()->handle()); }
    // The whole form is captured before the count is read, so a repaint that waits until the
    // window is next drawn is included.
    int paints(const elements::THIWin& w) {
        sim.capture(form.window()->handle());
        return sim.info(w.window()->handle()).paintCount;
    }

    platform::sim::SimPlatform sim{resources::embeddedResources()};
    playlist::testing::TestForm form{sim};
    elements::THIPanel panel{sim, &form};
    Sink panelClicks;
};

TEST_F(Label, SetTextShowsTheValueAsTextAndSizesTheLabelToItKeepingLeftAndTop) {
    auto label = make("0 : 0");
    label->init();
    // The sim's text model: 6 by 13 pixels a character at 8 points.
    EXPECT_EQ(info(*label).bounds, (Rect{5, 15, 31, 14})) << "the designed 25 by 17 is replaced at init";
    EXPECT_EQ(info(*label).caption, "0 : 0");

    struct Case {
        TData value;
        std::string text;
        int width, height;
    };
    // A single label runs through all rows, growing and shrinking. Width is 6 per character plus
    // 1, so "12 : 34" needs 43 and "42" needs 13. The ampersand in "a&b" counts and shows as an
    // ordinary character, giving 19.
    const Case cases[] = {
        {TData("12 : 34"), "12 : 34", 43, 14},
        {TData(std::int32_t(42)), "42", 13, 14},
        {TData(std::int32_t(-7)), "-7", 13, 14},
        {TData(2.5), "2.5", 19, 14},
        {TData("a&b"), "a&b", 19, 14},
        {TData(), "", 1, 1},
        {TData("0 : 0"), "0 : 0", 31, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // doText takes a reference it may write to, so it gets a copy and the table stays
        // constant.
        TData value = c.value;
        label->doText(value, 0);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(info(*label).caption, c.text) << "the window text is the label's text";
        EXPECT_EQ(info(*label).bounds, (Rect{5, 15, c.width, c.height}));
        // Self-sizing updates the element's own fields along with the window.
        EXPECT_EQ((std::pair{label->width, label->height}), (std::pair{c.width, c.height}));
    }
}

// Without a window the text can only be stored, and init then has to build and size the window
// from it, not from the caption given earlier.
TEST_F(Label, TextSetBeforeInitIsTheOneTheWindowStartsWith) {
    auto label = make("0 : 0");
    TData value("1 : 5");
    label->doText(value, 0);
    EXPECT_EQ(label->window(), nullptr);
    label->init();
    EXPECT_EQ(info(*label).caption, "1 : 5");
    EXPECT_EQ(info(*label).bounds, (Rect{5, 15, 31, 14}));
}

TEST_F(Label, WithoutAutoSizeTheDesignedSizeStays) {
    // Self-sizing would make this text 43 by 14, so the check fails if the switch is ignored.
    auto label = make("12 : 34");
    label->autoSize = false;
    label->init();
    EXPECT_EQ(info(*label).bounds, (Rect{5, 15, 25, 17}));
}

TEST_F(Label, TransparentLabelShowsThePanelAroundItsLettersAndAnOpaqueOneItsOwnColour) {
    auto glass = make("0");
    glass->init();
    auto opaque = make("0", false);
    opaque->left = 50;
    opaque->init();
    EXPECT_TRUE(info(*glass).transparent);

    // The panel is captured, not the labels, because a transparent label's background belongs to
    // the panel. Coordinates are therefore the panel's: the first label starts at 5, 15 and the
    // second at 50, 15.
    platform::Bitmap shot = sim.capture(panel.window()->handle());
    struct Probe { int x, y; platform::Rgb colour; };
    // A character's box leaves out the top two rows and the last column of its 6 by 13 cell.
    const Probe probes[] = {
        {5, 15, kGround}, {5, 17, kInk}, {9, 25, kInk}, {10, 17, kGround}, {6, 26, kGround},
        {50, 15, kOwn}, {50, 17, kInk}, {55, 17, kOwn},
    };
    for (const auto& p : probes)
        EXPECT_EQ(platform::rgbOfPixel(shot.at(p.x, p.y)), p.colour) << p.x << "," << p.y;
}

TEST_F(Label, TheSameTextAgainPaintsNothingAndANewTextRepaintsTheLabelAlone) {
    auto label = make("0 : 0");
    label->init();
    // Both counts are taken after the first drawing, so only what the following texts cause is
    // measured.
    const int labelPaints = paints(*label);
    const int panelPaints = paints(panel);

    for (int second = 0; second < 5; ++second) {
        TData same("0 : 0");
        label->doText(same, 0);
    }
    EXPECT_EQ(paints(*label), labelPaints);
    EXPECT_EQ(paints(panel), panelPaints);

    TData next("0 : 11");
    label->doText(next, 0);
    // One repaint for the new text, and none for the panel, although the label is transparent and
    // has grown by a character.
    EXPECT_EQ(paints(*label), labelPaints + 1);
    EXPECT_EQ(paints(panel), panelPaints);
    const platform::Bitmap shot = sim.capture(panel.window()->handle());
    // The sixth character starts five cells to the right of the label's left edge: 5 + 5 * 6 = 35.
    // Row 17 is the first row with ink.
    EXPECT_EQ(platform::rgbOfPixel(shot.at(5 + 5 * 6, 17)), kInk) << "the new last character";
}

TEST_F(Label, APressOnTheLabelIsTheLabelsAndNotThePanels) {
    auto label = make("0 : 0");
    label->init();
    Sink downs;
    label->onMouseDown = downs.link();
    const platform::Rect onScreen = info(*label).screenClient;

    sim.mouseDown({onScreen.left + 2, onScreen.top + 2});
    // The output carries the button, and the left one arrives as 0.
    EXPECT_EQ(downs.got, (std::vector<std::string>{"0"}));
    EXPECT_TRUE(panelClicks.got.empty());
    sim.mouseUp({onScreen.left + 2, onScreen.top + 2});

    // Two pixels past the right edge, in the same row, lies the panel. The press there shows that
    // the panel's click link works, so the empty list above is not due to a dead link.
    sim.mouseDown({onScreen.right() + 2, onScreen.top + 2});
    EXPECT_EQ(panelClicks.got.size(), 1u) << "beside the label the panel takes the press";
}

}  // namespace
}  // namespace kestrune::display
