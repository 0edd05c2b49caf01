// A small stroke font for the logo's lettering and the contact sheet's captions. Each glyph is
// a few polylines on a grid four units wide and six tall; drawing thickens them into round-
// capped strokes, so the lettering stays smooth at any scale.
#ifndef KESTRUNE_RESOURCES_SKIN_STROKE_FONT_H
#define KESTRUNE_RESOURCES_SKIN_STROKE_FONT_H

#include <string_view>

#include "resources/skin/shapes.h"

namespace kestrune::skin {

struct TextStyle {
    double unitX = 1;      // pixels per grid unit across
    double unitY = 1;      // pixels per grid unit down
    double strokeWidth = 1;
    double spacing = 2;    // grid units between glyph boxes
};

// The text's shape with the top-left of its first glyph box at `origin`. Characters without a
// glyph leave a space.
Shape textShape(std::string_view text, Vec2 origin, const TextStyle& style);
// Width in pixels from the first glyph box's left edge to the last one's right edge.
double textWidth(std::string_view text, const TextStyle& style);

}  // namespace kestrune::skin

#endif
