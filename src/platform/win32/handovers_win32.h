// Hand-overs through WM_COPYDATA (handover_message.h). A listening top-level window carries
// the property kHandoverProperty; a later launch finds the first such window of our class on
// the desktop (the user's session), lets it take the foreground and sends it the message with
// SendMessageTimeout, which gives up on a window that does not answer in time. The window
// checks the message, copies the paths, answers TRUE and posts itself kHandoverDelivery, whose
// handling hands the paths on; anything malformed is answered FALSE. The start is claimed
// through a named object of the session (claimStart in the source).
#ifndef KESTRUNE_PLATFORM_WIN32_HANDOVERS_WIN32_H
#define KESTRUNE_PLATFORM_WIN32_HANDOVERS_WIN32_H

#include "platform/code_pages.h"
#include "platform/handover.h"

namespace kestrune::platform::win32 {

inline constexpr const wchar_t* kHandoverProperty = L"KestruneHandover";
// The start's named object. A session has one user, and the window search reaches the
// session's own desktop.
inline constexpr const wchar_t* kStartName = L"Local\\KestruneStart";

class Win32Handovers final : public Handovers {
public:
    explicit Win32Handovers(CodePages& codePages) : codePages_(codePages) {}
    ~Win32Handovers() override { endStart(); }
    void endStart() override;
    bool handOver(const std::vector<std::string>& paths, int timeoutMs) override;
    std::unique_ptr<HandoverRegistration> listen(
        Window& window, std::function<void(const std::vector<std::string>&)> paths) override;

private:
    CodePages& codePages_;   // paths travel in UTF-8 inside the UTF-16 message
    void* start_ = nullptr;  // the start's named object while this launch holds it
};

}  // namespace kestrune::platform::win32

#endif
