// Docking, colours and painting of the window element kinds, on the simulated screen.
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "elements/image.h"
#include "elements/init_list.h"
#include "elements/panel.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"
#include "probe.h"

namespace kestrune {
namespace {

using elements::Align;
using platform::Rect;
using platform::sim::kCaptionHeight;
using platform::sim::kFrameWidth;

// Outer sizes count the window frame and the caption. The client area given to docked children is
// what remains after a frame on both sides and, in height only, one caption.
constexpr int kOuterW = 200, kOuterH = 150;
constexpr int kClientW = kOuterW - 2 * kFrameWidth;
constexpr int kClientH = kOuterH - 2 * kFrameWidth - kCaptionHeight;

// SetUp opens a real form on the simulated screen, and the tests then place children in it and ask
// the simulation where they landed. The form keeps its position at 10, 10 on the screen, so screen
// coordinates differ from client ones and must be converted before a press is sent.
class WindowKinds : public ::testing::Test {
protected:
    void SetUp() override {
        // Delivery is switched by a free function, so its state lies outside the fixture. Each
        // test turns it on for itself instead of relying on what ran before.
        elements::setDeliveryEnabled(true);
        form.left = 10;
        form.top = 10;
        form.width = kOuterW;
        form.height = kOuterH;
        form.init();
        form.show();
    }
    // The form's start step would outlive it.
    void TearDown() override { elements::discardInitList(); }

    // Returns an element that is set up but not initialised, so a test can still change its
    // fields. The caller must call init() before asking for its window. The result belongs to the
    // caller and has to be destroyed before its parent.
    template <class Kind = elements::THIWin>
    std::unique_ptr<Kind> child(elements::THIWin& parent, Align align, Rect r, bool visible = true) {
        auto w = std::make_unique<Kind>(sim, &parent);
        w->left = r.left;
        w->top = r.top;
        w->width = r.width;
        w->height = r.height;
        w->align = align;
        w->visible = visible;
        return w;
    }

    // These bounds are relative to the parent's client area, which is why a child docked at the
    // top left is expected at 0, 0 and not at the form's screen position. The element must already
    // have a window.
    Rect boundsOf(const elements::THIWin& w) { return sim.info(w.window()->handle()).bounds; }

