// What a libFuzzer target does with the fault its properties found: a fault ends the run, so
// that libFuzzer keeps the input that made it.
#ifndef KESTRUNE_TESTS_FUZZ_FUZZ_TARGET_H
#define KESTRUNE_TESTS_FUZZ_FUZZ_TARGET_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace kestrune::fuzz {

inline std::string_view inputBytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline int endOnFault(const char* reader, const std::string& fault) {
    if (fault.empty()) return 0;
    std::fprintf(stderr, "%s: %s\n", reader, fault.c_str());
    std::abort();
}

}  // namespace kestrune::fuzz

#endif
