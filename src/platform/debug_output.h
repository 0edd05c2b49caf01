// Text for a developer watching the program, never for its user: the debugger's output on
// Windows, the standard error stream in the simulation. Defined by the backend that is
// linked in.
#ifndef KESTRUNE_PLATFORM_DEBUG_OUTPUT_H
#define KESTRUNE_PLATFORM_DEBUG_OUTPUT_H

#include <string_view>

namespace kestrune::platform {

void debugOutput(std::string_view text);

}  // namespace kestrune::platform

#endif
