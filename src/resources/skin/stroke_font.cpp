/*
 * Turns text into one Shape by looking up each character's polylines, scaling them from grid units
 * to pixels and thickening each with stroke(). textShape and textWidth advance by the same
 * boxWidth plus spacing, so a change to one must be made in the other or measured and drawn text
 * drift apart.
 */
#include "resources/skin/stroke_font.h"

#include <cctype>
#include <utility>
#include <vector>

namespace kestrune::skin {
namespace {

using Polyline = std::vector<Vec2>;
using Glyph = std::vector<Polyline>;

Glyph glyphFor(char c) {
    // The cast comes first because toupper is undefined for negative char values. Folding the case
    // here lets lower-case letters share the capitals' outlines.
    switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'A': return {{{0, 6}, {0, 2}, {2, 0}, {4, 2}, {4, 6}}, {{0, 3.5}, {4, 3.5}}};
    case 'B': return {{{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}},
                      {{0, 0}, {2.8, 0}, {3.8, 1}, {3.8, 2}, {2.8, 3}}};
    // A closed outline repeats its first point, since a stroke joins only consecutive points.
    case 'D': return {{{0, 0}, {0, 6}, {2.5, 6}, {4, 4.5}, {4, 1.5}, {2.5, 0}, {0, 0}}};
    case 'E': return {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}};
    case 'I': return {{{2, 0}, {2, 6}}, {{0.8, 0}, {3.2, 0}}, {{0.8, 6}, {3.2, 6}}};
    case 'K': return {{{0, 0}, {0, 6}}, {{4, 0}, {0.2, 3.8}}, {{1.5, 2.5}, {4, 6}}};
    case 'M': return {{{0, 6}, {0, 0}, {2, 3}, {4, 0}, {4, 6}}};
    case 'N': return {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}};
    case 'P': return {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}};
    case 'R': return {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}, {{2, 3}, {4, 6}}};
    case 'S': return {{{4, 0.8}, {3.2, 0}, {0.8, 0}, {0, 0.8}, {0, 2.2}, {0.8, 3}, {3.2, 3},
                       {4, 3.8}, {4, 5.2}, {3.2, 6}, {0.8, 6}, {0, 5.2}}};
    case 'T': return {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}};
    case 'U': return {{{0, 0}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 0}}};
    case 'V': return {{{0, 0}, {2, 6}, {4, 0}}};
    case '0': return {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}};
    case '1': return {{{0.8, 1.2}, {2.2, 0}, {2.2, 6}}, {{0.8, 6}, {3.6, 6}}};
    case '2': return {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2.2}, {0, 6}, {4, 6}}};
    case '3': return {{{0, 0}, {4, 0}, {2, 2.6}, {3, 2.6}, {4, 3.6}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}};
    case '4': return {{{3, 6}, {3, 0}, {0, 4}, {4, 4}}};
    case '5': return {{{4, 0}, {0, 0}, {0, 2.6}, {3, 2.6}, {4, 3.6}, {4, 5}, {3, 6}, {0, 6}}};
    case '6': return {{{3.6, 0}, {1.6, 0}, {0, 1.6}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4},
                       {3, 3}, {0, 3}}};
    case '7': return {{{0, 0}, {4, 0}, {1.5, 6}}};
    case '8': return {{{1, 3}, {0, 2}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {1, 3},
                       {0, 4}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}}};
    case '9': return {{{4, 3}, {1, 3}, {0, 2}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 4.4}, {2.4, 6},
                       {0.4, 6}}};
    // A single point, which stroke() draws as a round dot on the baseline.
    case '.': return {{{0.5, 6}}};
    case '-': return {{{0.8, 3}, {3.2, 3}}};
    default: return {};
    }
}

// Lower-case v sits on the x-height so the version line reads as "v 0.4.6", not "V 0.4.6".
Glyph glyphOf(char c) {
    // Must be tested before glyphFor, which would fold it to the capital.
    if (c == 'v') return {{{0, 2}, {2, 6}, {4, 2}}};
    return glyphFor(c);
}

// Most glyphs fill the four-unit box; the dot and the space are narrower so figures such as
// "0.4.6" do not fall apart.
double boxWidth(char c) {
    if (c == '.') return 1;
    if (c == ' ') return 2.5;
    return 4;
}

}  // namespace

double textWidth(std::string_view text, const TextStyle& style) {
    if (text.empty()) return 0;
    // Starts one gap short because the loop adds a gap after every character, the last included.
    // With the default spacing of 2, "0.4" gives -2 + 6 + 3 + 6 = 13 units.
    double units = -style.spacing;
    for (char c : text) units += boxWidth(c) + style.spacing;
    return units * style.unitX;
}

Shape textShape(std::string_view text, Vec2 origin, const TextStyle& style) {
    std::vector<Shape> strokes;
    double left = origin.x;
    for (char c : text) {
        for (const Polyline& line : glyphOf(c)) {
            Polyline placed;
            // x and y scale separately, but the stroke width below is already in pixels and does
            // not grow with the units.
            for (Vec2 p : line) placed.push_back({left + p.x * style.unitX, origin.y + p.y * style.unitY});
            strokes.push_back(stroke(std::move(placed), style.strokeWidth));
        }
        // Advances even when the character had no glyph, which is what leaves the blank space.
        left += (boxWidth(c) + style.spacing) * style.unitX;
    }
    // The closure owns the placed strokes, so the text need not outlive this call.
    return [strokes = std::move(strokes)](double x, double y) {
        for (const Shape& s : strokes) {
            if (s(x, y)) return true;
        }
        return false;
    };
}

}  // namespace kestrune::skin
