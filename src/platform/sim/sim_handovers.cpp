/*
 * Passes lists of paths from one program to another as a message body. On the sending side
 * handOver packs the paths and calls receive on the session; receive unpacks and queues them, and
 * deliverPending later gives them to the listener. Paths travel as UTF-8 and are converted at both
 * ends, each with its own code pages.
 */
#include "platform/sim/sim_handovers.h"

#include "platform/handover_message.h"
#include "platform/sim/sim_screen.h"

namespace kestrune::platform::sim {
namespace {

class Registration final : public HandoverRegistration {
public:
    Registration(SimHandovers& handovers, int id) : handovers_(handovers), id_(id) {}
    ~Registration() override { handovers_.withdraw(id_); }

private:
    SimHandovers& handovers_;
    int id_;
};

}  // namespace

bool SimHandovers::handOver(const std::vector<std::string>& paths, int) {
    std::vector<std::string> utf8;
    for (const auto& path : paths) utf8.push_back(codePages_.utf8FromProcess(path));
    const auto body = handoverBody(utf8);
    if (!body || !session_->listener_ || !session_->answering_) return false;
    return session_->receive(kHandoverTag, *body);
}

std::unique_ptr<HandoverRegistration> SimHandovers::listen(
    Window& window, std::function<void(const std::vector<std::string>&)> paths) {
    const int id = nextId_++;
    // Replaces an earlier listener, whose registration then no longer matches the id in withdraw.
    listener_ = Listener{id, window.handle(), std::move(paths)};
    return std::make_unique<Registration>(*this, id);
}

bool SimHandovers::receive(std::uint32_t tag, std::string_view body) {
    if (!listener_) return false;
    auto paths = handoverPaths(tag, body);
    if (!paths) return false;
    for (auto& path : *paths) path = codePages_.processFromUtf8(path);
    pending_.push_back(*std::move(paths));
    // The window comes forward on receipt, before the listener has seen the paths.
    screen_.raiseTopLevelOf(listener_->window);
    return true;
}

void SimHandovers::deliverPending() {
    // If the listener withdraws while it runs, the remaining lists stay queued for the next one.
    while (!pending_.empty() && listener_) {
        // Taken off the queue before the call, so a nested delivery does not hand the same list
        // over twice.
        const auto paths = std::move(pending_.front());
        pending_.erase(pending_.begin());
        // A copy: the listener may withdraw while it runs.
        auto deliver = listener_->paths;
        if (deliver) deliver(paths);
    }
}

void SimHandovers::withdraw(int id) {
    if (listener_ && listener_->id == id) listener_.reset();
}

}  // namespace kestrune::platform::sim
