// The virtual clock and the window timers that run on it.
//
// A tick runs with now() set to its due time. Ticks due at the same moment run in the order
// their timers were (re)scheduled, or in the reverse of it with reversed ties: the system
// promises no order, so a network must work both ways. A timer's next tick is due one interval after the one that
// just ran. Intervals below 10 ms are raised to 10 ms, as the system does. A timer destroyed or
// stopped by another tick of the same moment does not tick. A tick (or a modal dialog it shows)
// may advance the clock itself; the outer advance then goes on from the later time.
//
// Posted messages: post() hands the loop a message due at a moment (now, or later); advance
// delivers it with now() at its due time (or at the start of the advance, if that is later),
// before any tick due at the same moment (the system makes timer messages only when the queue
// holds nothing else), messages due together in the order they were posted. A message
// withdrawn before it is due is never delivered.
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
    int post(std::int64_t due, std::function<void()> deliver);
    void withdraw(int id) { posted_.erase(id); }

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
    struct Posted {
        std::int64_t due = 0;
        std::function<void()> deliver;
    };
    std::map<int, Posted> posted_;   // by id, which grows with each post
    int nextPost_ = 1;
};

}  // namespace kestrune::platform::sim

#endif
