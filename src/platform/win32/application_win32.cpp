/*
 * Runs the Win32 message loop; postQuit ends it by queuing WM_QUIT for the calling thread, so it
 * must be called on the loop's thread.
 */
#include "platform/win32/application_win32.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace kestrune::platform::win32 {

Win32Application::Win32Application(int argc, char** argv) {
    // Skips argv[0]; a null entry becomes an empty string, because a string cannot be built from
    // null.
    for (int i = 1; i < argc; ++i) arguments_.emplace_back(argv[i] ? argv[i] : "");
}

void Win32Application::runMessageLoop() {
    MSG message;
    // GetMessage gives 0 for WM_QUIT and -1 when it fails; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Win32Application::postQuit() { PostQuitMessage(0); }

void Win32Application::messageBox(std::string_view text1251, std::string_view title1251) {
    MessageBoxW(nullptr, wideFrom1251(text1251).c_str(), wideFrom1251(title1251).c_str(), MB_OK);
}

}  // namespace kestrune::platform::win32
