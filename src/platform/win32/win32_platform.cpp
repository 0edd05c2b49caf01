/*
 * Creates the Win32 backend, whose constructor hands services their shared context and seeds
 * chance_.
 */
#include "platform/win32/win32_platform.h"

#include <windows.h>

namespace kestrune::platform {

std::unique_ptr<Platform> createPlatform(int argc, char** argv) {
    return std::make_unique<win32::Win32Platform>(argc, argv);
}

namespace win32 {

// The header's declaration order, not this list, builds outputLevel_ before media_.
Win32Platform::Win32Platform(int argc, char** argv)
    : application_(argc, argv), windows_(context_), timers_(context_), media_(context_, outputLevel_),
      menus_(context_), resources_(context_), handovers_(codePages_) {
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    // Widened before the shift, since shifting 32 bits by 32 is undefined.
    chance_.seed(std::uint64_t(counter.QuadPart) ^ (std::uint64_t(GetTickCount()) << 32));
}

}  // namespace win32
}  // namespace kestrune::platform
