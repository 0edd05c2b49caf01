/*
 * Paints shapes onto a grid finer than the pixels and reduces it to pixels with soft edges. Each
 * paint() blends over the samples left by earlier calls, so the order of calls decides what lies
 * on top. reduce() averages each block of samples into a colour and a coverage, and flatten() lays
 * those over a ground colour; neither alters the samples.
 */
#include "resources/skin/canvas.h"

#include <algorithm>
#include <cmath>

namespace kestrune::skin {

Colour mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour scaled(Colour c, double factor) { return {c.r * factor, c.g * factor, c.b * factor}; }

Canvas::Canvas(int width, int height, int supersample)
    : width_(width), height_(height), ss_(supersample),
      samples_(std::size_t(width) * std::size_t(height) * std::size_t(supersample * supersample)) {}

void Canvas::paint(const Shape& inside, const Shader& shader, double opacity) {
    const int sw = width_ * ss_;
    const int sh = height_ * ss_;
    for (int sy = 0; sy < sh; ++sy) {
        // Samples are tested at their centres, in pixel units: with 4 per side, the first lies at
        // 0.125 and the last of that pixel at 0.875. Shapes thus keep the same coordinates at any
        // supersampling.
        const double y = (sy + 0.5) / ss_;
        for (int sx = 0; sx < sw; ++sx) {
            const double x = (sx + 0.5) / ss_;
            if (!inside(x, y)) continue;
            Sample& s = samples_[std::size_t(sy) * std::size_t(sw) + std::size_t(sx)];
            const Colour c = shader(x, y);
            // Colours are kept unassociated: a layer over an empty sample takes the layer's
            // colour, so edges of the icon do not darken towards the transparent ground.
            const double a = opacity + s.alpha * (1 - opacity);
            // The layer's share of the visible colour: opacity 0.5 over alpha 0.5 gives a = 0.75
            // and a share of two thirds. Opacity must be above 0, since 0 over an empty sample
            // would divide 0 by 0.
            const double own = opacity / a;
            s.colour = mix(s.colour, c, own);
            s.alpha = a;
        }
    }
}

void Canvas::paint(const Shape& inside, Colour colour, double opacity) {
    paint(inside, [colour](double, double) { return colour; }, opacity);
}

std::vector<CoveredPixel> Canvas::reduce() const {
    std::vector<CoveredPixel> out(std::size_t(width_) * std::size_t(height_));
    const int sw = width_ * ss_;
    const double n = double(ss_ * ss_);
    for (int py = 0; py < height_; ++py) {
        for (int px = 0; px < width_; ++px) {
            Colour sum;
            double alpha = 0;
            for (int j = 0; j < ss_; ++j) {
                for (int i = 0; i < ss_; ++i) {
                    const Sample& s = samples_[std::size_t(py * ss_ + j) * std::size_t(sw) +
                                               std::size_t(px * ss_ + i)];
                    // Weighting by alpha keeps the colour of empty samples out of the average: one
                    // opaque red sample among three empty ones gives pure red at alpha 0.25.
                    sum.r += s.colour.r * s.alpha;
                    sum.g += s.colour.g * s.alpha;
                    sum.b += s.colour.b * s.alpha;
                    alpha += s.alpha;
                }
            }
            CoveredPixel& p = out[std::size_t(py) * std::size_t(width_) + std::size_t(px)];
            p.alpha = alpha / n;
            if (alpha > 0) p.colour = scaled(sum, 1.0 / alpha);
        }
    }
    return out;
}

std::vector<std::uint32_t> Canvas::flatten(Colour ground) const {
    std::vector<std::uint32_t> out;
    for (const CoveredPixel& p : reduce()) out.push_back(pixelWord(mix(ground, p.colour, p.alpha)));
    return out;
}

std::uint32_t pixelWord(Colour c) {
    // Values are rounded, then clamped, so 254.6 gives 255 and -3 gives 0, and no channel spills
    // into its neighbour's bits.
    auto channel = [](double v) { return std::uint32_t(std::clamp(std::lround(v), 0L, 255L)); };
    return (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

}  // namespace kestrune::skin