    // The form is built on the simulation, so the simulation is declared first: members are
    // destroyed in reverse order, and the form goes while its platform still exists.
    platform::sim::SimPlatform sim{resources::embeddedResources()};
    app::THIMainForm form{sim};
};

TEST_F(WindowKinds, DocksTopAndBottomThenLeftAndRightThenFillInsideTheMargin) {
    struct Case {
        const char* parent;
        int margin;
    };
    // The same expectations run for both hosts, shifted by the margin. The panel's margin of 2 is
    // its border of 1 plus its bevel of 1, so W and H are 4 less than the client size there and
    // equal to it for the plain window.
    for (Case c : {Case{"plain window", 0}, Case{"panel with border 1 and raised bevel 1", 2}}) {
        SCOPED_TRACE(c.parent);
        std::unique_ptr<elements::THIWin> host;
        if (c.margin == 0) {
            host = child(form, Align::Client, {});
        } else {
            // The panel keeps its own type until its border and bevel are set, because the host
            // pointer is of the base type and has no access to those fields.
            auto panel = child<elements::THIPanel>(form, Align::Client, {});
            panel->borderWidth = 1;
            panel->innerBevel = elements::Bevel::Raised;
            panel->bevelWidth = 1;
            host = std::move(panel);
        }
        // The host gets its window and its docked size before its children are initialised, since
        // they are measured against it.
        host->init();
        const int m = c.margin, W = kClientW - 2 * m, H = kClientH - 2 * m;

        // Creation order deliberately mixes the kinds: the fill child comes first.
        auto fill = child(*host, Align::Client, {1, 1, 5, 5});
        auto top = child(*host, Align::Top, {0, 0, 0, 10});
        auto left = child(*host, Align::Left, {0, 0, 20, 0});
        auto bottom = child(*host, Align::Bottom, {0, 0, 0, 15});
        auto right = child(*host, Align::Right, {0, 0, 30, 0});
        auto loose = child(*host, Align::None, {7, 8, 5, 5});
        auto hidden = child(*host, Align::Top, {0, 0, 0, 50}, false);
        // Initialising runs in creation order too, so the fill child is placed while it has no
        // neighbours and must be docked again as the others arrive.
        for (auto* w : {fill.get(), top.get(), left.get(), bottom.get(), right.get(), loose.get(), hidden.get()})
            w->init();

        // Top and bottom take the full width W, although their own width was given as 0; only
        // their heights of 10 and 15 count. The hidden top child would push this one or the fill
        // down by 50 if it were given room.
        EXPECT_EQ(boundsOf(*top), (Rect{m, m, W, 10}));
        EXPECT_EQ(boundsOf(*bottom), (Rect{m, m + H - 15, W, 15}));
        // Left and right get what lies between top and bottom: the height loses 10 + 15 = 25. The
        // fill child then loses 20 + 30 = 50 in width as well.
        EXPECT_EQ(boundsOf(*left), (Rect{m, m + 10, 20, H - 25}));
        EXPECT_EQ(boundsOf(*right), (Rect{m + W - 30, m + 10, 30, H - 25}));
        EXPECT_EQ(boundsOf(*fill), (Rect{m + 20, m + 10, W - 50, H - 25}));
        EXPECT_EQ(boundsOf(*loose), (Rect{7, 8, 5, 5})) << "undocked children ignore the frame";
        // Docking writes back to the element's fields, so the initial 1, 1, 5, 5 of the fill child
        // is gone.
        EXPECT_EQ((Rect{fill->left, fill->top, fill->width, fill->height}), boundsOf(*fill))
            << "the docked rectangle replaces the settings";
    }
}

// The fill child is checked alone first and again after two siblings arrive, without being touched
// in between. Its height drops by 39 + 40 = 79 and its top moves to 39.
TEST_F(WindowKinds, AChildDockedLaterSqueezesTheFillChild) {
    auto fill = child(form, Align::Client, {0, 0, 238, 292});
    fill->init();
    EXPECT_EQ(boundsOf(*fill), (Rect{0, 0, kClientW, kClientH}));

    auto top = child(form, Align::Top, {0, 0, 238, 39});
    top->init();
    // The designed top of 252 has no effect on a bottom child: it ends at kClientH - 40, measured
    // from the client's lower edge.
    auto bottom = child(form, Align::Bottom, {0, 252, 238, 40});
    bottom->init();
    EXPECT_EQ(boundsOf(*fill), (Rect{0, 39, kClientW, kClientH - 79}));
    EXPECT_EQ(boundsOf(*bottom), (Rect{0, kClientH - 40, kClientW, 40}));
}

// Plain values hold red in the lowest byte: 15780518 is 166 + 202 * 256 + 240 * 65536. System
// colours are encoded by systemColourValue and looked up in the window system when resolved, so
// their expectations come from there too.
TEST_F(WindowKinds, ColourValuesAreRgbWordsOrSystemColours) {
    const platform::WindowSystem& ws = sim.windows();
    struct Case {
        std::int32_t value;
        platform::Rgb expected;
    };
    const Case cases[] = {
        {15780518, platform::rgb(166, 202, 240)},
        {13484412, platform::rgb(124, 193, 205)},
        {0, platform::rgb(0, 0, 0)},
        {elements::systemColourValue(elements::kColorButtonFace), ws.systemColour(platform::SystemColour::ButtonFace)},
        {elements::systemColourValue(elements::kColorButtonShadow), ws.systemColour(platform::SystemColour::ButtonShadow)},
        {elements::systemColourValue(elements::kColorButtonHighlight),
         ws.systemColour(platform::SystemColour::ButtonHighlight)},
        {elements::systemColourValue(elements::kColorWindowText), ws.systemColour(platform::SystemColour::WindowText)},
    };
    for (const Case& c : cases) EXPECT_EQ(elements::resolveColour(c.value, ws), c.expected) << c.value;
    // If shadow and face were the same colour, the table could not tell a mix-up of the two apart.
    ASSERT_NE(ws.systemColour(platform::SystemColour::ButtonShadow), ws.systemColour(platform::SystemColour::ButtonFace));
}

// On a panel of 40 by 20 the border of 1 leaves the outermost pixels in the panel's own colour.
// The bevel is the next pixel in, at 1 on the left and top and at 38 and 18 on the right and
// bottom, and the fill starts at 2, 2.
TEST_F(WindowKinds, PanelPaintsRingBevelAndFillAndFiresClickOnLeftPress) {
    auto panel = child<elements::THIPanel>(form, Align::None, {4, 6, 40, 20});
    panel->color = 13484412;
    panel->borderWidth = 1;
    panel->innerBevel = elements::Bevel::Raised;
    panel->bevelWidth = 1;
    panel->init();

    const auto px = [](platform::Rgb c) { return platform::pixelOf(c); };
    const auto own = px(platform::rgb(124, 193, 205));
    const auto hi = px(sim.windows().systemColour(platform::SystemColour::ButtonHighlight));
    const auto sh = px(sim.windows().systemColour(platform::SystemColour::ButtonShadow));
    platform::Bitmap pic = sim.capture(panel->window()->handle());
    ASSERT_EQ(pic.width, 40);
    ASSERT_EQ(pic.height, 20);
    EXPECT_EQ(pic.at(0, 0), own);
    EXPECT_EQ(pic.at(39, 19), own);
    EXPECT_EQ(pic.at(1, 1), hi);
    EXPECT_EQ(pic.at(20, 1), hi);
    EXPECT_EQ(pic.at(1, 10), hi);
    EXPECT_EQ(pic.at(38, 18), sh);
    EXPECT_EQ(pic.at(20, 18), sh);
    EXPECT_EQ(pic.at(38, 10), sh);
    EXPECT_EQ(pic.at(2, 2), own);
    EXPECT_EQ(pic.at(20, 10), own);

    app::testing::Probe clicks, downs;
    panel->onClick = clicks.link();
    panel->onMouseDown = downs.link();
    // The simulated mouse takes screen coordinates, so positions are counted from the client
    // area's place on the screen.
    platform::Rect screen = sim.info(panel->window()->handle()).screenClient;
    sim.mouseDown({screen.left + 10, screen.top + 10}, platform::MouseButton::Right);
    EXPECT_TRUE(clicks.calls.empty()) << "only the left button clicks";
    sim.mouseDown({screen.left + 10, screen.top + 10});
    EXPECT_EQ(clicks.calls.size(), 1u) << "the click comes with the press";
    // The right press counts here although it fired no click: onMouseDown reports both buttons,
    // onClick the left one alone.
    EXPECT_EQ(downs.calls.size(), 2u);
}

TEST_F(WindowKinds, MouseOutputsCarryTheButtonAndTheLastX) {
    auto w = child(form, Align::None, {30, 20, 50, 40});
    w->init();
    std::vector<elements::TData> seen;
    // An event link needs an element and one of its methods, so this local element copies each
    // fired value into the vector.
    struct Sink : elements::Element {
        std::vector<elements::TData>* out;
        void take(elements::TData& v, std::uint16_t) { out->push_back(v); }
    } sink;
    sink.out = &seen;
    w->onMouseDown = elements::eventLink<&Sink::take>(sink);
    w->onMouseUp = elements::eventLink<&Sink::take>(sink);

    Rect s = sim.info(w->window()->handle()).screenClient;
    sim.mouseDown({s.left + 3, s.top + 3}, platform::MouseButton::Middle);
    sim.mouseUp({s.left + 3, s.top + 3}, platform::MouseButton::Middle);
    sim.mouseDown({s.left + 4, s.top + 3}, platform::MouseButton::Right);
    // The move fires neither linked output, so three values are seen, but it updates the stored x
    // to 17, counted from the window's client edge.
    sim.mouseMove({s.left + 17, s.top + 9});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], elements::TData(2));
    EXPECT_EQ(seen[1], elements::TData(2));
    EXPECT_EQ(seen[2], elements::TData(1));
    // The value is read through a data link, the way another element would fetch it, and not by
    // calling the getter directly.
    EXPECT_EQ(elements::read(elements::dataLink<&elements::THIWin::getMouseX>(*w)), elements::TData(17));
    EXPECT_EQ(elements::read(elements::dataLink<&elements::THIWin::getHandle>(*w)).toInt(),
              std::int32_t(w->window()->handle()));
}

