/*
 * Builds closures that answer for one point at a time: a Shape says whether (x, y) lies inside, a
 * Shader gives the colour there. The closures hold their parameters by value, so they outlive the
 * call that built them. Combinators nest other closures, and strokes are tested through
 * distanceToSegment.
 */
#include "resources/skin/shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrune::skin {

Shape circle(double cx, double cy, double r) {
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Shape ellipse(double cx, double cy, double rx, double ry) {
    return [=](double x, double y) {
        const double u = (x - cx) / rx;
        const double v = (y - cy) / ry;
        return u * u + v * v <= 1.0;
    };
}

Shape roundedRect(double left, double top, double right, double bottom, double radius) {
    return [=](double x, double y) {
        if (x < left || x > right || y < top || y > bottom) return false;
        // The point is clamped into the rectangle inset by the radius and measured from there.
        // With bounds 0 to 10 and radius 2, (0.5, 0.5) clamps to (2, 2), and 4.5 exceeds 4, so the
        // corner is cut. The radius must not exceed half of either side, or clamp gets reversed
        // bounds.
        const double qx = std::clamp(x, left + radius, right - radius);
        const double qy = std::clamp(y, top + radius, bottom - radius);
        return (x - qx) * (x - qx) + (y - qy) * (y - qy) <= radius * radius;
    };
}

Shape rect(double left, double top, double right, double bottom) {
    // Half-open, so two rectangles that share an edge do not both cover the points on it.
    return [=](double x, double y) { return x >= left && x < right && y >= top && y < bottom; };
}

Shape polygon(std::vector<Vec2> v) {
    return [v = std::move(v)](double x, double y) {
        bool in = false;
        // j trails i and starts at the last vertex, which closes the outline.
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            // Horizontal edges fail this test, which keeps the divisor below non-zero.
            if ((v[i].y > y) != (v[j].y > y) &&
                x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
                in = !in;
            }
        }
        return in;
    };
}

double distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // Projection of p onto the line; a zero-length segment takes t = 0 and so measures to a.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = p.x - (a.x + t * dx);
    const double ey = p.y - (a.y + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

Shape stroke(std::vector<Vec2> points, double width) {
    return [pts = std::move(points), half = width / 2](double x, double y) {
        // The loop below needs two points, so a lone one serves as both ends and gives a disc.
        if (pts.size() == 1) return distanceToSegment({x, y}, pts[0], pts[0]) <= half;
        for (std::size_t i = 1; i < pts.size(); ++i) {
            if (distanceToSegment({x, y}, pts[i - 1], pts[i]) <= half) return true;
        }
        return false;
    };
}

Shape unite(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](double x, double y) { return a(x, y) || b(x, y); };
}

Shape subtract(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](double x, double y) { return a(x, y) && !b(x, y); };
}

Shape intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](double x, double y) { return a(x, y) && b(x, y); };
}

Shader radial(double cx, double cy, double radius, Colour inner, Colour outer) {
    return [=](double x, double y) {
        const double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
        return mix(inner, outer, std::min(1.0, d / radius));
    };
}

Shader linear(Vec2 p0, Vec2 p1, Colour from, Colour to) {
    return [=](double x, double y) {
        const double dx = p1.x - p0.x;
        const double dy = p1.y - p0.y;
        // Share of the way along: from (0, 0) to (10, 0), x = 5 gives 50 / 100. The two points
        // must differ.
        const double t = ((x - p0.x) * dx + (y - p0.y) * dy) / (dx * dx + dy * dy);
        return mix(from, to, std::clamp(t, 0.0, 1.0));
    };
}

}  // namespace kestrune::skin
