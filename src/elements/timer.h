// Timer: a window timer with a tick counter.
//
//   doStart  sets the counter to autoStop and enables the timer; enabling a running timer
//            does not restart its period
//   doStop   disables the timer and fires onStop
//   a tick   decreases a counter that is 0 or more by 1; disables the timer if the counter
//            has reached 0; fires onTimer (no value); and, if the counter is then 0, stops
//            as doStop does
//
// So autoStop 0 ticks until stopped, 1 ticks once, 40 ticks forty times, each run ending in
// one onStop. The counter starts at autoStop, so a timer enabled at creation counts too.
// `interval` is read when the timer is enabled. The platform timer belongs to the element:
// once the element is freed nothing ticks.
#ifndef KESTRUNE_ELEMENTS_TIMER_H
#define KESTRUNE_ELEMENTS_TIMER_H

#include <memory>

#include "elements/links.h"
#include "platform/timer.h"

namespace kestrune::elements {

class THITimer : public Element {
public:
    const char* kind() const override { return "THITimer"; }
    // `enabled`: running from creation, its first tick one interval later.
    explicit THITimer(platform::TimerService& timers, int interval = 1000, bool enabled = true, int autoStop = 0);

    int interval;
    int autoStop;

    EventLink onTimer;
    EventLink onStop;

    void doStart(TData& value, std::uint16_t index);
    void doStop(TData& value, std::uint16_t index);

    bool enabled() const { return timer_->running(); }
    int counter() const { return counter_; }

private:
    void tick();
    void enable();

    int counter_;
    std::unique_ptr<platform::Timer> timer_;
};

}  // namespace kestrune::elements

#endif
