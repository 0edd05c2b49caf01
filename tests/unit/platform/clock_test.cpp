#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"

namespace kestrune::platform::sim {
namespace {

using Log = std::vector<std::string>;

struct Clock : ::testing::Test {
    SimPlatform sim{resources::embeddedResources()};
    Log log;
    std::unique_ptr<Timer> make(const std::string& name) {
        return sim.timers().createTimer([this, name] { log.push_back(name + "@" + std::to_string(sim.now())); });
    }
};

TEST_F(Clock, TicksComeInDueOrderWithNowAtEachDueTime) {
    auto a = make("a");
    auto b = make("b");
    auto c = make("c");
    a->start(300);
    b->start(1000);
    c->start(300);   // same period as a, started later: after a at every shared moment
    sim.advance(1000);
    EXPECT_EQ(log, (Log{"a@300", "c@300", "a@600", "c@600", "a@900", "c@900", "b@1000"}));
    EXPECT_EQ(sim.now(), 1000);
    log.clear();
    sim.advance(199);
    EXPECT_TRUE(log.empty());
    sim.advance(1);
    EXPECT_EQ(log, (Log{"a@1200", "c@1200"}));
}

TEST_F(Clock, TiesRunTheOtherWayWhenReversed) {
    auto a = make("a");
    auto b = make("b");
    auto c = make("c");
    sim.setReversedTies(true);
    a->start(300);
    b->start(600);
    c->start(300);
    sim.advance(600);
    // Latest scheduled first: at 600, a and c were scheduled again at 300, after b's start.
    EXPECT_EQ(log, (Log{"c@300", "a@300", "a@600", "c@600", "b@600"}));
    log.clear();
    sim.setReversedTies(false);
    sim.advance(300);
    EXPECT_EQ(log, (Log{"a@900", "c@900"}));   // a ticked first at 600, so it was scheduled first
}

// A modal dialog shown by a tick moves the clock itself; the outer advance goes on from there.
TEST_F(Clock, ATickMayAdvanceTheClockItself) {
    auto inner = make("inner");
    std::unique_ptr<Timer> outer;
    outer = sim.timers().createTimer([&] {
        log.push_back("outer@" + std::to_string(sim.now()));
        outer->stop();
        sim.advance(250);
    });
    outer->start(100);
    inner->start(150);
    sim.advance(200);
    EXPECT_EQ(log, (Log{"outer@100", "inner@150", "inner@300"}));
    EXPECT_EQ(sim.now(), 350);
    sim.advance(100);
    EXPECT_EQ(log.back(), "inner@450");
}

TEST_F(Clock, StartRestartsThePeriodAndStopEndsIt) {
    auto a = make("a");
    a->start(100);
    sim.advance(50);
    a->start(100);   // the first tick is now due at 150
    sim.advance(120);
    EXPECT_EQ(log, (Log{"a@150"}));
    a->stop();
    EXPECT_FALSE(a->running());
    sim.advance(1000);
    EXPECT_EQ(log, (Log{"a@150"}));
}

TEST_F(Clock, TimersChangedByATickAreHonouredInTheSameAdvance) {
    std::unique_ptr<Timer> late, victim, self;
    late = make("late");
    victim = make("victim");
    auto starter = sim.timers().createTimer([&] {
        log.push_back("starter@" + std::to_string(sim.now()));
        late->start(50);     // due at 150, inside this advance
        victim->stop();      // was due at 100 too, after the starter
        self.reset();        // destroys the timer whose tick this is
    });
    self = std::move(starter);
    self->start(100);
    victim->start(100);
    sim.advance(400);
    EXPECT_EQ(log, (Log{"starter@100", "late@150", "late@200", "late@250", "late@300", "late@350", "late@400"}));
    EXPECT_EQ(sim.runningTimers(), 1);
}

TEST_F(Clock, DestroyedTimerNeverTicksAndTinyIntervalsAreRaised) {
    auto gone = make("gone");
    gone->start(10);
    gone.reset();
    auto tiny = make("tiny");
    tiny->start(0);
    sim.advance(25);
    EXPECT_EQ(log, (Log{"tiny@10", "tiny@20"}));
}

// Posted messages (the media devices' notifications) before the ticks due with them, in the
// order posted; one posted from a tick comes right after it; a withdrawn one never comes.
TEST_F(Clock, PostedMessagesComeBeforeTheTicksDueWithThemInTheOrderPosted) {
    auto& clock = static_cast<SimClock&>(sim.timers());
    auto note = [this](const std::string& name) { return [this, name] { log.push_back(name + "@" + std::to_string(sim.now())); }; };
    auto tick = sim.timers().createTimer([&] {
        log.push_back("tick@" + std::to_string(sim.now()));
        if (sim.now() == 200) clock.post(sim.now(), note("from the tick"));
    });
    tick->start(100);
    clock.post(100, note("second"));
    clock.post(50, note("first"));
    clock.post(100, note("third"));
    const int gone = clock.post(150, note("withdrawn"));
    clock.withdraw(gone);
    clock.post(0, note("due before the advance"));
    sim.advance(200);
    EXPECT_EQ(log, (Log{"due before the advance@0", "first@50", "second@100", "third@100", "tick@100", "tick@200",
                        "from the tick@200"}));
}

TEST(MessageLoop, RunsTheDriverAndReturnsWithOrWithoutQuit) {
    SimPlatform sim(resources::embeddedResources(), {"/ih", "x"});
    EXPECT_EQ(sim.application().arguments(), (std::vector<std::string>{"/ih", "x"}));
    sim.application().runMessageLoop();   // no driver: returns at once

    int runs = 0;
    sim.setLoopDriver([&](SimPlatform& s) {
        ++runs;
        s.advance(10);
    });
    sim.application().runMessageLoop();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(sim.quitPosted());

    sim.application().postQuit();
    sim.application().runMessageLoop();   // the quit is waiting: nothing more runs
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(sim.quitPosted());

    sim.application().messageBox("text", "title");
    ASSERT_EQ(sim.messageBoxes().size(), 1u);
    EXPECT_EQ(sim.messageBoxes()[0].text1251, "text");
    EXPECT_EQ(sim.messageBoxes()[0].title1251, "title");
}

}  // namespace
}  // namespace kestrune::platform::sim
