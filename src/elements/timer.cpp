/*
 * Counts platform ticks down from autoStop and ends the run when the count reaches zero.
 */
#include "elements/timer.h"

namespace kestrune::elements {

THITimer::THITimer(platform::TimerService& timers, int interval, bool enabled, int autoStop)
    : interval(interval), autoStop(autoStop), counter_(autoStop),
      timer_(timers.createTimer([this] { tick(); })) {
    if (enabled) enable();
}

void THITimer::enable() {
    if (!timer_->running()) timer_->start(interval);
}

void THITimer::doStart(TData&, std::uint16_t) {
    counter_ = autoStop;
    enable();
}

void THITimer::doStop(TData&, std::uint16_t) {
    timer_->stop();
    fire(onStop, TData());
}

void THITimer::tick() {
    // With autoStop 0 the first tick gives -1, which later ticks leave alone.
    if (counter_ >= 0) {
        --counter_;
        // Must precede onTimer: enable() ignores a running timer, so a doStart from that chain
        // could not begin a new period.
        if (counter_ == 0) timer_->stop();
    }
    fire(onTimer, TData());
    // Read again: the tick's own chain may have started the timer afresh.
    if (counter_ == 0) {
        TData none;
        doStop(none, 0);
    }
}

}  // namespace kestrune::elements
