// libFuzzer target for the hand-over message's reader; tests/fuzz/run builds and runs it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "handover_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string fault = kestrune::platform::fuzz::handoverFault(bytes);
    if (!fault.empty()) {
        std::fprintf(stderr, "the hand-over message's reader: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
