/*
 * Checks the nineteen embedded skin bitmaps, first as raw bytes and then as pictures. The layout
 * test walks the table from allSizes and reads the header fields of each resource directly, then
 * confirms that the decoder agrees on the size. The other tests compare resources byte for byte or
 * look at decoded pixels: button states, symbols, and the ground colours that must match the
 * panels behind them. The tests share only constants and small helpers, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/types.h"
#include "resources/embedded.h"
#include "skin_bytes.h"

namespace kestrune::resources {
namespace {

using testing::bytesOf;
using testing::pictureOf;
using testing::u16;
using testing::u32;

struct Size {
    int index;
    int width;
    int height;
};

// BITMAP0 to BITMAP3 have sizes of their own; 4 to 18 are the fifteen button pictures, five
// buttons with three states each.
std::vector<Size> allSizes() {
    std::vector<Size> sizes = {{0, 80, 35}, {1, 5, 10}, {2, 5, 10}, {3, 20, 10}};
    for (int i = 4; i <= 18; ++i) sizes.push_back({i, 20, 20});
    return sizes;
}

std::string bitmapName(int i) { return "BITMAP" + std::to_string(i); }

// The grounds are converted to the same 32-bit form as decoded pixels, so they can be compared
// with them directly.
constexpr std::uint32_t kTransportGround = platform::pixelOf(platform::rgb(124, 193, 205));
constexpr std::uint32_t kDisplayGround = platform::pixelOf(platform::rgb(139, 185, 235));
constexpr std::uint32_t kVolumeGround = platform::pixelOf(platform::rgb(145, 203, 208));

TEST(SkinBitmaps, EveryBitmapIsAnUncompressedBottomUp32BitDibOfItsSize) {
    for (const Size& s : allSizes()) {
        SCOPED_TRACE(bitmapName(s.index));
        const auto b = bytesOf(ResourceType::Bitmap, bitmapName(s.index));
        // Stops here when the header is incomplete, since the reads below need its 40 bytes.
        ASSERT_GE(b.size(), 40u);
        EXPECT_EQ(u32(b, 0), 40u) << "header size";
        EXPECT_EQ(std::int32_t(u32(b, 4)), s.width);
        // Read as signed because a DIB marks top-down rows with a negative height.
        EXPECT_EQ(std::int32_t(u32(b, 8)), s.height) << "a positive height: rows bottom-up";
        EXPECT_EQ(u16(b, 12), 1u) << "planes";
        EXPECT_EQ(u16(b, 14), 32u) << "bits per pixel";
        EXPECT_EQ(u32(b, 16), 0u) << "uncompressed";
        EXPECT_EQ(u32(b, 32), 0u) << "no colour table";
        // Pixels of 4 bytes need no row padding, so the size is exact: a 20 by 20 button has 40 +
        // 1600 = 1640 bytes.
        ASSERT_EQ(b.size(), 40u + std::size_t(s.width * s.height * 4));
        // Visits offsets 43, 47 and so on, the byte of each pixel that carries no colour in this
        // format.
        for (std::size_t k = 40 + 3; k < b.size(); k += 4) {
            ASSERT_EQ(b[k], 0) << "fourth byte of pixel " << (k - 40) / 4;
        }
        const auto picture = platform::decodeDib(b);
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->width, s.width);
        EXPECT_EQ(picture->height, s.height);
    }
}

TEST(SkinBitmaps, BothVolumeBarEndsShowTheSamePicture) {
    const auto right = bytesOf(ResourceType::Bitmap, "BITMAP1");
    const auto left = bytesOf(ResourceType::Bitmap, "BITMAP2");
    // With both end iterators given, a difference in length also counts as unequal.
    EXPECT_TRUE(std::equal(right.begin(), right.end(), left.begin(), left.end()));
}

// Adds up red, green and blue over the whole picture. The sums can be compared only between
// pictures of equal size, as the buttons are.
double brightness(const platform::Bitmap& b) {
    double sum = 0;
    for (std::uint32_t p : b.pixels) sum += double((p >> 16) & 0xFF) + double((p >> 8) & 0xFF) + double(p & 0xFF);
    return sum;
}

TEST(SkinBitmaps, EachButtonIsPressedAsItIsAtRestAndLightsUpUnderTheMouse) {
    // Each number is the picture at rest; the next is the one under the mouse and the one after
    // that is pressed, so 4 goes with 5 and 6.
    for (int normal : {4, 7, 10, 13, 16}) {
        SCOPED_TRACE(bitmapName(normal));
        const auto atRest = bytesOf(ResourceType::Bitmap, bitmapName(normal));
        const auto hover = bytesOf(ResourceType::Bitmap, bitmapName(normal + 1));
        const auto pressed = bytesOf(ResourceType::Bitmap, bitmapName(normal + 2));
        EXPECT_TRUE(std::equal(atRest.begin(), atRest.end(), pressed.begin(), pressed.end()));
        EXPECT_FALSE(std::equal(atRest.begin(), atRest.end(), hover.begin(), hover.end()));
        // The lit picture must be more than 3 percent brighter: a sum of 400000 at rest asks for
        // more than 412000.
        EXPECT_GT(brightness(pictureOf(bitmapName(normal + 1))), brightness(pictureOf(bitmapName(normal))) * 1.03);
    }
}

TEST(SkinBitmaps, TheFiveButtonsCarryDifferentSymbols) {
    const std::vector<int> normals = {4, 7, 10, 13, 16};
    for (std::size_t i = 0; i < normals.size(); ++i) {
        // Starting at i + 1 compares each of the ten pairs once and no picture with itself.
        for (std::size_t j = i + 1; j < normals.size(); ++j) {
            EXPECT_NE(pictureOf(bitmapName(normals[i])), pictureOf(bitmapName(normals[j])))
                << bitmapName(normals[i]) << " and " << bitmapName(normals[j]);
        }
    }
}

TEST(SkinBitmaps, ButtonGroundOutsideTheDiscIsThePanelColour) {
    for (int i = 4; i <= 18; ++i) {
        SCOPED_TRACE(bitmapName(i));
        const platform::Bitmap b = pictureOf(bitmapName(i));
        ASSERT_EQ(b.width, 20);
        int groundPixels = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                // The pixel's nearest point to the centre (10, 10) is more than 10 away.
                const double nx = std::clamp(10.0, double(x), double(x + 1)) - 10.0;
                const double ny = std::clamp(10.0, double(y), double(y + 1)) - 10.0;
                // Pixels the disc can touch are left out, as its edge may blend with the ground.
                // Pixel (0, 0) is nearest at (1, 1), about 12.7 from the centre, and is checked;
                // (2, 2) is nearest at (3, 3), about 9.9 away, and is skipped.
                if (std::hypot(nx, ny) <= 10.0) continue;
                ++groundPixels;
                EXPECT_EQ(b.at(x, y), kTransportGround) << "at " << x << "," << y;
            }
        }
        // Guards against a loop that skipped every pixel and so proved nothing.
        EXPECT_GT(groundPixels, 0);
        EXPECT_NE(b.at(10, 10), kTransportGround) << "the disc covers the middle";
    }
}

TEST(SkinBitmaps, LogoFrameIsTheDisplayPanelColour) {
    const platform::Bitmap b = pictureOf("BITMAP0");
    ASSERT_EQ(b.width, 80);
    ASSERT_EQ(b.height, 35);
    for (int x = 0; x < b.width; ++x) {
        EXPECT_EQ(b.at(x, 0), kDisplayGround) << "top, " << x;
        EXPECT_EQ(b.at(x, b.height - 1), kDisplayGround) << "bottom, " << x;
    }
    for (int y = 0; y < b.height; ++y) {
        EXPECT_EQ(b.at(0, y), kDisplayGround) << "left, " << y;
        EXPECT_EQ(b.at(b.width - 1, y), kDisplayGround) << "right, " << y;
    }
    int dark = 0;
    // Counts pixels with little red and a fair amount of blue; each true comparison adds 1. More
    // than 80 of the 2800 pixels must qualify.
    for (std::uint32_t p : b.pixels) dark += ((p >> 16) & 0xFF) < 60 && (p & 0xFF) > 80;
    EXPECT_GT(dark, 80) << "dark-blue lettering";
}

TEST(SkinBitmaps, VolumeBarPiecesStandOnThePaleTealGround) {
    // BITMAP2 is not repeated here because an earlier test holds it equal to BITMAP1.
    for (const char* name : {"BITMAP1", "BITMAP3"}) {
        SCOPED_TRACE(name);
        const platform::Bitmap b = pictureOf(name);
        ASSERT_FALSE(b.empty());
        for (auto [x, y] : {std::pair{0, 0}, {b.width - 1, 0}, {0, b.height - 1}, {b.width - 1, b.height - 1}}) {
            EXPECT_EQ(b.at(x, y), kVolumeGround) << "corner " << x << "," << y;
        }
        // The middle must differ from the ground, or a plain filled rectangle would pass the
        // corner checks.
        EXPECT_NE(b.at(b.width / 2, b.height / 2), kVolumeGround);
    }
}

}  // namespace
}  // namespace kestrune::resources
