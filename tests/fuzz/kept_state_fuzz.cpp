// libFuzzer target for the kept-state reader; tests/fuzz/run builds and runs it.
#include "fuzz_target.h"
#include "kept_state_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrune;
    return fuzz::endOnFault("the kept-state reader", app::fuzz::keptStateFault(fuzz::inputBytes(data, size)));
}
