/*
 * Draws through the GDI canvas into a bitmap in memory and reads the pixels back, so no window or
 * visible screen is involved. A test first paints the surface white, then draws, then checks
 * pixels inside the shape and pixels just beyond it. The surface is declared before the canvas
 * that draws on its DC, and so outlives it.
 */
#include "backend_fixture.h"

#include "platform/win32/gdi_canvas.h"
#include "platform/win32/font_cache.h"

namespace kestrune::platform::testing {
namespace {

// A 32-bit top-down DIB section selected into a memory DC: the pixels GDI drew, read directly.
class Surface {
public:
    Surface(int w, int h) : width_(w) {
        BITMAPINFO info{};
        // The negative height puts row 0 at the top. With a positive one the rows would run from
        // the bottom up, and at() would read the wrong line.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~Surface() {
        // The first bitmap goes back into the DC before ours is deleted, as GDI does not delete a
        // bitmap that is still selected.
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    Rgb at(int x, int y) const {
        // GDI may hold drawing calls back in a batch, so they are finished before the memory is
        // read.
        GdiFlush();
        // Rows of 32-bit pixels have no padding, so the width alone is the step from row to row.
        // The mask drops the unused top byte.
        return rgbOfPixel(bits_[y * width_ + x] & 0xFFFFFF);
    }

private:
    int width_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    std::uint32_t* bits_ = nullptr;
};

constexpr Rgb kRed = rgb(255, 0, 0), kGreen = rgb(0, 255, 0), kBlue = rgb(0, 0, 255), kWhite = rgb(255, 255, 255);

TEST(GdiCanvasTest, ShapesLandOnThePixelsTheInterfaceNames) {
    Surface surface(20, 10);
    win32::FontCache fonts;
    win32::GdiCanvas canvas(surface.dc(), {20, 10}, fonts);
    canvas.fillRect({0, 0, 20, 10}, kWhite);
    canvas.fillRect({2, 1, 3, 2}, kRed);
    canvas.line({0, 9}, {5, 9}, kBlue);                 // end point excluded
    canvas.bevel({10, 0, 6, 5}, kGreen, kBlue, 1);

    struct Case {
        int x, y;
        Rgb expected;
    };
    // The red rectangle starts at x = 2 and is 3 wide, so x = 4 is its last column and 5 is still
    // white. The bevel covers x 10 to 15 and y 0 to 4; its top right and bottom left corners take
    // the second colour.
    const Case cases[] = {
        {2, 1, kRed}, {4, 2, kRed}, {5, 1, kWhite}, {2, 3, kWhite},
        {0, 9, kBlue}, {4, 9, kBlue}, {5, 9, kWhite},
        {10, 0, kGreen}, {14, 0, kGreen}, {15, 0, kBlue}, {10, 3, kGreen}, {10, 4, kBlue},
        {15, 4, kBlue}, {12, 2, kWhite},
    };
    for (const Case& c : cases) EXPECT_EQ(surface.at(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(GdiCanvasTest, BitmapWordsAreRedGreenBlueFromTheTop) {
    Surface surface(4, 3);
    win32::FontCache fonts;
    win32::GdiCanvas canvas(surface.dc(), {4, 3}, fonts);
    canvas.fillRect({0, 0, 4, 3}, kWhite);
    Bitmap picture(2, 2);
    picture.at(0, 0) = 0xFF0000;   // 0x00RRGGBB
    picture.at(1, 0) = 0x00FF00;
    picture.at(0, 1) = 0x0000FF;
    // Three different channel values show up any swap of the order.
    picture.at(1, 1) = 0x123456;
    canvas.drawBitmap({1, 1}, picture);
    EXPECT_EQ(surface.at(1, 1), kRed);
    EXPECT_EQ(surface.at(2, 1), kGreen);
    EXPECT_EQ(surface.at(1, 2), kBlue);
    EXPECT_EQ(surface.at(2, 2), rgb(0x12, 0x34, 0x56));
    // The 2 by 2 picture at (1, 1) covers x and y from 1 to 2, so these two points must keep the
    // ground.
    EXPECT_EQ(surface.at(0, 0), kWhite);
    EXPECT_EQ(surface.at(3, 2), kWhite);
}

TEST(GdiCanvasTest, TextIsMeasuredAndDrawnInItsColourOnly) {
    Surface surface(60, 20);
    win32::FontCache fonts;
    win32::GdiCanvas canvas(surface.dc(), {60, 20}, fonts);
    const FontParams font;   // MS Sans Serif, 8 points
    canvas.fillRect({0, 0, 60, 20}, kWhite);
    const Size w = canvas.textExtent("W", font);
    const Size ww = canvas.textExtent("WW", font);
    EXPECT_GT(w.width, 0);
    EXPECT_GT(w.height, 8);
    EXPECT_EQ(ww.width, 2 * w.width);
    EXPECT_EQ(canvas.textExtent("", font).width, 0);

    canvas.text({2, 2}, "W", font, kBlue);
    int ink = 0, other = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            const Rgb c = surface.at(x, y);
            // A smoothed edge would mix blue with white and be counted in `other`.
            if (c == kBlue) ++ink;
            else if (c != kWhite) ++other;
            if (c != kWhite) {
                // Ink has to stay within the measured width: from x = 2 up to, but not including,
                // 2 + w.width.
                EXPECT_GE(x, 2);
                EXPECT_LT(x, 2 + w.width);
            }
        }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(other, 0) << "the background was painted, or the glyph smoothed";
}

}  // namespace
}  // namespace kestrune::platform::testing
