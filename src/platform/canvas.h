// Drawing surface handed to a window's paint callback. Coordinates are client pixels of the
// window being painted; everything is clipped to the window. Texts are the system's own texts
// (Windows-1251 bytes).
#ifndef KESTRUNE_PLATFORM_CANVAS_H
#define KESTRUNE_PLATFORM_CANVAS_H

#include <string_view>

#include "platform/types.h"

namespace kestrune::platform {

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual Size size() const = 0;

    virtual void fillRect(Rect r, Rgb colour) = 0;
    // One-pixel line from `from` to `to`, the end point excluded (as GDI's LineTo).
    virtual void line(Point from, Point to, Rgb colour) = 0;
    // A bevel `width` pixels wide just inside `r`: `topLeft` on the top and left edges,
    // `bottomRight` on the bottom and right edges.
    virtual void bevel(Rect r, Rgb topLeft, Rgb bottomRight, int width) = 0;

    // Text on one line with its top-left corner at `at`; background left untouched.
    virtual void text(Point at, std::string_view text1251, const FontParams& font, Rgb colour) = 0;
    virtual Size textExtent(std::string_view text1251, const FontParams& font) = 0;

    // Copies the whole bitmap, opaque and unscaled, with its top-left corner at `at`.
    virtual void drawBitmap(Point at, const Bitmap& bitmap) = 0;
};

}  // namespace kestrune::platform

#endif
