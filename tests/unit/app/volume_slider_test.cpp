// The volume slider as a user drives it in the simulation: the start tick, dragging on the
// track, the drag timer's budget, and the word the output volume gives the wave-out device.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/main_form_container.h"
#include "elements/init_list.h"
#include "elements/links.h"
#include "panels/transport_panel.h"
#include "panels/volume_panel.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"

namespace kestrune::app {
namespace {

using platform::Bitmap;
using platform::Point;
using platform::Rect;
using platform::sim::SimPlatform;
using platform::sim::WindowInfo;

constexpr std::uint32_t kTeal = platform::pixelOf(platform::rgb(124, 193, 205));

std::uint32_t both(std::uint32_t channel) { return channel | (channel << 16); }

class VolumeSlider : public ::testing::Test {
protected:
    void SetUp() override {
        form.start();
        thumb = *sim.resources().loadBitmap("BITMAP3");
        ASSERT_EQ(thumb.width, 20);
        ASSERT_EQ(thumb.height, 10);
        volumePanel = findChild(transportPanel(), {115, 5, 110, 10});
        track = findChild(volumePanel, {5, 0, 100, 10});
    }
    void TearDown() override { elements::setDeliveryEnabled(true); }

    platform::NativeHandle transportPanel() {
        // The one plain child docked at the bottom of the main window's client area.
        for (auto h : sim.info(form.mainForm().window()->handle()).children) {
            WindowInfo w = sim.info(h);
            if (w.kind == platform::sim::WindowKind::Child && w.bounds.height == 40 && w.bounds.top > 0) return h;
        }
        ADD_FAILURE() << "no transport panel";
        return 0;
    }
    platform::NativeHandle findChild(platform::NativeHandle parent, Rect bounds) {
        if (parent == 0) return 0;
        for (auto h : sim.info(parent).children)
            if (sim.info(h).bounds == bounds) return h;
        ADD_FAILURE() << "no child at " << bounds.left << "," << bounds.top;
        return 0;
    }

    // A screen point over the track at track x, in its middle row.
    Point onTrack(int x) {
        Rect r = sim.info(track).screenClient;
        return {r.left + x, r.top + 5};
    }

    // The words set since the last call.
    std::vector<std::uint32_t> newSets() {
        std::vector<std::uint32_t> out;
        const auto& calls = sim.outputLevelCalls();
        for (; seen < calls.size(); ++seen)
            if (calls[seen].set) out.push_back(calls[seen].word);
        return out;
    }

    // The track as it shows should be teal with the thumb's columns from `thumbLeft` on.
    void expectThumbAt(int thumbLeft) {
        Bitmap shown = sim.capture(track);
        ASSERT_EQ(shown.width, 100);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 100; ++x) {
                const int tx = x - thumbLeft;
                const std::uint32_t expected = (tx >= 0 && tx < 20) ? thumb.at(tx, y) : kTeal;
                if (shown.at(x, y) != expected) {
                    ADD_FAILURE() << "thumb at " << thumbLeft << ": pixel " << x << "," << y << " differs";
                    return;
                }
            }
    }

    // Lets the start tick go by and forgets the full level it set.
    void pastStart() {
        sim.advance(100);
        newSets();
    }

    elements::TData levelRead() {
        elements::TData out;
        form.transportPanelHost().getVar(out, panels::transport_points::kVariableVolumeLevel.index);
        return out;
    }

