// The timer element on the virtual clock.
#include <gtest/gtest.h>

#include <functional>

#include "elements/timer.h"
#include "platform/sim/sim_clock.h"

namespace kestrune::elements {
namespace {

// Notes the virtual time of every tick and stop a timer fires.
struct Probe : Element {
    explicit Probe(platform::sim::SimClock& clock) : clock(clock) {}
    void tick(TData& value, std::uint16_t) {
        ticks.push_back(clock.now());
        if (!value.isEmpty()) tickCarriedValue = true;
        if (onTick) onTick();
    }
    void stop(TData&, std::uint16_t) { stops.push_back(clock.now()); }
    void watch(THITimer& timer) {
        timer.onTimer = eventLink<&Probe::tick>(*this);
        timer.onStop = eventLink<&Probe::stop>(*this);
    }

    platform::sim::SimClock& clock;
    std::vector<std::int64_t> ticks, stops;
    bool tickCarriedValue = false;
    std::function<void()> onTick;
};

std::vector<std::int64_t> every(std::int64_t interval, int count, std::int64_t from = 0) {
    std::vector<std::int64_t> out;
    for (int i = 1; i <= count; ++i) out.push_back(from + interval * i);
    return out;
}

class TimerTicks : public ::testing::Test {
protected:
    void SetUp() override { setDeliveryEnabled(true); }
    platform::sim::SimClock clock;
    Probe probe{clock};
    TData none;
};

TEST_F(TimerTicks, CountZeroTicksUntilStopped) {
    THITimer timer(clock, 1000, true, 0);
    probe.watch(timer);
    clock.advance(999);
    EXPECT_TRUE(probe.ticks.empty());
    clock.advance(4001);
    EXPECT_EQ(probe.ticks, every(1000, 5));
    EXPECT_FALSE(probe.tickCarriedValue);
    EXPECT_TRUE(probe.stops.empty());

    timer.doStop(none, 0);
    EXPECT_EQ(probe.stops, (std::vector<std::int64_t>{5000}));
    EXPECT_FALSE(timer.enabled());
    clock.advance(5000);
    EXPECT_EQ(probe.ticks.size(), 5u);
}

TEST_F(TimerTicks, CountOneTicksOnceThenStops) {
    THITimer timer(clock, 50, true, 1);
    probe.watch(timer);
    clock.advance(1000);
    EXPECT_EQ(probe.ticks, (std::vector<std::int64_t>{50}));
    EXPECT_EQ(probe.stops, (std::vector<std::int64_t>{50}));
    EXPECT_FALSE(timer.enabled());
}

TEST_F(TimerTicks, CountFortyTicksFortyTimesAndStartGivesAFreshBudget) {
    THITimer timer(clock, 50, false, 40);
    probe.watch(timer);
    clock.advance(500);
    EXPECT_TRUE(probe.ticks.empty()) << "off when created";

    timer.doStart(none, 0);
    clock.advance(3000);
    EXPECT_EQ(probe.ticks, every(50, 40, 500));
    EXPECT_EQ(probe.stops, (std::vector<std::int64_t>{2500}));

    // A new start after 30 ticks of a second run: 40 more from there.
    probe.ticks.clear();
    timer.doStart(none, 0);   // at 3500
    clock.advance(30 * 50);
    EXPECT_EQ(probe.ticks.size(), 30u);
    timer.doStart(none, 0);   // running: counter back to 40, period unchanged
    clock.advance(3000);
    EXPECT_EQ(probe.ticks, every(50, 70, 3500));
    EXPECT_EQ(probe.stops.back(), 3500 + 70 * 50);
    EXPECT_EQ(probe.stops.size(), 2u);
}

TEST_F(TimerTicks, StartingARunningTimerKeepsItsPeriod) {
    THITimer timer(clock, 1000, true, 0);
    probe.watch(timer);
    clock.advance(600);
    timer.doStart(none, 0);
    clock.advance(400);
    EXPECT_EQ(probe.ticks, (std::vector<std::int64_t>{1000}));
}

TEST_F(TimerTicks, StopFiresEvenWhenNotRunningAndIntervalIsReadWhenEnabled) {
    THITimer timer(clock, 50, false, 0);
    probe.watch(timer);
    timer.doStop(none, 0);
    EXPECT_EQ(probe.stops.size(), 1u);

    timer.interval = 300;
    timer.doStart(none, 0);
    clock.advance(600);
    EXPECT_EQ(probe.ticks, (std::vector<std::int64_t>{300, 600}));
}

TEST_F(TimerTicks, ATickThatRestartsACountOneTimerKeepsItGoing) {
    THITimer timer(clock, 100, true, 1);
    probe.watch(timer);
    int restarts = 2;
    probe.onTick = [&] {
        if (restarts-- > 0) timer.doStart(none, 0);
    };
    clock.advance(1000);
    EXPECT_EQ(probe.ticks, (std::vector<std::int64_t>{100, 200, 300}));
    EXPECT_EQ(probe.stops, (std::vector<std::int64_t>{300}));
}

TEST_F(TimerTicks, SwitchedOffDeliveryStillCountsTicks) {
    // Ticks while delivery is off reach nothing, but the budget is spent as the clock runs.
    THITimer timer(clock, 50, true, 3);
    probe.watch(timer);
    setDeliveryEnabled(false);
    clock.advance(100);
    setDeliveryEnabled(true);
    clock.advance(1000);
    EXPECT_EQ(probe.ticks, (std::vector<std::int64_t>{150}));
    EXPECT_EQ(probe.stops, (std::vector<std::int64_t>{150}));
}

TEST_F(TimerTicks, AFreedTimerNeverTicks) {
    {
        THITimer timer(clock, 50, true, 0);
        probe.watch(timer);
        clock.advance(50);
    }
    clock.advance(500);
    EXPECT_EQ(probe.ticks.size(), 1u);
    EXPECT_EQ(clock.runningTimers(), 0);
}

}  // namespace
}  // namespace kestrune::elements
