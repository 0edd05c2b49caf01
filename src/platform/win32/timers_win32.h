// Window timers on the backend's hidden window; WM_TIMER reaches the tick through the loop.
//
// A tick runs a copy of the timer's callback, so a tick may stop, restart or destroy its own
// timer or any other. KillTimer takes pending WM_TIMER messages off the queue, and a stopped or
// destroyed timer's id is no longer live, so neither ticks again.
#ifndef KESTRUNE_PLATFORM_WIN32_TIMERS_WIN32_H
#define KESTRUNE_PLATFORM_WIN32_TIMERS_WIN32_H

#include <windows.h>

#include <map>
#include <memory>

#include "platform/timer.h"
#include "platform/win32/backend_context.h"

namespace kestrune::platform::win32 {

class Win32Timers final : public TimerService {
public:
    explicit Win32Timers(BackendContext& context);
    ~Win32Timers() override;

    std::unique_ptr<Timer> createTimer(std::function<void()> onTick) override;

private:
    class Win32Timer;
    struct Entry {
        std::shared_ptr<std::function<void()>> tick;
        bool running = false;
    };
    void tick(UINT_PTR id);

    BackendContext& context_;
    std::map<UINT_PTR, Entry> timers_;
    UINT_PTR nextId_ = 1;
};

}  // namespace kestrune::platform::win32

#endif
