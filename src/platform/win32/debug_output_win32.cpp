/*
 * Copies the view to gain the terminating NUL that OutputDebugStringA needs.
 */
#include "platform/debug_output.h"

#include <string>

#include <windows.h>

namespace kestrune::platform {

void debugOutput(std::string_view text) {
    const std::string terminated(text);
    OutputDebugStringA(terminated.c_str());
}

}  // namespace kestrune::platform
