/*
 * Checks the embedded icon at two levels: the group directory, and the two images it points to.
 * The directory test follows each entry's id to its image and compares the recorded size with the
 * real one. The image test checks the header and total length, then has readIcon unpack colours
 * and mask into top-down pixels, and judges the shape and greyness from those.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <vector>

#include "resources/embedded.h"
#include "skin_bytes.h"

namespace kestrune::resources {
namespace {

using testing::bytesOf;
using testing::u16;
using testing::u32;

// Rounds up to a multiple of 4, as DIB rows are stored: 2 becomes 4, and 48 stays 48.
std::size_t padded(std::size_t n) { return (n + 3) / 4 * 4; }

TEST(SkinIcon, GroupListsA16AndA32Image24BitsEach) {
    const auto group = bytesOf(ResourceType::IconGroup, "RADU");
    // A header of 6 bytes and two entries of 14 make 34.
    ASSERT_EQ(group.size(), 6u + 2 * 14);
    EXPECT_EQ(u16(group, 0), 0u);
    EXPECT_EQ(u16(group, 2), 1u) << "an icon, not a cursor";
    EXPECT_EQ(u16(group, 4), 2u);
    const int sizes[] = {16, 32};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(sizes[i]);
        // The entries start at bytes 6 and 20.
        const std::size_t e = 6 + std::size_t(i) * 14;
        EXPECT_EQ(group[e], sizes[i]);
        EXPECT_EQ(group[e + 1], sizes[i]);
        EXPECT_EQ(u16(group, e + 4), 1u) << "planes";
        EXPECT_EQ(u16(group, e + 6), 24u) << "bits per pixel";
        const std::uint16_t id = u16(group, e + 12);
        EXPECT_EQ(id, i + 1);
        const auto image = bytesOf(ResourceType::Icon, std::to_string(id));
        EXPECT_EQ(u32(group, e + 8), image.size()) << "the directory gives each image's size";
    }
}

// Colour rows then mask rows, both bottom-up; a mask bit of 1 is transparent.
struct IconImage {
    // Both vectors run row by row from the top, so pixel (x, y) is at y * size + x.
    int size = 0;
    std::vector<bool> opaque;
    std::vector<std::array<int, 3>> rgb;
};

// Does no bounds checks, so the caller must first check the length. For n = 16 the colour rows
// take 48 bytes and the mask rows 4, so the mask starts at 40 + 768 = 808 and the image ends at
// 872.
IconImage readIcon(std::span<const unsigned char> b, int n) {
    IconImage icon{n, {}, {}};
    const std::size_t colourRow = padded(std::size_t(n) * 3);
    const std::size_t maskRow = padded((std::size_t(n) + 7) / 8);
    const std::size_t maskStart = 40 + colourRow * std::size_t(n);
    for (int y = 0; y < n; ++y) {
        // The top row is stored last: with n = 16, y = 0 reads stored row 15.
        const std::size_t fromBottom = std::size_t(n - 1 - y);
        for (int x = 0; x < n; ++x) {
            const std::size_t c = 40 + fromBottom * colourRow + std::size_t(x) * 3;
            // The file holds blue, green, red; the order is turned round here.
            icon.rgb.push_back({b[c + 2], b[c + 1], b[c]});
            const unsigned char bits = b[maskStart + fromBottom * maskRow + std::size_t(x / 8)];
            // The highest bit is the leftmost pixel: x = 10 is in the second byte of the row,
            // under mask 0x20.
            icon.opaque.push_back((bits & (0x80 >> (x % 8))) == 0);
        }
    }
    return icon;
}

TEST(SkinIcon, EachImageIsAGreyChipInsideATransparentMargin) {
    for (auto [id, n] : {std::pair{"1", 16}, {"2", 32}}) {
        SCOPED_TRACE(n);
        const auto b = bytesOf(ResourceType::Icon, id);
        ASSERT_GE(b.size(), 40u);
        EXPECT_EQ(u32(b, 0), 40u);
        EXPECT_EQ(std::int32_t(u32(b, 4)), n);
        EXPECT_EQ(std::int32_t(u32(b, 8)), 2 * n) << "colour and mask stacked";
        EXPECT_EQ(u16(b, 12), 1u);
        EXPECT_EQ(u16(b, 14), 24u);
        EXPECT_EQ(u32(b, 16), 0u);
        // Must stop the test on a mismatch, because readIcon below indexes up to this length.
        ASSERT_EQ(b.size(), 40 + (padded(std::size_t(n) * 3) + padded((std::size_t(n) + 7) / 8)) * std::size_t(n));

        const IconImage icon = readIcon(b, n);
        const auto opaqueCount = std::count(icon.opaque.begin(), icon.opaque.end(), true);
        // Between a quarter and three quarters: over 64 and under 192 pixels for the small image,
        // over 256 and under 768 for the large one.
        EXPECT_GT(opaqueCount, n * n / 4) << "the chip fills a good part of the icon";
        EXPECT_LT(opaqueCount, n * n * 3 / 4) << "and leaves its outline against the ground";
        EXPECT_FALSE(icon.opaque[0]) << "top-left corner";
        EXPECT_FALSE(icon.opaque[std::size_t(n * n - 1)]) << "bottom-right corner";
        for (std::size_t k = 0; k < icon.opaque.size(); ++k) {
            const auto [r, g, bl] = icon.rgb[k];
            if (!icon.opaque[k]) {
                // Windows combines the colour with the screen by XOR where the mask is 1, so
                // anything but black would change the background there.
                EXPECT_EQ(r + g + bl, 0) << "transparent pixels are black, pixel " << k;
                continue;
            }
            // Grey allows a slight tint: (100, 110, 120) has a spread of 20 and passes, while a
            // spread of 25 fails.
            EXPECT_LE(std::max({r, g, bl}) - std::min({r, g, bl}), 24) << "grey, pixel " << k;
        }
    }
}

}  // namespace
}  // namespace kestrune::resources
