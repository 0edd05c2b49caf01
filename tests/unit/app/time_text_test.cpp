// The time text road of the main form: the time formatter's texts reach the display panel's
// labels, read as a user's tools read them, from the label windows on the strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form_container.h"
#include "display/time_formatter.h"
#include "platform/cp1251.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"
#include "display_strip.h"

namespace kestrune::app {
namespace {

using elements::TData;

class TimeTextRoad : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TClassMainForm_107D66C>(sim);
        form->start();
        // Left running, the position timer would send the player's position (0 with nothing
        // open) every second over the positions this test sends by hand.
        elements::TData none;
        form->playback().positionTimer().doStop(none, 0);
    }
    void TearDown() override {
        form.reset();
        elements::setDeliveryEnabled(true);
    }

    void send(elements::WorkPoint point, TData value) { form->timeFormatterHost().doWork(value, point.index); }

    std::vector<std::string> strip() { return testing::stripTexts(sim, *form); }

    platform::sim::SimPlatform sim{resources::embeddedResources()};
    std::unique_ptr<TClassMainForm_107D66C> form;
};

TEST_F(TimeTextRoad, PositionTextReachesTheCurrentTimeEverySecondAndLengthTextTheTotalTime) {
    const std::string of = platform::win1251("из");
    EXPECT_EQ(strip(), (std::vector<std::string>{"0 : 0", of, "0 : 0"}));

    sim.advance(1000);
    send(display::time_points::kPosition, TData(61000));
    send(display::time_points::kLength, TData(187000));
    EXPECT_EQ(strip(), (std::vector<std::string>{"0 : 0", of, "0 : 0"})) << "held, not shown yet";
    send(display::time_points::kPlays, TData());
    EXPECT_EQ(strip(), (std::vector<std::string>{"0 : 0", of, "3 : 7"}));
    sim.advance(999);
    EXPECT_EQ(strip(), (std::vector<std::string>{"0 : 0", of, "3 : 7"}));
    sim.advance(1);
    EXPECT_EQ(strip(), (std::vector<std::string>{"1 : 1", of, "3 : 7"}));

    ASSERT_EQ(form->timeTextFanOut().onEvent.size(), 2u);
    EXPECT_FALSE(form->timeTextFanOut().onEvent[1].joined()) << "only output 0 is linked";
}

}  // namespace
}  // namespace kestrune::app
