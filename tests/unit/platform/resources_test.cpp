#include <gtest/gtest.h>

#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"

namespace kestrune::platform::sim {
namespace {

// Loading by name is the resources contract (tests/contract); here, what the sim's screen
// shows of it.
TEST(SimResources, AWindowShowsTheIconOnlyWhenTheGroupExists) {
    SimPlatform sim{resources::embeddedResources()};
    TopLevelParams params;
    params.iconResource = "RADU";
    auto with = sim.windows().createTopLevel(params);
    params.iconResource = "NOPE";
    auto without = sim.windows().createTopLevel(params);
    EXPECT_EQ(sim.info(with->handle()).iconName, "RADU");
    EXPECT_EQ(sim.info(without->handle()).iconName, "");
}

}  // namespace
}  // namespace kestrune::platform::sim