    SimPlatform sim{resources::embeddedResources()};
    TClassMainForm_107D66C form{sim};
    Bitmap thumb;
    platform::NativeHandle volumePanel = 0, track = 0;
    std::size_t seen = 0;
};

TEST_F(VolumeSlider, StartTickPutsTheThumbAtTheRightEndAndSetsFullVolume) {
    // The start event's read came before the panel existed; nothing is set yet.
    ASSERT_FALSE(sim.outputLevelCalls().empty());
    EXPECT_FALSE(sim.outputLevelCalls()[0].set) << "the start fan-out reads the volume first";
    EXPECT_TRUE(newSets().empty());
    EXPECT_TRUE(levelRead().isEmpty()) << "the level memory is empty before the start tick";
    expectThumbAt(-1000);   // the bare track

    sim.advance(49);
    EXPECT_TRUE(newSets().empty());
    sim.advance(1);
    EXPECT_EQ(newSets(), std::vector<std::uint32_t>{0xFFFFFFFFu});
    EXPECT_EQ(sim.outputLevelWord(), 0xFFFFFFFFu);
    expectThumbAt(80);
    EXPECT_EQ(levelRead(), elements::TData("65535"));

    sim.advance(1000);
    EXPECT_TRUE(newSets().empty()) << "the start timer ticks once";
}

TEST_F(VolumeSlider, EndCapsFrameTheTrack) {
    Bitmap shown = sim.capture(volumePanel);
    Bitmap left = *sim.resources().loadBitmap("BITMAP2");
    Bitmap right = *sim.resources().loadBitmap("BITMAP1");
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(shown.at(x, y), left.at(x, y)) << x << "," << y;
            EXPECT_EQ(shown.at(105 + x, y), right.at(x, y)) << x << "," << y;
        }
}

TEST_F(VolumeSlider, PressAndReleaseWithinOneTickChangesNothing) {
    pastStart();
    sim.mouseDown(onTrack(30));
    sim.advance(49);
    sim.mouseUp(onTrack(30));
    sim.advance(500);
    EXPECT_TRUE(newSets().empty());
    expectThumbAt(80);
    EXPECT_EQ(levelRead(), elements::TData("65535"));
}

TEST_F(VolumeSlider, HoldingAPointSetsItsLevelEveryTickUntilTheRelease) {
    struct Case {
        int x;
        std::uint32_t channel;   // nearest(x * 655.35), halves to even
    };
    for (Case c : {Case{50, 32768}, Case{30, 19660}, Case{99, 64880}, Case{0, 0}, Case{1, 655}}) {
        SCOPED_TRACE(c.x);
        pastStart();
        sim.mouseDown(onTrack(c.x));
        sim.advance(50 * 3);
        EXPECT_EQ(newSets(), std::vector<std::uint32_t>(3, both(c.channel)));
        expectThumbAt(c.x - 10);
        EXPECT_EQ(levelRead(), elements::TData(c.x * 655.35)) << "the level is kept as the real product";
        sim.advance(20);
        sim.mouseUp(onTrack(c.x));
        sim.advance(500);
        EXPECT_TRUE(newSets().empty()) << "the release stops the drag";
    }
}

TEST_F(VolumeSlider, TheThumbFollowsThePointerOnEachTick) {
    pastStart();
    sim.mouseDown(onTrack(60));
    sim.advance(50);
    sim.mouseMove(onTrack(20));
    {
        SCOPED_TRACE("a move between ticks shows nothing yet");
        expectThumbAt(50);
    }
    sim.advance(50);
    expectThumbAt(10);
    EXPECT_EQ(newSets(), (std::vector<std::uint32_t>{both(39321), both(13107)}));
    sim.mouseUp(onTrack(20));
}

TEST_F(VolumeSlider, ADragEndsByItselfAfterFortyTicksAndANewPressGivesANewBudget) {
    pastStart();
    sim.mouseDown(onTrack(50));
    sim.advance(50 * 45);
    EXPECT_EQ(newSets().size(), 40u) << "40 ticks, 2 seconds, with the button still held";
    sim.mouseMove(onTrack(90));
    sim.advance(200);
    EXPECT_TRUE(newSets().empty());
    {
        SCOPED_TRACE("the thumb stopped following the pointer");
        expectThumbAt(40);
    }
    sim.mouseUp(onTrack(90));

    sim.mouseDown(onTrack(90));
    sim.advance(50 * 20);
    sim.mouseUp(onTrack(90));
    sim.mouseDown(onTrack(10));
    sim.advance(50 * 45);
    std::vector<std::uint32_t> sets = newSets();
    EXPECT_EQ(sets.size(), 20u + 40u) << "each press starts a full budget";
    EXPECT_EQ(sets.back(), both(6554));
    sim.mouseUp(onTrack(10));
}

