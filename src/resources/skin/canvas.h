// A supersampled painting surface for the skin pictures.
//
// Every picture pixel holds ss x ss samples; shapes are tested at each sample centre, so an
// edge that crosses a pixel covers it in proportion and the reduced picture is anti-aliased.
// Layers are painted in call order, each blended over what is already there. A sample that no
// layer covers stays transparent, which is what the icon's mask is made from.
#ifndef KESTRUNE_RESOURCES_SKIN_CANVAS_H
#define KESTRUNE_RESOURCES_SKIN_CANVAS_H

#include <cstdint>
#include <functional>
#include <vector>

namespace kestrune::skin {

// A colour with channels from 0 to 255, kept as reals while layers blend.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
};

Colour mix(Colour a, Colour b, double t);   // t = 0 gives a, t = 1 gives b
Colour scaled(Colour c, double factor);

// Whether a point, in picture pixels (0,0 is the top-left corner of the top-left pixel), lies
// inside a shape.
using Shape = std::function<bool(double x, double y)>;
// The colour a layer has at a point.
using Shader = std::function<Colour(double x, double y)>;

// One reduced pixel: its colour as if fully covered, and how much of it is covered (0 to 1).
struct CoveredPixel {
    Colour colour;
    double alpha = 0;
};

class Canvas {
public:
    Canvas(int width, int height, int supersample = 8);

    int width() const { return width_; }
    int height() const { return height_; }

    void paint(const Shape& inside, const Shader& shader, double opacity = 1.0);
    void paint(const Shape& inside, Colour colour, double opacity = 1.0);

    // Averages the samples of each pixel; top row first.
    std::vector<CoveredPixel> reduce() const;
    // Opaque 0x00RRGGBB words over the given ground, top row first. Pixels whose samples all
    // show the ground come out exactly as the ground.
    std::vector<std::uint32_t> flatten(Colour ground) const;

private:
    struct Sample {
        Colour colour;
        double alpha = 0;
    };
    int width_;
    int height_;
    int ss_;
    std::vector<Sample> samples_;
};

std::uint32_t pixelWord(Colour c);   // rounded and clamped to 0x00RRGGBB

}  // namespace kestrune::skin

#endif
