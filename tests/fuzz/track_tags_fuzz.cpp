// libFuzzer target for the tag reader; tests/fuzz/run builds and runs it.
#include "fuzz_target.h"
#include "track_tags_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrune;
    return fuzz::endOnFault("the tag reader", playlist::fuzz::trackTagsFault(fuzz::inputBytes(data, size)));
}
