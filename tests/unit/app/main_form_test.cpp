// The main form container in the simulation: the window it makes, the start order, the
// delivery switch around construction and close, and what destruction leaves behind.
#include <gtest/gtest.h>

#include <optional>

#include "app/main_form_container.h"
#include "display/display_panel.h"
#include "display/time_formatter.h"
#include "elements/init_list.h"
#include "panels/transport_panel.h"
#include "platform/cp1251.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"
#include "probe.h"

namespace kestrune::app {
namespace {

using platform::Rect;
using platform::sim::kCaptionHeight;
using platform::sim::kFrameWidth;
using platform::sim::SimPlatform;

constexpr int kClientW = 244 - 2 * kFrameWidth;
constexpr int kClientH = 324 - 2 * kFrameWidth - kCaptionHeight;

platform::NativeHandle mainHandle(TClassMainForm_107D66C& form) { return form.mainForm().window()->handle(); }

// The plain child windows of `parent` (the panels; not the list view), top of the z-order first.
std::vector<platform::sim::WindowInfo> childrenOf(SimPlatform& sim, platform::NativeHandle parent) {
    std::vector<platform::sim::WindowInfo> out;
    for (platform::NativeHandle h : sim.info(parent).children) {
        platform::sim::WindowInfo w = sim.info(h);
        if (w.kind == platform::sim::WindowKind::Child) out.push_back(w);
    }
    return out;
}

void collectTree(SimPlatform& sim, platform::NativeHandle h, std::vector<platform::NativeHandle>& out) {
    out.push_back(h);
    for (auto child : sim.info(h).children) collectTree(sim, child, out);
}

class MainForm : public ::testing::Test {
protected:
    void TearDown() override { elements::setDeliveryEnabled(true); }
    SimPlatform sim{resources::embeddedResources()};
};

TEST_F(MainForm, WindowCarriesEverySettingOfTheMainWindow) {
    TClassMainForm_107D66C form(sim);
    platform::sim::WindowInfo before = sim.info(mainHandle(form));
    EXPECT_FALSE(before.visible) << "the window shows only at start";
    form.start();

    platform::sim::WindowInfo w = sim.info(mainHandle(form));
    EXPECT_EQ(w.kind, platform::sim::WindowKind::TopLevel);
    EXPECT_EQ(w.screenOuter, (Rect{20, 105, 244, 324}));
    EXPECT_EQ(w.screenClient.width, kClientW);
    EXPECT_EQ(w.screenClient.height, kClientH);
    EXPECT_EQ(w.caption, "Kestrune v-0.4.6 (By Tavenor)");
    EXPECT_EQ(w.background, platform::rgb(166, 202, 240));
    EXPECT_EQ(w.font, platform::FontParams{});
    EXPECT_EQ(w.font.face, "MS Sans Serif");
    EXPECT_TRUE(w.visible);
    EXPECT_TRUE(w.enabled);
    ASSERT_TRUE(w.style.has_value());
    EXPECT_TRUE(w.style->systemMenu);
    EXPECT_FALSE(w.style->minimizeBox);
    EXPECT_FALSE(w.style->maximizeBox);
    EXPECT_FALSE(w.style->resizable);
    EXPECT_TRUE(w.style->taskbarEntry);
    EXPECT_FALSE(w.style->topmost);
    EXPECT_FALSE(w.style->toolWindow);
    EXPECT_EQ(w.style->iconResource, "RADU");
    EXPECT_EQ(w.iconName, "RADU") << "the icon group is linked in and shows";
    EXPECT_EQ(sim.findTopLevel("Kestrune v-0.4.6 (By Tavenor)"), mainHandle(form));
    EXPECT_EQ(sim.topLevels().size(), 1u) << "one top-level window";
}

TEST_F(MainForm, PanelsDockTopAndBottomWithTheVolumePanelInsideTheTransportPanel) {
    TClassMainForm_107D66C form(sim);
    EXPECT_TRUE(childrenOf(sim, mainHandle(form)).empty()) << "no panel before start";
    form.start();

    auto panels = childrenOf(sim, mainHandle(form));
    ASSERT_EQ(panels.size(), 2u);
    // A new child goes under its siblings, so the display panel, built first, is on top.
    const auto& display = panels[0];
    const auto& transport = panels[1];
    EXPECT_EQ(display.bounds, (Rect{0, 0, kClientW, 39}));
    EXPECT_EQ(display.background, platform::rgb(139, 185, 235));
    EXPECT_EQ(transport.bounds, (Rect{0, kClientH - 40, kClientW, 40}));
    EXPECT_EQ(transport.background, platform::rgb(124, 193, 205));

    // Plain children of the transport panel: the position bar, made first, over the volume panel.
    auto inside = childrenOf(sim, transport.handle);
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_EQ(inside[0].bounds, (Rect{2, 28, kClientW - 4, 10}));
    EXPECT_EQ(inside[1].bounds, (Rect{115, 5, 110, 10}));
    EXPECT_EQ(inside[1].background, platform::rgb(124, 193, 205));

    // The frames as the user sees them: ring, raised bevel, fill.
    platform::Bitmap strip = sim.capture(display.handle);
    const auto hi = platform::pixelOf(sim.windows().systemColour(platform::SystemColour::ButtonHighlight));
    const auto sh = platform::pixelOf(sim.windows().systemColour(platform::SystemColour::ButtonShadow));
    const auto blue = platform::pixelOf(platform::rgb(139, 185, 235));
    EXPECT_EQ(strip.at(0, 0), blue);
    EXPECT_EQ(strip.at(1, 1), hi);
    EXPECT_EQ(strip.at(kClientW - 2, 37), sh);
    EXPECT_EQ(strip.at(100, 20), blue);
}

TEST_F(MainForm, StartEventComesFirstWhileNoNestedContainerExists) {
    TClassMainForm_107D66C form(sim);
    testing::Probe probe;
    std::optional<bool> panelWindowsAtStartEvent;
    probe.snapshot = [&] {
        panelWindowsAtStartEvent = !childrenOf(sim, mainHandle(form)).empty();
        std::string built;
        for (auto* host : {&form.timeFormatterHost(), &form.displayPanelHost(), &form.transportPanelHost()})
            built += host->built() ? '1' : '0';
        return built;
    };
    // In place of the output volume's read, which output 0 runs.
    form.startFanOut().onEvent[0] = probe.link();
    form.start();

    EXPECT_EQ(probe.calls, std::vector<std::string>{"000"}) << "start event once, before any host builds";
    EXPECT_EQ(panelWindowsAtStartEvent, false);
    EXPECT_TRUE(form.timeFormatterHost().built());
    EXPECT_TRUE(form.displayPanelHost().built());
    EXPECT_TRUE(form.transportPanelHost().built());
}

TEST_F(MainForm, HostsBuildInTheOrderTheirCreatorsWereSet) {
    TClassMainForm_107D66C form(sim);
    std::vector<std::string> order;
    // Swap each creator for one that notes its turn; the container's own steps, already in
    // the init list, call whichever creator the host holds when they run.
    auto noting = [&order](std::string name, elements::THIMultiElementEx::Creator real) {
        return [&order, name, real](elements::THIMultiElementEx& host, elements::THIEditMultiEx*& face) {
            order.push_back(name);
            return real(host, face);
        };
    };
    form.transportPanelHost().setCreator(noting("transport", panels::transportPanelCreator(sim, form.mainForm())));
    form.displayPanelHost().setCreator(noting("display", display::displayPanelCreator(sim, form.mainForm())));
    form.timeFormatterHost().setCreator(noting("time", display::timeFormatterCreator(sim)));
    form.start();
    EXPECT_EQ(order, (std::vector<std::string>{"time", "display", "transport"}));
}

TEST_F(MainForm, DeliveryIsOffWhileBuildingOnAfterStartAndOffFromTheAcceptedClose) {
    elements::setDeliveryEnabled(true);
    TClassMainForm_107D66C form(sim);
    EXPECT_FALSE(elements::deliveryEnabled());

    form.start();
    EXPECT_TRUE(elements::deliveryEnabled());
    EXPECT_FALSE(sim.quitPosted());

    testing::Probe closeEvent;
    form.mainForm().onClose = closeEvent.link();
    EXPECT_TRUE(sim.closeWindow(mainHandle(form))) << "the close is always allowed";
    EXPECT_EQ(closeEvent.calls.size(), 1u) << "the close event still goes out";
    EXPECT_FALSE(elements::deliveryEnabled());
    EXPECT_TRUE(sim.quitPosted());

    // The network is deaf now: a press on the display strip starts no drag.
    Rect strip = childrenOf(sim, mainHandle(form)).front().screenClient;
    sim.mouseDown({strip.left + 100, strip.top + 20});
    EXPECT_TRUE(sim.systemCommands().empty());
}

TEST_F(MainForm, TheProgramEndsWhenTheMainWindowGoes) {
    {
        TClassMainForm_107D66C form(sim);
        form.start();
        EXPECT_FALSE(sim.quitPosted());
    }
    EXPECT_TRUE(sim.quitPosted());
}

TEST_F(MainForm, DestructionTakesEveryWindowAndLeavesNoStartStepBehind) {
    std::vector<platform::NativeHandle> handles;
    {
        TClassMainForm_107D66C form(sim);
        form.start();
        collectTree(sim, mainHandle(form), handles);
        sim.closeWindow(mainHandle(form));
    }
    ASSERT_GE(handles.size(), 4u) << "main window, two panels and the volume panel at least";
    for (auto h : handles) EXPECT_FALSE(sim.exists(h)) << h;
    EXPECT_TRUE(sim.topLevels().empty());

    // A form that never started must not leave steps pointing at freed elements.
    { TClassMainForm_107D66C unstarted(sim); }
    elements::setDeliveryEnabled(true);
    elements::runInitList();
    EXPECT_TRUE(sim.topLevels().empty());
}

// The child of `parent` whose left edge is at `left` in the parent's client area.
platform::NativeHandle childAt(SimPlatform& sim, platform::NativeHandle parent, int left) {
    for (platform::NativeHandle h : sim.info(parent).children)
        if (sim.info(h).bounds.left == left) return h;
    ADD_FAILURE() << "no child of " << parent << " at left " << left;
    return 0;
}

TEST_F(MainForm, DestructionFreesTheWindowsInEachContainersOrderAndTheMainWindowLast) {
    std::vector<platform::NativeHandle> expected;
    {
        TClassMainForm_107D66C form(sim);
        form.start();
        const platform::NativeHandle main = mainHandle(form);
        const auto panels = childrenOf(sim, main);
        ASSERT_EQ(panels.size(), 2u);
        const platform::NativeHandle strip = panels[0].handle, transport = panels[1].handle;
        const platform::NativeHandle volume = childAt(sim, transport, 115);
        expected = {
            form.playlist().listView().window()->handle(),
            // The display panel: the current time, total time and of labels, the logo, the panel
            // (in the sim's text cells "0 : 0" reaches column 35, so the word stands at 36).
            childAt(sim, strip, 5), childAt(sim, strip, 60), childAt(sim, strip, 36), childAt(sim, strip, 155), strip,
            // The transport panel: previous, stop, pause, next and play, the volume panel (its
            // track, left and right caps, then its panel), the bar, the panel.
            childAt(sim, transport, 5), childAt(sim, transport, 65), childAt(sim, transport, 25),
            childAt(sim, transport, 85), childAt(sim, transport, 45), childAt(sim, volume, 5),
            childAt(sim, volume, 0), childAt(sim, volume, 105), volume, childAt(sim, transport, 2), transport,
            main};
        sim.closeWindow(main);
    }
    EXPECT_EQ(sim.destroyedWindows(), expected);
}

// A screen reader names a control by its window text: the controls a user works carry the
// interface's words, and the panels, caps and picture around them stay nameless.
TEST_F(MainForm, TheControlsAUserWorksCarryTheirAccessibleNames) {
    TClassMainForm_107D66C form(sim);
    form.start();
    const auto panels = childrenOf(sim, mainHandle(form));
    ASSERT_EQ(panels.size(), 2u);
    const platform::NativeHandle transport = panels[1].handle;
    const platform::NativeHandle volume = childAt(sim, transport, 115);
    const struct {
        platform::NativeHandle window;
        const char* name;
    } named[] = {
        {childAt(sim, transport, 5), "Назад"},   {childAt(sim, transport, 25), "Пауза"},
        {childAt(sim, transport, 45), "Играть"}, {childAt(sim, transport, 65), "Стоп"},
        {childAt(sim, transport, 85), "Вперёд"}, {childAt(sim, transport, 2), "Позиция"},
        {childAt(sim, volume, 5), "Громкость"},  {form.playlist().listView().window()->handle(), "Плейлист"},
    };
    for (const auto& control : named)
        EXPECT_EQ(platform::utf8From1251(sim.info(control.window).caption), control.name);
    for (platform::NativeHandle nameless : {transport, volume, childAt(sim, volume, 0), childAt(sim, volume, 105),
                                            panels[0].handle, childAt(sim, panels[0].handle, 155)})
        EXPECT_EQ(sim.info(nameless).caption, "") << "window " << nameless;
}

TEST_F(MainForm, PressOnTheBareDisplayStripMovesTheWindowWithThePointer) {
    TClassMainForm_107D66C form(sim);
    form.start();
    const platform::NativeHandle main = mainHandle(form);
    auto panels = childrenOf(sim, main);
    ASSERT_EQ(panels.size(), 2u);
    Rect strip = panels[0].screenClient;
    Rect transport = panels[1].screenClient;

    // Presses that must not move it: right button on the strip, left on the transport panel,
    // left on the bare main window between the panels.
    sim.mouseDown({strip.left + 100, strip.top + 20}, platform::MouseButton::Right);
    sim.mouseUp({strip.left + 100, strip.top + 20}, platform::MouseButton::Right);
    sim.click({transport.left + 50, transport.top + 30});
    sim.click({strip.left + 100, strip.bottom() + 50});
    EXPECT_TRUE(sim.systemCommands().empty());

    sim.mouseDown({strip.left + 100, strip.top + 20});
    ASSERT_EQ(sim.systemCommands().size(), 1u);
    EXPECT_EQ(sim.systemCommands()[0].target, main);
    EXPECT_EQ(sim.systemCommands()[0].command, 61458u);
    EXPECT_EQ(sim.captureWindow(), 0) << "capture released before the move";

    sim.mouseMove({strip.left + 130, strip.top + 60});
    sim.mouseUp({strip.left + 130, strip.top + 60});
    EXPECT_EQ(sim.info(main).screenOuter, (Rect{50, 145, 244, 324}));
    EXPECT_FALSE(sim.moving());
}

}  // namespace
}  // namespace kestrune::app
