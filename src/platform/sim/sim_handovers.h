// Hand-overs between launches of the program. Each SimPlatform is a launch, a process of its
// own; joinSession() puts a later one into the session of a running one (the same user), so
// that its hand-overs reach the first window that listens there (a launch's hand-over also
// finds a window of its own, as the system's search would).
//
// The start is a named object of the session, as the system keeps it: held by the launch
// that claimed it until its endStart() or its end (the SimPlatform destroyed, as the process
// ends or dies). A launch whose hand-over finds it held by another waits: the sim runs the
// test's `meanwhile` (setStartWait), which plays the other launches while this one waits,
// and looks again; a wait that kMaxLooks looks do not end throws, as the launch would wait
// for ever.
//
// A hand-over travels as the messages of handover_message.h. The listening window checks
// each as the real one does and answers at once, raising itself to the front; the paths of
// a whole hand-over reach the listener at the receiver's next advance(), as the loop takes a
// posted message. A window set not to answer lets the sender's wait run out: the sender gets
// false. One window listens per launch.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_HANDOVERS_H
#define KESTRUNE_PLATFORM_SIM_SIM_HANDOVERS_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/code_pages.h"
#include "platform/handover.h"
#include "platform/handover_message.h"
#include "platform/types.h"

namespace kestrune::platform::sim {

class SimScreen;

class SimHandovers final : public Handovers {
public:
    static constexpr int kMaxLooks = 1000;

    SimHandovers(SimScreen& screen, CodePages& codePages);
    ~SimHandovers() override;
    SimHandovers(const SimHandovers&) = delete;
    SimHandovers& operator=(const SimHandovers&) = delete;

    bool handOver(const std::vector<std::string>& paths, int timeoutMs) override;
    void endStart() override;
    std::unique_ptr<HandoverRegistration> listen(
        Window& window, std::function<void(const std::vector<std::string>&)> paths) override;

    void joinSession(SimHandovers& running);
    void setAnswering(bool answering) { answering_ = answering; }
    void setStartWait(std::function<void()> meanwhile) { meanwhile_ = std::move(meanwhile); }
    // Whether this launch holds the start now; whether any launch of the session does.
    bool holdsStart() const;
    bool startHeld() const;
    // The message as the listening window gets it; its answer.
    bool receive(std::uint32_t tag, std::string_view body);
    void deliverPending();
    void withdraw(int id);

private:
    struct Session;
    struct Listener {
        int id = 0;
        NativeHandle window = 0;
        std::function<void(const std::vector<std::string>&)> paths;
    };
    void leaveSession();

    SimScreen& screen_;
    CodePages& codePages_;
    std::shared_ptr<Session> session_;
    bool answering_ = true;
    std::function<void()> meanwhile_;
    std::optional<Listener> listener_;
    HandoverParts parts_;
    int nextId_ = 1;
};

}  // namespace kestrune::platform::sim

#endif
