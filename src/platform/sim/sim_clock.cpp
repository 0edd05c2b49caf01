/*
 * Runs timer ticks and posted messages on a virtual time that moves only inside advance(). A
 * SimTimer holds just the clock and an id, and its calls look the entry up in timers_, so the
 * clock must outlive the timers it made: their destructors call forget(). advance() repeatedly
 * picks the earliest thing due, sets the time to it, updates the maps and then runs the callback,
 * searching afresh because the callback may have changed either map.
 */
#include "platform/sim/sim_clock.h"

#include <algorithm>

namespace kestrune::platform::sim {
namespace {

constexpr int kMinimumInterval = 10;

class SimTimer : public Timer {
public:
    SimTimer(SimClock& clock, int id) : clock_(clock), id_(id) {}
    ~SimTimer() override { clock_.forget(id_); }
    void start(int intervalMs) override { clock_.start(id_, intervalMs); }
    void stop() override { clock_.stop(id_); }
    bool running() const override { return clock_.running(id_); }

private:
    SimClock& clock_;
    int id_;
};

}  // namespace

std::unique_ptr<Timer> SimClock::createTimer(std::function<void()> onTick) {
    int id = nextId_++;
    timers_[id].onTick = std::make_shared<std::function<void()>>(std::move(onTick));
    return std::make_unique<SimTimer>(*this, id);
}

void SimClock::start(int id, int intervalMs) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    Entry& e = it->second;
    e.running = true;
    e.interval = std::max(intervalMs, kMinimumInterval);
    // Counted from now, so starting a running timer again puts off its pending tick.
    e.due = now_ + e.interval;
    e.order = nextOrder_++;
}

void SimClock::stop(int id) {
    auto it = timers_.find(id);
    if (it != timers_.end()) it->second.running = false;
}

bool SimClock::running(int id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && it->second.running;
}

void SimClock::forget(int id) { timers_.erase(id); }

int SimClock::runningTimers() const {
    return int(std::count_if(timers_.begin(), timers_.end(),
                             [](const auto& kv) { return kv.second.running; }));
}

int SimClock::post(std::int64_t due, std::function<void()> deliver) {
    posted_[nextPost_] = Posted{due, std::move(deliver)};
    return nextPost_++;
}

void SimClock::advance(int ms) {
    const std::int64_t end = now_ + std::max(ms, 0);
    for (;;) {
        auto message = posted_.end();
        // Strictly earlier wins, so of messages due together the lowest id, the first posted, is
        // kept.
        for (auto it = posted_.begin(); it != posted_.end(); ++it)
            if (it->second.due <= end && (message == posted_.end() || it->second.due < message->second.due))
                message = it;
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            const Entry& e = it->second;
            if (!e.running || e.due > end) continue;
            if (next == timers_.end() || e.due < next->second.due ||
                (e.due == next->second.due && (e.order < next->second.order) != reversedTies_))
                next = it;
        }
        if (message != posted_.end() && (next == timers_.end() || message->second.due <= next->second.due)) {
            now_ = std::max(now_, message->second.due);
            // Taken out before it runs, so a nested advance() cannot deliver it twice.
            auto deliver = std::move(message->second.deliver);
            posted_.erase(message);
            if (deliver) deliver();
            continue;
        }
        if (next == timers_.end()) break;
        Entry& e = next->second;
        now_ = std::max(now_, e.due);
        // Set before the callback, so a stop or restart inside the tick has the last word.
        // Counting from due keeps the rhythm: with interval 100 and a first tick due at 100,
        // advance(250) ticks at 100 and 200 and leaves 300.
        e.due += e.interval;
        e.order = nextOrder_++;
        // The tick may destroy its own timer; keep the callback alive until it returns.
        auto onTick = e.onTick;
        if (*onTick) (*onTick)();
    }
    now_ = std::max(now_, end);
}

}  // namespace kestrune::platform::sim