// The area is worked out from the client size passed in, so the image needs no window. The smaller
// of the two scale factors applies: a 20 by 10 picture in 40 by 40 doubles to 40 by 20, and the 20
// rows left over are split into 10 above and 10 below.
TEST_F(WindowKinds, ImageFitsItsPictureProportionallyAndCentred) {
    elements::THIImage image(sim, &form);
    struct Case {
        platform::Size client, picture;
        Rect expected;
    };
    const Case cases[] = {
        {{80, 35}, {80, 35}, {0, 0, 80, 35}},     // one to one
        {{40, 40}, {20, 10}, {0, 10, 40, 20}},    // wider picture: full width
        {{40, 40}, {10, 20}, {10, 0, 20, 40}},    // taller picture: full height
        {{100, 10}, {50, 10}, {25, 0, 50, 10}},   // same height: centred across
        {{30, 30}, {60, 60}, {0, 0, 30, 30}},     // shrunk
    };
    image.keepSize = true;
    for (const Case& c : cases) {
        image.setPicture(platform::Bitmap(c.picture.width, c.picture.height, 1));
        EXPECT_EQ(image.pictureArea(c.client), c.expected) << c.client.width << "x" << c.client.height;
    }
}

TEST_F(WindowKinds, ImageShowsItsColourWhereThePictureDoesNotReach) {
    auto image = child<elements::THIImage>(form, Align::None, {0, 0, 40, 40});
    // With red in the lowest byte, 16711680 is 255 * 65536, which sets blue alone.
    image->color = 16711680;   // blue
    image->keepSize = true;
    image->init();
    platform::Bitmap red(20, 10, platform::pixelOf(platform::rgb(255, 0, 0)));
    image->setPicture(red);

    platform::Bitmap pic = sim.capture(image->window()->handle());
    const auto blue = platform::pixelOf(platform::rgb(0, 0, 255));
    const auto r = platform::pixelOf(platform::rgb(255, 0, 0));
    // The picture of 20 by 10 is drawn as 40 by 20 from row 10, so it covers rows 10 to 29. Rows 9
    // and 30 are the nearest ones outside it.
    EXPECT_EQ(pic.at(20, 9), blue);
    EXPECT_EQ(pic.at(0, 10), r);
    EXPECT_EQ(pic.at(39, 29), r);
    EXPECT_EQ(pic.at(20, 30), blue);

    image->keepSize = false;
    // The picture is set again because the element takes its size from the picture at that moment.
    image->setPicture(red);
    EXPECT_EQ(boundsOf(*image), (Rect{0, 0, 20, 10})) << "without keep size the element takes the picture's size";
}

