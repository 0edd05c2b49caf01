// The transport buttons: a blue glassy disc, dark at the rim and lighter towards the centre,
// with a black symbol. The lit look only changes the disc's centre, so the symbol and the
// rim stay put and the button seems to glow under the mouse rather than jump.
#include <cmath>

#include "resources/skin/pictures.h"
#include "resources/skin/shapes.h"

namespace kestrune::skin {
namespace {

constexpr double kCentre = 10.0;
constexpr double kOuterRadius = 9.4;
constexpr double kBodyRadius = 8.5;

Shape symbolShape(ButtonSymbol symbol) {
    switch (symbol) {
    case ButtonSymbol::Play:
        return polygon({{7.6, 5.6}, {14.4, 10.0}, {7.6, 14.4}});
    case ButtonSymbol::Next:
        return unite(polygon({{5.4, 6.2}, {10.2, 10.0}, {5.4, 13.8}}),
                     polygon({{10.0, 6.2}, {14.8, 10.0}, {10.0, 13.8}}));
    case ButtonSymbol::Previous:
        return unite(polygon({{14.6, 6.2}, {9.8, 10.0}, {14.6, 13.8}}),
                     polygon({{10.0, 6.2}, {5.2, 10.0}, {10.0, 13.8}}));
    case ButtonSymbol::Pause:
        return unite(roundedRect(6.5, 6.0, 9.0, 14.0, 0.4), roundedRect(11.0, 6.0, 13.5, 14.0, 0.4));
    case ButtonSymbol::Stop:
        return roundedRect(6.4, 6.4, 13.6, 13.6, 0.6);
    }
    return [](double, double) { return false; };
}

}  // namespace

Bitmap drawButton(ButtonSymbol symbol, bool lit) {
    Canvas canvas(20, 20);
    const Colour rim{18, 54, 120};
    const Colour edge{34, 92, 172};
    const Colour centre = lit ? Colour{196, 238, 255} : Colour{118, 178, 236};

    // A faint shadow below the disc lifts it off the panel without touching the corners.
    canvas.paint(circle(kCentre, kCentre + 0.5, kOuterRadius), Colour{40, 90, 110}, 0.35);
    canvas.paint(circle(kCentre, kCentre, kOuterRadius), rim);
    // The light falls from the upper left, so the brightest spot sits above the middle.
    canvas.paint(circle(kCentre, kCentre, kBodyRadius),
                 radial(kCentre - 0.8, kCentre - 1.2, kBodyRadius + 1.0, centre, edge));
    if (lit) {
        canvas.paint(circle(kCentre - 0.8, kCentre - 1.2, 4.2),
                     radial(kCentre - 0.8, kCentre - 1.2, 4.2, Colour{235, 250, 255}, centre), 0.6);
    }
    // Glass gloss over the upper half.
    canvas.paint(intersect(ellipse(kCentre, kCentre - 4.0, 6.2, 3.8), circle(kCentre, kCentre, kBodyRadius)),
                 linear({0, 2.0}, {0, 8.0}, Colour{255, 255, 255}, centre), lit ? 0.55 : 0.45);
    canvas.paint(symbolShape(symbol), Colour{0, 0, 0});
    return toBitmap(canvas, kTransportPanel);
}

}  // namespace kestrune::skin