TEST_F(VolumeSlider, LeavingTheTrackKeepsTheLastLevelSeenOverIt) {
    pastStart();
    sim.mouseDown(onTrack(70));
    sim.advance(50);
    EXPECT_EQ(newSets(), std::vector<std::uint32_t>{both(45874)}) << "45874.5 rounds to the even neighbour";
    sim.mouseMove(onTrack(75));
    const Rect r = sim.info(track).screenClient;
    const Point above{r.left + 95, r.top - 20};   // off the slider, the button still held
    sim.mouseMove(above);
    sim.advance(100);
    EXPECT_EQ(newSets(), std::vector<std::uint32_t>(2, both(49151)));
    expectThumbAt(65);

    // A release off the track does not end the drag: the budget runs out at the last level.
    sim.mouseUp(above);
    sim.advance(50 * 40);
    EXPECT_EQ(newSets(), std::vector<std::uint32_t>(37, both(49151)));
    expectThumbAt(65);
}

TEST_F(VolumeSlider, ARightPressDragsLikeTheLeft) {
    pastStart();
    sim.mouseDown(onTrack(50), platform::MouseButton::Right);
    sim.advance(100);
    EXPECT_EQ(newSets(), std::vector<std::uint32_t>(2, both(32768)));
    expectThumbAt(40);
    sim.mouseUp(onTrack(50), platform::MouseButton::Right);
    sim.advance(200);
    EXPECT_TRUE(newSets().empty());
}

// A level kept from the last run: the start tick sends it, as the same kind of value as the
// "65535" (a string), with the thumb where the drag that set it left it.
class KeptVolumeSlider : public VolumeSlider, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        form.volumeStart() = panels::volumeStartAt(GetParam().first);
        VolumeSlider::SetUp();
    }
};

TEST_P(KeptVolumeSlider, StartTickSendsTheKeptLevelWithTheThumbWhereItsDragLeftIt) {
    const auto [level, thumbLeft] = GetParam();
    sim.advance(50);
    EXPECT_EQ(newSets(), std::vector<std::uint32_t>{both(std::uint32_t(level))});
    EXPECT_EQ(levelRead(), elements::TData(std::to_string(level)));
    expectThumbAt(thumbLeft);
}

// x = 50 sets 32768, x = 30 sets 19660 (19660.5 to even), x = 0 sets 0, x = 99 sets 64880.
INSTANTIATE_TEST_SUITE_P(Levels, KeptVolumeSlider,
                         ::testing::Values(std::pair{32768, 40}, std::pair{19660, 20}, std::pair{0, -10},
                                           std::pair{64880, 89}, std::pair{65535, 80}),
                         [](const auto& info) { return "level" + std::to_string(info.param.first); });

// Nothing in the program calls the volume panel's work point; built on its own, it shows what
// it does: the value becomes the thumb offset and, the painter's y being unlinked, also y.
TEST(VolumePanelWorkPoint, PlacesTheThumbWithoutClearingAndWithoutALevel) {
    elements::setDeliveryEnabled(true);   // a whole program run before this one leaves it off
    SimPlatform sim{resources::embeddedResources()};
    THIMainForm parent(sim);
    parent.width = 244;
    parent.height = 324;
    parent.init();
    elements::THIMultiElementEx host;
    elements::THIEditMultiEx* face = nullptr;
    auto panel = panels::volumePanelCreator(sim, parent)(host, face);
    ASSERT_NE(face, nullptr);
    panels::TClassChildPanelEx_10A8C1C& volume = static_cast<panels::TClassChildPanelEx_10A8C1C&>(*panel);
    sim.advance(50);   // the start tick: thumb at 80

    elements::TData five(5);
    elements::fire(face->workTargets.at(0), five);
    Bitmap expected(100, 10, kTeal);
    const Bitmap thumb = *sim.resources().loadBitmap("BITMAP3");
    panels::copyOpaque(expected, thumb, {80, 0});
    panels::copyOpaque(expected, thumb, {5, 5});
    EXPECT_EQ(volume.track().picture(), expected);
    EXPECT_EQ(sim.outputLevelCalls().size(), 0u) << "the level is not touched";
    elements::discardInitList();
}

}  // namespace
}  // namespace kestrune::app
