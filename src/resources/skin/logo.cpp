// The logo: a brushed-metal three-bladed emblem, swept like a rotor, behind the product name
// and its version in dark blue. The lettering carries a pale halo so it reads over the metal.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "resources/skin/pictures.h"
#include "resources/skin/shapes.h"
#include "resources/skin/stroke_font.h"

namespace kestrune::skin {
namespace {

constexpr double kCx = 40.0;
constexpr double kCy = 17.5;
constexpr double kHub = 3.4;
constexpr double kReach = 12.8;   // spine length from the centre to the tip's centre
constexpr double kSweep = 1.05;   // radians the spine turns from hub to tip
constexpr int kSpineSteps = 48;

// A blade is the sweep of a disc along a curved spine: thin at the hub, fullest two thirds
// out, rounded at the tip. The nearest spine disc tells where in the blade a point lies.
struct BladeHit {
    double depth = -1e9;  // how far inside the blade's edge, in pixels (negative: outside)
    double lateral = 0;   // -1 at one edge through 0 on the spine to 1 at the other
    double t = 0;         // 0 at the hub, 1 at the tip
};

double discRadius(double t) { return 0.9 + 4.1 * std::pow(std::sin(std::numbers::pi * (0.12 + 0.7 * t)), 1.4); }

Vec2 spinePoint(int blade, double t) {
    const double a = -std::numbers::pi / 2 + blade * 2 * std::numbers::pi / 3 + kSweep * t;
    const double r = kReach * t;
    return {kCx + r * std::cos(a), kCy + r * std::sin(a)};
}

BladeHit bladeAt(double x, double y) {
    BladeHit best;
    for (int b = 0; b < 3; ++b) {
        for (int i = 0; i <= kSpineSteps; ++i) {
            const double t = double(i) / kSpineSteps;
            const Vec2 c = spinePoint(b, t);
            const double w = discRadius(t);
            const double dx = x - c.x, dy = y - c.y;
            const double depth = w - std::sqrt(dx * dx + dy * dy);
            if (depth > best.depth) {
                const Vec2 ahead = spinePoint(b, std::min(1.0, t + 0.02));
                const Vec2 behind = spinePoint(b, std::max(0.0, t - 0.02));
                const double tx = ahead.x - behind.x, ty = ahead.y - behind.y;
                const double len = std::max(1e-9, std::sqrt(tx * tx + ty * ty));
                best.depth = depth;
                best.lateral = std::clamp((tx * dy - ty * dx) / len / w, -1.0, 1.0);
                best.t = t;
            }
        }
    }
    return best;
}

Shape blade(double grow) {
    return [grow](double x, double y) { return bladeAt(x, y).depth >= -grow; };
}

// Brushed metal, lit from the upper left: each blade is bevelled along its spine, so one
// flank catches the light and the other falls into shade; fine concentric brushing on top.
Colour metalAt(double x, double y) {
    const BladeHit h = bladeAt(x, y);
    const double light = std::clamp(0.5 - ((x - kCx) * 0.6 + (y - kCy) * 0.8) / 26.0, 0.0, 1.0);
    const double bevel = h.lateral < 0 ? 0.30 * (1 + h.lateral) : -0.34 * h.lateral;
    const double r = std::hypot(x - kCx, y - kCy);
    const double brush = 0.04 * std::sin(r * 3.3);
    const double v = std::clamp(0.16 + 0.46 * light + bevel + brush, 0.0, 1.0);
    return mix(Colour{64, 70, 82}, Colour{236, 239, 244}, v);
}

}  // namespace

Bitmap drawLogo() {
    Canvas canvas(80, 35);

    // Emblem.
    canvas.paint(blade(0.8), Colour{52, 58, 74});
    canvas.paint(blade(0.0), metalAt);
    canvas.paint(circle(kCx, kCy, kHub + 0.8), Colour{52, 58, 74});
    canvas.paint(circle(kCx, kCy, kHub),
                 radial(kCx - 1.2, kCy - 1.2, kHub + 1.0, Colour{250, 251, 253}, Colour{120, 126, 140}));

    // Lettering: the name on top, the version below, each centred.
    const TextStyle name{1.25, 1.45, 1.55, 1.7};
    const TextStyle version{0.95, 0.95, 1.25, 1.5};
    const char* nameText = "KESTRUNE";
    const char* versionText = "v 0.4.6";
    const Vec2 nameAt{kCx - textWidth(nameText, name) / 2, 3.6};
    const Vec2 versionAt{kCx - textWidth(versionText, version) / 2, 25.2};
    const Colour halo{236, 244, 255};
    const Colour ink{16, 36, 112};
    TextStyle nameHalo = name;
    nameHalo.strokeWidth += 1.7;
    TextStyle versionHalo = version;
    versionHalo.strokeWidth += 1.6;
    canvas.paint(textShape(nameText, nameAt, nameHalo), halo, 0.55);
    canvas.paint(textShape(versionText, versionAt, versionHalo), halo, 0.55);
    canvas.paint(textShape(nameText, nameAt, name), ink);
    canvas.paint(textShape(versionText, versionAt, version), ink);
    return toBitmap(canvas, kDisplayPanel);
}

}  // namespace kestrune::skin
