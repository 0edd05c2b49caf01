// The timer element on the simulation's virtual clock.
#include <gtest/gtest.h>

#include <functional>

#include "elements/timer.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"

namespace kestrune::elements {
namespace {

// Notes the virtual time of every tick and stop a timer fires.
struct Probe : Element {
    // The probe keeps a reference to the simulation, so the simulation has to outlive it.
    explicit Probe(platform::sim::SimPlatform& sim) : sim(sim) {}
    void tick(TData& value, std::uint16_t) {
        ticks.push_back(sim.now());
        // This flag is never cleared, so one tick with a value is enough to fail a check made
        // after many ticks.
        if (!value.isEmpty()) tickCarriedValue = true;
        // The hook runs inside the timer's own tick, once the time is noted. Calling an empty
        // std::function throws, hence the test.
        if (onTick) onTick();
    }
    void stop(TData&, std::uint16_t) { stops.push_back(sim.now()); }
    void watch(THITimer& timer) {
        timer.onTimer = eventLink<&Probe::tick>(*this);
        timer.onStop = eventLink<&Probe::stop>(*this);
    }

    platform::sim::SimPlatform& sim;
    std::vector<std::int64_t> ticks, stops;
    bool tickCarriedValue = false;
    std::function<void()> onTick;
};

// The start itself is left out: every(50, 3, 500) gives 550, 600, 650.
std::vector<std::int64_t> every(std::int64_t interval, int count, std::int64_t from = 0) {
    std::vector<std::int64_t> out;
    for (int i = 1; i <= count; ++i) out.push_back(from + interval * i);
    return out;
}

class TimerTicks : public ::testing::Test {
protected:
    // One test switches delivery off, so each test starts by switching it on.
    void SetUp() override { setDeliveryEnabled(true); }
    // Members are built in the order they are declared, and both `timers` and `probe` take `sim`,
    // so it has to come first.
    platform::sim::SimPlatform sim{resources::embeddedResources()};
    platform::TimerService& timers = sim.timers();
    Probe probe{sim};
    TData none;
};

TEST_F(TimerTicks, CountZeroTicksUntilStopped) {
    THITimer timer(timers, 1000, true, 0);
    probe.watch(timer);
    // One millisecond short of the first period. The 4001 that follow bring the clock to 5000,
    // exactly on the fifth tick.
    sim.advance(999);
    EXPECT_TRUE(probe.ticks.empty());
    sim.advance(4001);
    EXPECT_EQ(probe.ticks, every(1000, 5));
    EXPECT_FALSE(probe.tickCarriedValue);
    EXPECT_TRUE(probe.stops.empty());

    timer.doStop(none, 0);
    EXPECT_EQ(probe.stops, (std::vector<std::int64_t>{5000}));
    EXPECT_FALSE(timer.enabled());
    sim.advance(5000);
    EXPECT_EQ(probe.ticks.size(), 5u);
}

TEST_F(TimerTicks, CountOneTicksOnceThenStops) {
    THITimer timer(timers, 50, true, 1);
    probe.watch(timer);
    sim.advance(1000);
    EXPECT_EQ(probe.ticks, (std::vector<std::int64_t>{50}));
    EXPECT_EQ(probe.stops, (std::vector<std::int64_t>{50}));
    EXPECT_FALSE(timer.enabled());
}

TEST_F(TimerTicks, CountFortyTicksFortyTimesAndStartGivesAFreshBudget) {
    THITimer timer(timers, 50, false, 40);
    probe.watch(timer);
    sim.advance(500);
    EXPECT_TRUE(probe.ticks.empty()) << "off when created";

    timer.doStart(none, 0);
    sim.advance(3000);
    // The clock stood at 500 when the timer started, so the 40 ticks run from 550 to 2500. The
    // last one also brings the stop, and the clock goes on to 3500.
    EXPECT_EQ(probe.ticks, every(50, 40, 500));
    EXPECT_EQ(probe.stops, (std::vector<std::int64_t>{2500}));

    // A new start after 30 ticks of a second run: 40 more from there.
    probe.ticks.clear();
    timer.doStart(none, 0);   // at 3500
    sim.advance(30 * 50);
    EXPECT_EQ(probe.ticks.size(), 30u);
    timer.doStart(none, 0);   // running: counter back to 40, period unchanged
    // The restart comes at 5000 with 30 ticks spent, and 40 more end at 7000. Running on to 8000
    // would show a tick too many.
    sim.advance(3000);
    EXPECT_EQ(probe.ticks, every(50, 70, 3500));
    EXPECT_EQ(probe.stops.back(), 3500 + 70 * 50);
    EXPECT_EQ(probe.stops.size(), 2u);
}

TEST_F(TimerTicks, StartingARunningTimerKeepsItsPeriod) {
    THITimer timer(timers, 1000, true, 0);
    probe.watch(timer);
    sim.advance(600);
    // A start that began the period anew would put the first tick at 1600, and the list would
    // still be empty at 1000.
    timer.doStart(none, 0);
    sim.advance(400);
    EXPECT_EQ(probe.ticks, (std::vector<std::int64_t>{1000}));
}

TEST_F(TimerTicks, StopFiresEvenWhenNotRunningAndIntervalIsReadWhenEnabled) {
    THITimer timer(timers, 50, false, 0);
    probe.watch(timer);
    timer.doStop(none, 0);
    EXPECT_EQ(probe.stops.size(), 1u);

    timer.interval = 300;
    timer.doStart(none, 0);
    sim.advance(600);
    EXPECT_EQ(probe.ticks, (std::vector<std::int64_t>{300, 600}));
}

TEST_F(TimerTicks, ATickThatRestartsACountOneTimerKeepsItGoing) {
    THITimer timer(timers, 100, true, 1);
    probe.watch(timer);
    int restarts = 2;
    probe.onTick = [&] {
        // The starts at 100 and 200 take effect before the timer decides whether its budget is
        // spent, so no stop fires there. The tick at 300 starts nothing and the stop follows.
        if (restarts-- > 0) timer.doStart(none, 0);
    };
    sim.advance(1000);
    EXPECT_EQ(probe.ticks, (std::vector<std::int64_t>{100, 200, 300}));
    EXPECT_EQ(probe.stops, (std::vector<std::int64_t>{300}));
}

TEST_F(TimerTicks, SwitchedOffDeliveryStillCountsTicks) {
    // Ticks while delivery is off reach nothing, but the budget is spent as the sim runs.
    THITimer timer(timers, 50, true, 3);
    probe.watch(timer);
    setDeliveryEnabled(false);
    // The ticks at 50 and 100 fall in this stretch and use up two of the three. The one at 150 is
    // the last, so it brings the stop with it.
    sim.advance(100);
    setDeliveryEnabled(true);
    sim.advance(1000);
    EXPECT_EQ(probe.ticks, (std::vector<std::int64_t>{150}));
    EXPECT_EQ(probe.stops, (std::vector<std::int64_t>{150}));
}

TEST_F(TimerTicks, AFreedTimerNeverTicks) {
    {
        // The inner block destroys the timer while the probe and the clock live on.
        THITimer timer(timers, 50, true, 0);
        probe.watch(timer);
        sim.advance(50);
    }
    sim.advance(500);
    EXPECT_EQ(probe.ticks.size(), 1u);
    // Shows that the platform timer was given back too, beyond its ticks no longer arriving.
    EXPECT_EQ(sim.runningTimers(), 0);
}

}  // namespace
}  // namespace kestrune::elements
