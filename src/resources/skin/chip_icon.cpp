// The program icon: a grey integrated-circuit package with its legs, seen from the front and a
// little above, in true perspective. The chip is modelled in 3D (x along its length, y up, z
// towards the viewer), projected, and drawn back to front as flat-shaded quads.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "resources/skin/pictures.h"
#include "resources/skin/shapes.h"

namespace kestrune::skin {
namespace {

struct Vec3 {
    double x, y, z;
};

constexpr double kLength = 10.0;   // body along x
constexpr double kDepth = 6.4;     // body along z
constexpr double kHeight = 2.3;    // body along y, standing on legs
constexpr double kLift = 1.0;      // gap under the body, where the legs bend down

class Camera {
public:
    Camera(double yaw, double pitch, double distance) : yaw_(yaw), pitch_(pitch), distance_(distance) {}

    Vec2 project(Vec3 p) const {
        const double cy = std::cos(yaw_), sy = std::sin(yaw_);
        const double x1 = p.x * cy + p.z * sy;
        const double z1 = -p.x * sy + p.z * cy;
        const double cp = std::cos(pitch_), sp = std::sin(pitch_);
        const double y2 = p.y * cp - z1 * sp;
        const double z2 = p.y * sp + z1 * cp;
        const double f = distance_ / (distance_ - z2);
        return {x1 * f, -y2 * f};
    }

private:
    double yaw_, pitch_, distance_;
};

struct Face {
    std::array<Vec3, 4> corners;
    Colour colour;
};

// The chip's faces, back to front, so painting in order hides what lies behind.
std::vector<Face> chipFaces(int legsPerSide) {
    std::vector<Face> faces;
    const Colour legTop{212, 215, 222};
    const Colour legFront{164, 168, 176};
    const Colour legBack{150, 154, 162};
    const double pitch = kLength / legsPerSide;
    const double legWidth = pitch * 0.48;
    const double reach = 2.0;
    const double bodyBottom = kLift;
    const double legY = kLift + 1.2;

    auto legs = [&](double zSide, double outward, Colour downColour) {
        for (int i = 0; i < legsPerSide; ++i) {
            const double x0 = -kLength / 2 + pitch * (i + 0.5) - legWidth / 2;
            const double x1 = x0 + legWidth;
            const double zOut = zSide + outward * reach;
            // The flat shoulder leaving the body and the leg bent down to the board; on the far
            // side the bent part lies behind the shoulder, on the near side in front of it.
            const Face shoulder{{Vec3{x0, legY, zSide}, {x1, legY, zSide}, {x1, legY, zOut}, {x0, legY, zOut}}, legTop};
            const Face bent{{Vec3{x0, legY, zOut}, {x1, legY, zOut}, {x1, 0, zOut + outward * 0.25},
                             {x0, 0, zOut + outward * 0.25}},
                            downColour};
            if (outward < 0) {
                faces.push_back(bent);
                faces.push_back(shoulder);
            } else {
                faces.push_back(shoulder);
                faces.push_back(bent);
            }
        }
    };

    const double l = kLength / 2, d = kDepth / 2, top = bodyBottom + kHeight;
    legs(-d, -1.0, legBack);
    // Body: the right-hand end, the front and the top are the sides that face the viewer.
    faces.push_back({{Vec3{l, bodyBottom, d}, {l, bodyBottom, -d}, {l, top, -d}, {l, top, d}}, Colour{62, 64, 70}});
    faces.push_back({{Vec3{-l, bodyBottom, d}, {l, bodyBottom, d}, {l, top, d}, {-l, top, d}}, Colour{80, 82, 89}});
    faces.push_back({{Vec3{-l, top, d}, {l, top, d}, {l, top, -d}, {-l, top, -d}}, Colour{112, 115, 122}});
    legs(d, 1.0, legFront);
    return faces;
}

}  // namespace

MaskedImage drawChipIcon(int size) {
    const int legsPerSide = size >= 32 ? 5 : 3;
    const Camera camera(-0.36, 0.85, 30.0);
    const std::vector<Face> faces = chipFaces(legsPerSide);

    // Fit the projection into the icon with a pixel of margin.
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const Face& f : faces) {
        for (Vec3 c : f.corners) {
            const Vec2 p = camera.project(c);
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    const double margin = size >= 32 ? 1.0 : 0.5;
    const double scale = (size - 2 * margin) / std::max(maxX - minX, maxY - minY);
    const double offX = (size - (maxX - minX) * scale) / 2 - minX * scale;
    const double offY = (size - (maxY - minY) * scale) / 2 - minY * scale;
    auto toIcon = [&](Vec3 p) {
        const Vec2 q = camera.project(p);
        return Vec2{q.x * scale + offX, q.y * scale + offY};
    };

    Canvas canvas(size, size);
    for (const Face& f : faces) {
        std::vector<Vec2> quad;
        for (Vec3 c : f.corners) quad.push_back(toIcon(c));
        canvas.paint(polygon(quad), f.colour);
    }

    // The top face: a soft sheen towards the back edge, and the pin-one dimple near a corner.
    const double top = kLift + kHeight;
    const double l = kLength / 2, d = kDepth / 2;
    std::vector<Vec2> topQuad = {toIcon({-l, top, d}), toIcon({l, top, d}), toIcon({l, top, -d}), toIcon({-l, top, -d})};
    const Vec2 back = toIcon({0, top, -d});
    const Vec2 front = toIcon({0, top, d});
    canvas.paint(polygon(topQuad), linear(back, front, Colour{150, 153, 160}, Colour{104, 107, 114}));
    std::vector<Vec2> dimple;
    for (int i = 0; i < 24; ++i) {
        const double a = i * 2 * 3.14159265358979 / 24;
        dimple.push_back(toIcon({-l + 1.6 + 0.8 * std::cos(a), top, d - 1.5 + 0.8 * std::sin(a)}));
    }
    canvas.paint(polygon(dimple), Colour{70, 72, 78});
    // A bright edge where the top meets the front catches the light.
    const Vec2 e0 = toIcon({-l, top, d});
    const Vec2 e1 = toIcon({l, top, d});
    canvas.paint(stroke({e0, e1}, size >= 32 ? 0.9 : 0.6), Colour{188, 191, 198}, 0.8);

    MaskedImage image;
    image.size = size;
    for (const CoveredPixel& p : canvas.reduce()) {
        const bool opaque = p.alpha >= 0.5;
        image.opaque.push_back(opaque);
        image.colours.push_back(opaque ? pixelWord(p.colour) : 0);
    }
    return image;
}

}  // namespace kestrune::skin
