// A Canvas that draws into one of our bitmaps, clipped to a rectangle of it.
//
// Text follows the fixed metric model of sim_platform.h: a cell of charWidth x lineHeight per
// character, drawn as a filled box that leaves out the cell's last column and its top two and
// bottom two rows; blanks draw nothing.
//
// Bevel corners: the top-right and bottom-left pixels take the bottom-right colour, as a 3-D
// frame drawn with two polylines shows them.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_CANVAS_H
#define KESTRUNE_PLATFORM_SIM_SIM_CANVAS_H

#include "platform/canvas.h"

namespace kestrune::platform::sim {

class BitmapCanvas : public Canvas {
public:
    // `clip` in the bitmap's pixels; drawing outside it leaves the bitmap untouched.
    BitmapCanvas(Bitmap& target, Rect clip);
    explicit BitmapCanvas(Bitmap& target);

    Size size() const override { return {target_.width, target_.height}; }
    void fillRect(Rect r, Rgb colour) override;
    void line(Point from, Point to, Rgb colour) override;
    void bevel(Rect r, Rgb topLeft, Rgb bottomRight, int width) override;
    void text(Point at, std::string_view text1251, const FontParams& font, Rgb colour) override;
    Size textExtent(std::string_view text1251, const FontParams& font) override;
    void drawBitmap(Point at, const Bitmap& bitmap) override;

private:
    void plot(int x, int y, std::uint32_t pixel);
    Bitmap& target_;
    Rect clip_;
};

// Text extent under the model, without a canvas.
Size modelTextExtent(std::string_view text1251, const FontParams& font);

}  // namespace kestrune::platform::sim

#endif
