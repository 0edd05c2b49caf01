// libFuzzer target for the kept-state reader; tests/fuzz/run builds and runs it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "kept_state_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string fault = kestrune::app::fuzz::keptStateFault(bytes);
    if (!fault.empty()) {
        std::fprintf(stderr, "the kept-state reader: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
