// The application: command line, message loop, quit and the message box.
#ifndef KESTRUNE_PLATFORM_APPLICATION_H
#define KESTRUNE_PLATFORM_APPLICATION_H

#include <string>
#include <string_view>
#include <vector>

namespace kestrune::platform {

class Application {
public:
    virtual ~Application() = default;

    // The arguments after the program name, as the system delivers them.
    virtual const std::vector<std::string>& arguments() const = 0;

    // Runs the message loop until the quit message is taken: waits for a message, then
    // dispatches every waiting one (keyboard messages translated, timers included).
    virtual void runMessageLoop() = 0;
    // Posts the quit message; the loop ends when it takes it.
    virtual void postQuit() = 0;

    // A modal message box with no owner and only an OK button. Texts are Windows-1251 bytes.
    virtual void messageBox(std::string_view text1251, std::string_view title1251) = 0;
};

}  // namespace kestrune::platform

#endif
