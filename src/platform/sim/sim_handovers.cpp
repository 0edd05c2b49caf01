/*
 * Passes paths from one simulated launch to another by direct calls within one process. Launches
 * that have joined share one Session, which lists them and names the holder of the start. handOver
 * waits for the start, claims it and feeds the converted paths as message parts to the first
 * listening launch, whose receive gathers them until deliverPending runs the listener. The claim
 * outlasts handOver, whatever it returns, until endStart or the launch leaves the session.
 */
#include "platform/sim/sim_handovers.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/sim/sim_screen.h"

namespace kestrune::platform::sim {

// The pointers own nothing: leaveSession takes a launch out of both fields before it is destroyed.
struct SimHandovers::Session {
    std::vector<SimHandovers*> launches;   // in the order they joined
    const SimHandovers* startHolder = nullptr;
};

namespace {

// Holds a plain reference, so it must be destroyed before the SimHandovers that issued it.
class Registration final : public HandoverRegistration {
public:
    Registration(SimHandovers& handovers, int id) : handovers_(handovers), id_(id) {}
    ~Registration() override { handovers_.withdraw(id_); }

private:
    SimHandovers& handovers_;
    int id_;
};

}  // namespace

SimHandovers::SimHandovers(SimScreen& screen, CodePages& codePages)
    : screen_(screen), codePages_(codePages), session_(std::make_shared<Session>()) {
    session_->launches.push_back(this);
}

SimHandovers::~SimHandovers() { leaveSession(); }

void SimHandovers::leaveSession() {
    auto& launches = session_->launches;
    launches.erase(std::remove(launches.begin(), launches.end(), this), launches.end());
    if (session_->startHolder == this) session_->startHolder = nullptr;   // its end lets it go
}

void SimHandovers::joinSession(SimHandovers& running) {
    // Leaving first keeps a launch in one list only and frees a start it held in the old session.
    leaveSession();
    session_ = running.session_;
    session_->launches.push_back(this);
}

bool SimHandovers::holdsStart() const { return session_->startHolder == this; }
bool SimHandovers::startHeld() const { return session_->startHolder != nullptr; }

bool SimHandovers::handOver(const std::vector<std::string>& paths, int) {
    // A launch that already holds the start passes straight through. Otherwise meanwhile_ runs at
    // most 1000 times before the throw.
    for (int looks = 0; session_->startHolder && session_->startHolder != this; ++looks) {
        if (!meanwhile_ || looks == kMaxLooks) throw std::logic_error("a launch would wait for ever to start");
        meanwhile_();
    }
    session_->startHolder = this;
    std::vector<std::string> utf8;
    for (const auto& path : paths) utf8.push_back(codePages_.utf8FromProcess(path));
    SimHandovers* target = nullptr;
    for (SimHandovers* launch : session_->launches)
        if (launch->listener_) {
            target = launch;
            break;
        }
    // The first listener decides: if it does not answer, later ones are not tried.
    if (!target || !target->answering_) return false;
    return sendHandoverParts(utf8, [target](std::uint32_t tag, const std::string& body) {
        return target->receive(tag, body);
    });
}

void SimHandovers::endStart() {
    if (holdsStart()) session_->startHolder = nullptr;
}

std::unique_ptr<HandoverRegistration> SimHandovers::listen(
    Window& window, std::function<void(const std::vector<std::string>&)> paths) {
    const int id = nextId_++;
    // Replaces an earlier listener, whose registration then withdraws nothing because its id no
    // longer matches.
    listener_ = Listener{id, window.handle(), std::move(paths)};
    return std::make_unique<Registration>(*this, id);
}

bool SimHandovers::receive(std::uint32_t tag, std::string_view body) {
    if (!listener_ || !parts_.take(tag, body, codePages_)) return false;
    screen_.raiseTopLevelOf(listener_->window);
    return true;
}

void SimHandovers::deliverPending() {
    while (!parts_.whole.empty() && listener_) {
        const auto paths = std::move(parts_.whole.front());
        // Taken off the queue before the callback, so a nested deliverPending cannot deliver it
        // twice.
        parts_.whole.erase(parts_.whole.begin());
        // A copy: the listener may withdraw while it runs.
        auto deliver = listener_->paths;
        if (deliver) deliver(paths);
    }
}

void SimHandovers::withdraw(int id) {
    if (listener_ && listener_->id == id) listener_.reset();
}

}  // namespace kestrune::platform::sim
