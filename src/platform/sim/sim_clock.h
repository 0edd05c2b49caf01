// The virtual clock and the window timers that run on it.
//
// A tick runs with now() set to its due time. Ticks due at the same moment run in the order
// their timers were (re)scheduled, or in the reverse of it with reversed ties: the system
// promises no order, so a network must work both ways. A timer's next tick is due one interval after the one that
// just ran. Intervals below 10 ms are raised to 10 ms, as the system does. A timer destroyed or
// stopped by another tick of the same moment does not tick. A tick (or a modal dialog it shows)
// may advance the clock itself; the outer advance then goes on from the later time.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_CLOCK_H
#define KESTRUNE_PLATFORM_SIM_SIM_CLOCK_H

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/timer.h"

namespace kestrune::platform::sim {

class SimClock : public TimerService {
public:
    std::unique_ptr<Timer> createTimer(std::function<void()> onTick) override;

    void advance(int ms);
    std::int64_t now() const { return now_; }
    int runningTimers() const;
    void setReversedTies(bool reversed) { reversedTies_ = reversed; }

    // Used by the timers this clock makes.
    void start(int id, int intervalMs);
    void stop(int id);
    bool running(int id) const;
    void forget(int id);

private:
    struct Entry {
        std::shared_ptr<std::function<void()>> onTick;
        bool running = false;
        int interval = 0;
        std::int64_t due = 0;
        std::uint64_t order = 0;
    };
    std::int64_t now_ = 0;
    bool reversedTies_ = false;
    int nextId_ = 1;
    std::uint64_t nextOrder_ = 1;
    std::map<int, Entry> timers_;
};

}  // namespace kestrune::platform::sim

#endif
