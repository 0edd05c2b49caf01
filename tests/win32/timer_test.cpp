/*
 * Checks timers from the platform backend against a real message loop: ticks come only while
 * messages are pumped, and a callback may stop or destroy timers, its own included.
 */
#include "backend_fixture.h"

#include <vector>

namespace kestrune::platform::testing {
namespace {

using TimerTest = BackendTest;

TEST_F(TimerTest, TicksArriveThroughTheLoopUntilStopped) {
    int ticks = 0;
    // Declared before the callback is made, since the callback captures it by reference to stop
    // itself.
    std::unique_ptr<Timer> timer;
    timer = platform->timers().createTimer([&] {
        if (++ticks == 3) {
            timer->stop();
            platform->application().postQuit();
        }
    });
    EXPECT_FALSE(timer->running());
    timer->start(15);
    EXPECT_TRUE(timer->running());
    platform->application().runMessageLoop();
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer->running());

    pumpMessages();
    // Four 15 ms intervals, long enough for a timer still alive to show another tick.
    Sleep(60);
    pumpMessages();
    EXPECT_EQ(ticks, 3) << "a stopped timer ticked";
}

TEST_F(TimerTest, ATickMayDestroyItsOwnTimerOrAnother) {
    std::vector<char> order;
    std::unique_ptr<Timer> victim = platform->timers().createTimer([&] { order.push_back('v'); });
    std::unique_ptr<Timer> self;
    self = platform->timers().createTimer([&] {
        order.push_back('s');
        victim.reset();
        self.reset();
    });
    std::unique_ptr<Timer> end = platform->timers().createTimer([&] { platform->application().postQuit(); });

    self->start(10);
    // Due at 40 ms, after the tick at 10 ms has destroyed it, so no 'v' is recorded.
    victim->start(40);
    end->start(120);
    platform->application().runMessageLoop();
    EXPECT_EQ(order, std::vector<char>{'s'});
}

}  // namespace
}  // namespace kestrune::platform::testing
