/*
 * Writes the text to standard error unchanged and flushes it at once.
 */
#include "platform/debug_output.h"

#include <cstdio>

namespace kestrune::platform {

void debugOutput(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

}  // namespace kestrune::platform