TEST_F(WindowKinds, ImageLoadsItsPictureByResourceName) {
    auto logo = child<elements::THIImage>(form, Align::None, {155, 2, 10, 10});
    logo->init();
    logo->loadPicture("bitmap0");
    ASSERT_TRUE(logo->hasPicture());
    EXPECT_EQ(boundsOf(*logo), (Rect{155, 2, 80, 35})) << "resource names ignore case; the element takes its size";
    // A Bitmap object of its own, not a reference, so the comparison below would notice a change
    // to the element's picture.
    platform::Bitmap before = logo->picture();
    logo->loadPicture("NO_SUCH_BITMAP");
    EXPECT_EQ(logo->picture(), before) << "a missing name leaves the picture as it was";
}

// At init the element creates a picture of its own size, 100 by 10, filled with its colour.
// Picture and client are equally large, so a pixel of one lies at the same place in the other.
TEST_F(WindowKinds, ImageWithOwnCanvasStartsWithAPictureInItsColour) {
    auto track = child<elements::THIImage>(form, Align::None, {5, 0, 100, 10});
    track->color = 13484412;
    track->keepSize = true;
    track->ownCanvas = true;
    track->init();
    ASSERT_TRUE(track->hasPicture());
    const platform::Bitmap teal(100, 10, platform::pixelOf(platform::rgb(124, 193, 205)));
    EXPECT_EQ(track->picture(), teal);

    // Others draw into it; a clear brings back the colour on the screen too.
    track->picture().at(50, 5) = 0x00FF0000u;
    // Writing through picture() changes the bitmap alone; the repaint carries it to the window. No
    // such call follows doClear below, which has to bring the screen up to date itself.
    track->repaint();
    EXPECT_EQ(sim.capture(track->window()->handle()).at(50, 5), 0x00FF0000u);
    elements::TData none;
    track->doClear(none, 0);
    EXPECT_EQ(track->picture(), teal);
    EXPECT_EQ(sim.capture(track->window()->handle()), teal);
}

}  // namespace
}  // namespace kestrune
