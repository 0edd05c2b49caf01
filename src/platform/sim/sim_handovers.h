// Hand-overs between launches of the program. Each SimPlatform is a launch; joinSession() puts
// a later one beside a running one, so that its hand-overs reach the window that listens there
// (a launch's hand-over also finds a window of its own, as the system's search would).
//
// A hand-over travels as the message of handover_message.h. The listening window checks it
// as the real one does and answers at once, raising itself to the front; the paths reach the
// listener at the receiver's next advance(), as the loop takes a posted message. A window set
// not to answer lets the sender's wait run out: the sender gets false. One window listens per
// launch.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_HANDOVERS_H
#define KESTRUNE_PLATFORM_SIM_SIM_HANDOVERS_H

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/code_pages.h"
#include "platform/handover.h"
#include "platform/types.h"

namespace kestrune::platform::sim {

class SimScreen;

class SimHandovers final : public Handovers {
public:
    SimHandovers(SimScreen& screen, CodePages& codePages) : screen_(screen), codePages_(codePages) {}

    bool handOver(const std::vector<std::string>& paths, int timeoutMs) override;
    std::unique_ptr<HandoverRegistration> listen(
        Window& window, std::function<void(const std::vector<std::string>&)> paths) override;

    void joinSession(SimHandovers& running) { session_ = &running; }
    void setAnswering(bool answering) { answering_ = answering; }
    // The message as the listening window gets it; its answer.
    bool receive(std::uint32_t tag, std::string_view body);
    void deliverPending();
    void withdraw(int id);

private:
    struct Listener {
        int id = 0;
        NativeHandle window = 0;
        std::function<void(const std::vector<std::string>&)> paths;
    };
    SimScreen& screen_;
    CodePages& codePages_;
    SimHandovers* session_ = this;
    bool answering_ = true;
    std::optional<Listener> listener_;
    std::vector<std::vector<std::string>> pending_;
    int nextId_ = 1;
};

}  // namespace kestrune::platform::sim

#endif
