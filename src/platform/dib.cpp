/*
 * Turns the bytes of an uncompressed bitmap into the program's own pixel buffer. The checks on
 * header and length all come before the pixel loop, because the little-endian readers index the
 * span without looking at its size.
 */
#include "platform/dib.h"

#include <cstdint>

namespace kestrune::platform {
namespace {

std::uint32_t read32(std::span<const unsigned char> b, std::size_t at) {
    return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) | (std::uint32_t(b[at + 2]) << 16) |
           (std::uint32_t(b[at + 3]) << 24);
}

std::uint16_t read16(std::span<const unsigned char> b, std::size_t at) {
    return std::uint16_t(b[at] | (b[at + 1] << 8));
}

}  // namespace

std::optional<Bitmap> decodeDib(std::span<const unsigned char> bytes) {
    constexpr std::size_t kHeader = 40;
    if (bytes.size() < kHeader || read32(bytes, 0) != kHeader) return std::nullopt;
    const auto width = std::int32_t(read32(bytes, 4));
    const auto height = std::int32_t(read32(bytes, 8));
    const std::uint16_t planes = read16(bytes, 12);
    const std::uint16_t bitCount = read16(bytes, 14);
    const std::uint32_t compression = read32(bytes, 16);
    const std::uint32_t coloursUsed = read32(bytes, 32);
    // Positive height means bottom-up; the skin has nothing else, and a picture of thousands
    // of pixels a side is a corrupt header, not a skin.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return std::nullopt;
    if (planes != 1 || bitCount != 32 || compression != 0) return std::nullopt;
    // Colour entries may follow the header even at 32 bits per pixel; they are stepped over, 4
    // bytes each. With 2 of them the pixels start at 40 + 8 = 48.
    const std::size_t first = kHeader + std::size_t(coloursUsed) * 4;
    const std::size_t pixelBytes = std::size_t(width) * std::size_t(height) * 4;
    if (coloursUsed > 256 || bytes.size() < first + pixelBytes) return std::nullopt;

    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        // Row 0 of a picture 10 high is stored row 9. Four-byte pixels leave no padding between
        // rows. The mask below clears the unused top byte, leaving 0x00RRGGBB.
        const std::size_t row = first + std::size_t(height - 1 - y) * std::size_t(width) * 4;
        for (int x = 0; x < width; ++x) picture.at(x, y) = read32(bytes, row + std::size_t(x) * 4) & 0x00FFFFFFu;
    }
    return picture;
}

}  // namespace kestrune::platform
