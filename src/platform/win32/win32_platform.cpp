#include "platform/win32/win32_platform.h"

#include <windows.h>
#include <x86intrin.h>

namespace kestrune::platform {

std::unique_ptr<Platform> createPlatform(int argc, char** argv) {
    return std::make_unique<win32::Win32Platform>(argc, argv);
}

namespace win32 {

Win32Platform::Win32Platform(int argc, char** argv)
    : application_(argc, argv), windows_(context_), timers_(context_), media_(context_, outputLevel_),
      menus_(context_), resources_(context_), handovers_(codePages_) {
    // The processor's cycle count and the tick count: the clock twice, and no import of its own.
    chance_.seed(__rdtsc() ^ (std::uint64_t(GetTickCount64()) << 20));
}

}  // namespace win32
}  // namespace kestrune::platform
