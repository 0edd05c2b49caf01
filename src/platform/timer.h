// Window timers: ticks are delivered by the message loop on the user-interface thread.
#ifndef KESTRUNE_PLATFORM_TIMER_H
#define KESTRUNE_PLATFORM_TIMER_H

#include <functional>
#include <memory>

namespace kestrune::platform {

class Timer {
public:
    virtual ~Timer() = default;   // a destroyed timer never ticks again
    // Starts (or restarts) the period: the first tick comes `intervalMs` from now.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;
};

class TimerService {
public:
    virtual ~TimerService() = default;
    virtual std::unique_ptr<Timer> createTimer(std::function<void()> onTick) = 0;
};

}  // namespace kestrune::platform

#endif
