// The window mover on its own: handle from its data link, capture released, command sent.
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "app/move_window.h"
#include "elements/init_list.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"

namespace kestrune::app {
namespace {

// Supplies the handle the way a linked element would: get ignores the index and writes the field
// as it is at that moment, so the field must be set before doMove asks for it.
struct HandleSource : elements::Element {
    std::int32_t handle = 0;
    void get(elements::TData& out, std::uint16_t) { out = elements::TData(handle); }
};

TEST(MoveWindow, ReleasesCaptureThenSendsTheMoveCommandToTheLinkedWindow) {
    elements::setDeliveryEnabled(true);
    platform::sim::SimPlatform sim{resources::embeddedResources()};
    THIMainForm form(sim);
    form.width = 100;
    form.height = 80;
    form.init();
    form.show();
    // Without a capture held here, the zero expected after doMove would prove nothing about the
    // mover releasing it.
    form.window()->captureMouse();
    ASSERT_EQ(sim.captureWindow(), form.window()->handle());

    HandleSource source;
    source.handle = std::int32_t(form.window()->handle());
    THIMoveWindow mover(sim.windows());
    mover.windowHandle = elements::dataLink<&HandleSource::get>(source);
    // The 7 is arbitrary: the command must go to the handle from the link, not to the incoming
    // value.
    elements::TData any(7);
    mover.doMove(any, 0);

    EXPECT_EQ(sim.captureWindow(), 0);
    ASSERT_EQ(sim.systemCommands().size(), 1u);
    EXPECT_EQ(sim.systemCommands()[0].target, form.window()->handle());
    EXPECT_EQ(sim.systemCommands()[0].command, 61458u);
    // The init list is reached through free functions and outlives this test, so it is emptied
    // before the form goes.
    elements::discardInitList();
}

}  // namespace
}  // namespace kestrune::app
