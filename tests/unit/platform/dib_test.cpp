/*
 * Checks the DIB decoder against a picture built by hand, byte by byte. One test decodes the good
 * picture and looks at every pixel; the other damages a fresh copy in one way per case and expects
 * no picture at all.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/dib.h"

namespace kestrune::platform {
namespace {

using Bytes = std::vector<unsigned char>;

// Writes the lowest byte first, as DIB headers and pixels are stored. The buffer must already
// reach to at + 4.
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = static_cast<unsigned char>(v >> (8 * i));
}

void put16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<unsigned char>(v);
    b[at + 1] = static_cast<unsigned char>(v >> 8);
}

// A 2 x 2 bottom-up DIB: the bottom row comes first in memory. The fourth bytes are not zero,
// to show they are ignored.
Bytes twoByTwo() {
    // A 40-byte header, then four pixels of four bytes, 56 bytes in all.
    Bytes b(40 + 16, 0);
    put32(b, 0, 40);
    put32(b, 4, 2);
    put32(b, 8, 2);
    put16(b, 12, 1);
    put16(b, 14, 32);
    const std::uint32_t bottomLeft = 0xAA112233, bottomRight = 0x00445566;
    const std::uint32_t topLeft = 0x00778899, topRight = 0xFFABCDEF;
    put32(b, 40, bottomLeft);
    put32(b, 44, bottomRight);
    put32(b, 48, topLeft);
    put32(b, 52, topRight);
    return b;
}

TEST(DecodeDib, TurnsBottomUpRowsIntoOurTopDownBuffer) {
    const auto picture = decodeDib(twoByTwo());
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->width, 2);
    ASSERT_EQ(picture->height, 2);
    EXPECT_EQ(picture->at(0, 0), 0x00778899u);
    // 0xFFABCDEF was stored; the top byte is cleared, not kept as alpha.
    EXPECT_EQ(picture->at(1, 0), 0x00ABCDEFu);
    EXPECT_EQ(picture->at(0, 1), 0x00112233u);
    EXPECT_EQ(picture->at(1, 1), 0x00445566u);
}

TEST(DecodeDib, RefusesEveryOtherLayout) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
    };
    // Two cases are about size sums. Two colour table entries would move the pixels 8 bytes on, to
    // end at 64 of 56. A height of 0x40000000 with 8-byte rows makes 2^33 bytes, which is 0 in 32
    // bits, so a sum that wraps would let it through.
    const Case cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }},
        {"short header", [](Bytes& b) { b.resize(39); }},
        {"old 12-byte header", [](Bytes& b) { put32(b, 0, 12); }},
        {"top-down rows", [](Bytes& b) { put32(b, 8, std::uint32_t(-2)); }},
        {"no width", [](Bytes& b) { put32(b, 4, 0); }},
        {"24 bits per pixel", [](Bytes& b) { put16(b, 14, 24); }},
        {"bit fields", [](Bytes& b) { put32(b, 16, 3); }},
        {"two planes", [](Bytes& b) { put16(b, 12, 2); }},
        {"pixels cut short", [](Bytes& b) { b.pop_back(); }},
        {"colour table past the end", [](Bytes& b) { put32(b, 32, 2); }},
        {"absurd height", [](Bytes& b) { put32(b, 8, 0x40000000); }},
    };
    for (const Case& c : cases) {
        Bytes b = twoByTwo();
        c.spoil(b);
        EXPECT_FALSE(decodeDib(b).has_value()) << c.what;
    }
}

}  // namespace
}  // namespace kestrune::platform
