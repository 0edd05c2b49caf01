// The volume bar's pieces: the two end caps (one picture serves both ends) and the thumb.
// Both are lit from above like short cylinders lying in the bar.
#include <algorithm>

#include "resources/skin/pictures.h"
#include "resources/skin/shapes.h"

namespace kestrune::skin {

Bitmap drawVolumeCap() {
    Canvas canvas(5, 10);
    canvas.paint(roundedRect(0.55, 0.5, 4.45, 9.5, 1.95), Colour{22, 58, 132});
    // Upright, so the cylinder shading runs across: bright just left of the middle.
    canvas.paint(roundedRect(1.25, 1.2, 3.75, 8.8, 1.25),
                 [](double x, double) {
                     const double d = (x - 2.2) / 1.6;
                     return mix(Colour{150, 205, 250}, Colour{40, 100, 190}, std::min(1.0, d * d));
                 });
    canvas.paint(roundedRect(1.6, 1.6, 2.4, 4.6, 0.4), Colour{235, 248, 255}, 0.55);
    return toBitmap(canvas, kVolumeGround);
}

Bitmap drawVolumeThumb() {
    Canvas canvas(20, 10);
    canvas.paint(roundedRect(0.5, 0.6, 19.5, 9.4, 4.1), Colour{66, 78, 18});
    canvas.paint(roundedRect(1.3, 1.4, 18.7, 8.6, 3.3),
                 [](double, double y) {
                     const double d = (y - 3.8) / 4.0;
                     return mix(Colour{206, 214, 112}, Colour{104, 120, 30}, std::min(1.0, d * d));
                 });
    canvas.paint(roundedRect(3.0, 2.0, 17.0, 3.6, 0.8), Colour{250, 252, 220}, 0.35);
    // The bar across the middle marks where the thumb points.
    canvas.paint(roundedRect(8.7, 1.0, 11.3, 9.0, 0.5), Colour{18, 34, 110});
    return toBitmap(canvas, kVolumeGround);
}

}  // namespace kestrune::skin
