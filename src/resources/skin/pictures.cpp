/*
 * Flattens a supersampled canvas over one ground colour into a same-sized bitmap.
 */
#include "resources/skin/pictures.h"

namespace kestrune::skin {

Bitmap toBitmap(const Canvas& canvas, Colour ground) {
    Bitmap out(canvas.width(), canvas.height());
    out.pixels = canvas.flatten(ground);
    return out;
}

}  // namespace kestrune::skin
