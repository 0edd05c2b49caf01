/*
 * Draws into a Bitmap in software, with a fixed metric model in place of real fonts. The
 * constructor cuts the clip to the bitmap, and drawing reaches pixels either through fillRect,
 * which intersects a whole rectangle with that clip, or through plot, which tests one point at a
 * time. Bevels and text are built from fillRect. Measuring and drawing both take their cell size
 * from charWidth and lineHeight, so a measured extent matches the cells drawn.
 */
#include "platform/sim/sim_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/sim/sim_platform.h"

namespace kestrune::platform::sim {
namespace {

// Base sizes hold at 8 points, which also serves for a zero or negative size. At 12 points the 6
// by 13 cell becomes 9 by 20, since 19.5 rounds up.
int scaled(int base, const FontParams& font) {
    int points = font.pointSize > 0 ? font.pointSize : 8;
    return std::max(1, int(std::lround(double(base) * points / 8.0)));
}

Rect intersect(Rect a, Rect b) {
    int l = std::max(a.left, b.left), t = std::max(a.top, b.top);
    int r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    return {l, t, std::max(0, r - l), std::max(0, btm - t)};
}

}  // namespace

int charWidth(const FontParams& font) { return scaled(6, font); }
int lineHeight(const FontParams& font) { return scaled(13, font); }

Size modelTextExtent(std::string_view text1251, const FontParams& font) {
    // GDI measures no characters as no line at all.
    if (text1251.empty()) return {0, 0};
    return {int(text1251.size()) * charWidth(font), lineHeight(font)};
}

BitmapCanvas::BitmapCanvas(Bitmap& target, Rect clip)
    : target_(target), clip_(intersect(clip, {0, 0, target.width, target.height})) {}

BitmapCanvas::BitmapCanvas(Bitmap& target) : BitmapCanvas(target, {0, 0, target.width, target.height}) {}

void BitmapCanvas::plot(int x, int y, std::uint32_t pixel) {
    if (clip_.contains({x, y})) target_.at(x, y) = pixel;
}

void BitmapCanvas::fillRect(Rect r, Rgb colour) {
    Rect area = intersect(r, clip_);
    const std::uint32_t px = pixelOf(colour);
    for (int y = area.top; y < area.bottom(); ++y)
        for (int x = area.left; x < area.right(); ++x) target_.at(x, y) = px;
}

// Bresenham stepping with dy held negative; `to` itself is left out, as GDI does. From (0,0) to
// (3,1) it plots (0,0), (1,0) and (2,1).
void BitmapCanvas::line(Point from, Point to, Rgb colour) {
    const std::uint32_t px = pixelOf(colour);
    int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    int err = dx + dy;
    Point p = from;
    while (!(p == to)) {
        plot(p.x, p.y, px);
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; p.x += sx; }
        if (e2 <= dx) { err += dx; p.y += sy; }
    }
}

void BitmapCanvas::bevel(Rect r, Rgb topLeft, Rgb bottomRight, int width) {
    for (int i = 0; i < width; ++i) {
        Rect ring{r.left + i, r.top + i, r.width - 2 * i, r.height - 2 * i};
        if (ring.width <= 0 || ring.height <= 0) break;
        fillRect({ring.left, ring.top, ring.width - 1, 1}, topLeft);
        fillRect({ring.left, ring.top, 1, ring.height - 1}, topLeft);
        fillRect({ring.right() - 1, ring.top, 1, ring.height}, bottomRight);
        fillRect({ring.left, ring.bottom() - 1, ring.width, 1}, bottomRight);
    }
}

void BitmapCanvas::text(Point at, std::string_view text1251, const FontParams& font, Rgb colour) {
    const int w = charWidth(font), h = lineHeight(font);
    for (std::size_t i = 0; i < text1251.size(); ++i) {
        const char c = text1251[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        // Blanks still take up a cell because x comes from the index. At 8 points the box is 5 by
        // 9; in a tiny font its size can come out zero or negative, which intersect turns into an
        // empty area.
        fillRect({at.x + int(i) * w, at.y + 2, w - 1, h - 4}, colour);
    }
}

Size BitmapCanvas::textExtent(std::string_view text1251, const FontParams& font) {
    return modelTextExtent(text1251, font);
}

void BitmapCanvas::drawBitmap(Point at, const Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) plot(at.x + x, at.y + y, bitmap.at(x, y));
}

}  // namespace kestrune::platform::sim
