#include "platform/win32/timers_win32.h"

namespace kestrune::platform::win32 {

class Win32Timers::Win32Timer final : public Timer {
public:
    Win32Timer(Win32Timers& owner, UINT_PTR id) : owner_(owner), id_(id) {}
    ~Win32Timer() override {
        KillTimer(owner_.context_.messageWindow, id_);
        owner_.timers_.erase(id_);
    }
    void start(int intervalMs) override {
        // SetTimer on a live id replaces it, so the period starts again from now.
        SetTimer(owner_.context_.messageWindow, id_, UINT(intervalMs > 0 ? intervalMs : 0), nullptr);
        owner_.timers_[id_].running = true;
    }
    void stop() override {
        KillTimer(owner_.context_.messageWindow, id_);
        owner_.timers_[id_].running = false;
    }
    bool running() const override {
        auto it = owner_.timers_.find(id_);
        return it != owner_.timers_.end() && it->second.running;
    }

private:
    Win32Timers& owner_;
    UINT_PTR id_;
};

Win32Timers::Win32Timers(BackendContext& context) : context_(context) {
    context_.onTimer = [this](UINT_PTR id) { tick(id); };
}

Win32Timers::~Win32Timers() { context_.onTimer = nullptr; }

std::unique_ptr<Timer> Win32Timers::createTimer(std::function<void()> onTick) {
    const UINT_PTR id = nextId_++;
    // Made from new, not make_shared (cmake/kestrune.cmake says why).
    std::shared_ptr<std::function<void()>> tick(new std::function<void()>(std::move(onTick)));
    timers_[id] = Entry{std::move(tick), false};
    return std::make_unique<Win32Timer>(*this, id);
}

void Win32Timers::tick(UINT_PTR id) {
    auto it = timers_.find(id);
    if (it == timers_.end() || !it->second.running) return;
    const auto callback = it->second.tick;   // keeps the callback alive if the tick destroys its timer
    if (*callback) (*callback)();
}

}  // namespace kestrune::platform::win32
