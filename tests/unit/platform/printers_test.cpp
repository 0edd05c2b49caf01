// What a failed comparison of the platform's value types prints (tests/support/printers.h).
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/media.h"
#include "platform/sim/sim_platform.h"
#include "platform/types.h"

namespace kestrune::platform {
namespace {

// Feeds the platform's value types to PrintToString and compares the text exactly, so a change of
// wording, spacing or field order fails here. Plain values go through a table, enumerators and
// bitmaps through direct checks, and the last check takes a real failed comparison to show that
// the same text reaches its message.
TEST(PlatformPrinters, GeometryFontsAndFilesByTheirFields) {
    // A rectangle's edges are computed from its size: {10, 20, 30, 5} gives right 10 + 30 = 40 and
    // bottom 20 + 5 = 25.
    const struct {
        std::string printed;
        const char* expected;
    } cases[] = {
        {::testing::PrintToString(Point{-3, 40}), "(-3, 40)"},
        {::testing::PrintToString(Size{244, 324}), "244x324"},
        {::testing::PrintToString(Rect{10, 20, 30, 5}), "{10, 20, 30x5; right 40, bottom 25}"},
        {::testing::PrintToString(std::vector<Rect>{{0, 0, 1, 1}}), "{ {0, 0, 1x1; right 1, bottom 1} }"},
        {::testing::PrintToString(FontParams{}), "\"MS Sans Serif\" 8 pt charset 1"},
        {::testing::PrintToString(FontParams{"Arial", 10, true, false, true, false, 204}), "\"Arial\" 10 pt bold underline charset 204"},
        {::testing::PrintToString(FileAttributes{}), "{plain file}"},
        {::testing::PrintToString(FileAttributes{true, true, false, false, true}), "{directory hidden link}"},
        {::testing::PrintToString(std::optional<FileIdentity>(FileIdentity{7, 12345})), "(volume 7 file 12345)"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.printed, c.expected);
}

TEST(PlatformPrinters, EnumeratorsByName) {
    EXPECT_EQ(::testing::PrintToString(MediaMode::Playing), "Playing");
    EXPECT_EQ(::testing::PrintToString(MediaMode::Unknown), "Unknown");
    // 42 matches no enumerator, so the bare number in brackets is printed.
    EXPECT_EQ(::testing::PrintToString(static_cast<MediaMode>(42)), "(42)");
    EXPECT_EQ(::testing::PrintToString(WriteResult::CannotOpen), "CannotOpen");
    EXPECT_EQ(::testing::PrintToString(sim::WindowKind::ListBox), "ListBox");
}

TEST(PlatformPrinters, ABitmapShowsItsSizeAndCommonestColours) {
    // Eight pixels start in the fill colour and three are overwritten, which leaves counts of 5, 2
    // and 1, printed in falling order.
    Bitmap picture(4, 2, 0xA6CAF0);
    picture.at(0, 0) = 0x000000;
    picture.at(1, 0) = 0x000000;
    picture.at(3, 1) = 0xFFFFFF;
    EXPECT_EQ(::testing::PrintToString(picture), "4x2 bitmap: 0xa6caf0 x5, 0x000000 x2, 0xffffff x1");
    // Six colours occur once each: four are listed and the other two only counted.
    Bitmap many(3, 2);
    for (int i = 0; i < 6; ++i) many.pixels[std::size_t(i)] = std::uint32_t(i);
    EXPECT_EQ(::testing::PrintToString(many), "3x2 bitmap: 0x000000 x1, 0x000001 x1, 0x000002 x1, 0x000003 x1 and 2 other colours");
    EXPECT_EQ(::testing::PrintToString(Bitmap()), "0x0 bitmap");
    // Two pictures that differ in one pixel say so in the failure.
    Bitmap other = picture;
    // This colour is in the second picture alone, so finding it in the message proves that picture
    // was printed.
    other.at(2, 1) = 0x0000FF;
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(picture, other), "0x0000ff x1");
}

}  // namespace
}  // namespace kestrune::platform
