// The application over USER: the arguments, the GetMessage loop and the message box.
#ifndef KESTRUNE_PLATFORM_WIN32_APPLICATION_WIN32_H
#define KESTRUNE_PLATFORM_WIN32_APPLICATION_WIN32_H

#include "platform/application.h"

namespace kestrune::platform::win32 {

class Win32Application final : public Application {
public:
    Win32Application(int argc, char** argv);

    const std::vector<std::string>& arguments() const override { return arguments_; }
    void runMessageLoop() override;
    void postQuit() override;
    void messageBox(std::string_view text1251, std::string_view title1251) override;

private:
    std::vector<std::string> arguments_;
};

}  // namespace kestrune::platform::win32

#endif
