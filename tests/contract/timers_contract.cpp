// Window timers: ticks come through the message loop, one interval after the start and every
// interval after that, until stopped or destroyed; a tick may stop, restart or destroy its own
// timer or another; a modal dialog or menu lets them tick while it is open.
#include <functional>
#include <string>
#include <vector>

#include "driver.h"

namespace kestrune::contract {
namespace {

using TimersContract = Contract;

TEST_F(TimersContract, TicksComeThroughTheLoopUntilStopped) {
    int ticks = 0;
    auto timer = os.timers().createTimer([&] { ++ticks; });
    EXPECT_FALSE(timer->running());
    timer->start(100);
    EXPECT_TRUE(timer->running());
    EXPECT_EQ(ticks, 0) << "a tick came before the loop ran";
    driver->pass(50);
    EXPECT_EQ(ticks, 0) << "a tick came before its interval";
    driver->pass(500);
    EXPECT_GE(ticks, driver->real() ? 3 : 5);
    EXPECT_LE(ticks, 5);
    timer->stop();
    EXPECT_FALSE(timer->running());
    const int stoppedAt = ticks;
    driver->pass(300);
    EXPECT_EQ(ticks, stoppedAt) << "a stopped timer ticked";

    timer->start(100);   // started again, it ticks again
    driver->pass(250);
    EXPECT_GT(ticks, stoppedAt);
}

TEST_F(TimersContract, ATickMayDestroyItsOwnTimerOrAnother) {
    std::vector<std::string> order;
    std::unique_ptr<platform::Timer> victim = os.timers().createTimer([&] { order.push_back("victim"); });
    std::unique_ptr<platform::Timer> self;
    self = os.timers().createTimer([&] {
        order.push_back("self");
        victim.reset();
        self.reset();
    });
    self->start(30);
    victim->start(200);
    driver->pass(400);
    EXPECT_EQ(order, std::vector<std::string>{"self"});
}

TEST_F(TimersContract, ADestroyedTimerNeverTicks) {
    int ticks = 0;
    auto timer = os.timers().createTimer([&] { ++ticks; });
    timer->start(20);
    timer.reset();
    driver->pass(200);
    EXPECT_EQ(ticks, 0);
}

TEST_F(TimersContract, RestartingBeginsThePeriodAgain) {
    int ticks = 0;
    auto timer = os.timers().createTimer([&] { ++ticks; });
    timer->start(300);
    for (int i = 0; i < 4; ++i) {   // restarted every 150 ms, a 300 ms timer never comes due
        driver->pass(150);
        timer->start(300);
    }
    EXPECT_EQ(ticks, 0);
    driver->pass(450);
    EXPECT_GE(ticks, 1);
}

// A dialog or menu is modal: it runs its own loop, and the program's timers tick inside it.
// The ticks of a 50 ms timer while `modal` runs (its user answers after 600 ms).
int ticksDuring(platform::Platform& os, const std::function<void()>& modal) {
    int ticks = 0;
    auto timer = os.timers().createTimer([&] { ++ticks; });
    timer->start(50);
    modal();
    return ticks;
}

TEST_F(TimersContract, TicksComeWhileAFileDialogIsOpen) {
    auto dialog = os.dialogs().createFileDialog(platform::FileDialogKind::Open);
    platform::FileDialogParams params;
    params.title1251 = "Contract";
    driver->answerFileDialog(std::nullopt, 600);
    EXPECT_GE(ticksDuring(os, [&] { EXPECT_EQ(dialog->show(0, params), std::nullopt); }), 4)
        << "no tick while the dialog was open";
}

TEST_F(TimersContract, TicksComeWhileAPopupMenuIsOpen) {
    platform::TopLevelParams params;
    params.outer = {40, 40, 200, 150};
    params.caption1251 = "Contract";
    auto owner = os.windows().createTopLevel(params);
    owner->setVisible(true);
    driver->pass(100);
    platform::MenuPainter painter;
    painter.measureItem = [](int, platform::Canvas&) { return platform::Size{80, 18}; };
    painter.drawItem = [](int, platform::Canvas& canvas, platform::Rect area, bool) {
        canvas.fillRect(area, platform::rgb(200, 200, 200));
    };
    auto menu = os.menus().createPopupMenu({{"One"}, {"Two"}}, painter);
    driver->answerMenu(std::nullopt, 600);
    EXPECT_GE(ticksDuring(os, [&] { EXPECT_EQ(menu->showAt({60, 60}, owner->handle()), std::nullopt); }), 4)
        << "no tick while the menu was open";
}

}  // namespace
}  // namespace kestrune::contract
