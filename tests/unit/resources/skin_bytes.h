// Little-endian readers and lookups shared by the resource tests.
#ifndef KESTRUNE_TESTS_UNIT_RESOURCES_SKIN_BYTES_H
#define KESTRUNE_TESTS_UNIT_RESOURCES_SKIN_BYTES_H

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "platform/dib.h"
#include "resources/embedded.h"

namespace kestrune::resources::testing {

// Each byte is widened to 32 bits before its shift, so a top byte of 0x80 or more cannot reach the
// sign bit of an int. The bytes 28 00 00 00 give 0x28. Four bytes must remain from `at`, because
// nothing here checks the range.
inline std::uint32_t u32(std::span<const unsigned char> b, std::size_t at) {
    return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) | (std::uint32_t(b[at + 2]) << 16) |
           (std::uint32_t(b[at + 3]) << 24);
}

inline std::uint16_t u16(std::span<const unsigned char> b, std::size_t at) {
    return std::uint16_t(b[at] | (b[at + 1] << 8));
}

inline std::span<const unsigned char> bytesOf(ResourceType type, const std::string& name) {
    const EmbeddedResource* r = findEmbedded(type, name);
    if (r == nullptr) {
        ADD_FAILURE() << name << " is missing";
        // The failure recorded above does not stop the test, so a caller that indexes the result
        // must check its size first.
        return {};
    }
    return r->bytes;
}

inline platform::Bitmap pictureOf(const std::string& name) {
    auto picture = platform::decodeDib(bytesOf(ResourceType::Bitmap, name));
    if (!picture) {
        ADD_FAILURE() << name << " does not decode";
        return {};
    }
    return *picture;
}

}  // namespace kestrune::resources::testing

#endif
