// libFuzzer target for the hand-over message's reader; tests/fuzz/run builds and runs it.
#include "fuzz_target.h"
#include "handover_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrune;
    return fuzz::endOnFault("the hand-over message's reader", platform::fuzz::handoverFault(fuzz::inputBytes(data, size)));
}
