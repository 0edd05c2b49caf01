// Shape and shader builders the pictures are composed of. Coordinates are picture pixels.
#ifndef KESTRUNE_RESOURCES_SKIN_SHAPES_H
#define KESTRUNE_RESOURCES_SKIN_SHAPES_H

#include <vector>

#include "resources/skin/canvas.h"

namespace kestrune::skin {

struct Vec2 {
    double x = 0;
    double y = 0;
};

Shape circle(double cx, double cy, double r);
Shape ellipse(double cx, double cy, double rx, double ry);
Shape roundedRect(double left, double top, double right, double bottom, double radius);
Shape rect(double left, double top, double right, double bottom);
// Any simple polygon (even-odd rule); vertices in either winding.
Shape polygon(std::vector<Vec2> vertices);
// A stroke of the given width along a polyline, with round caps and joins.
Shape stroke(std::vector<Vec2> points, double width);

Shape unite(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape intersect(Shape a, Shape b);

// Blends from `inner` at the centre to `outer` at distance `radius` (and beyond).
Shader radial(double cx, double cy, double radius, Colour inner, Colour outer);
// Blends from `from` at p0 to `to` at p1 along the line between them, flat beyond the ends.
Shader linear(Vec2 p0, Vec2 p1, Colour from, Colour to);

double distanceToSegment(Vec2 p, Vec2 a, Vec2 b);

}  // namespace kestrune::skin

#endif
