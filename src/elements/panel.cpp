/*
 * Draws a framed panel from the edge inwards: each layer is painted, then the rectangle is shrunk
 * past it, and what remains is filled. The margin given to the docking layout adds up the same
 * layers, so a change to one must be matched in the other.
 */
#include "elements/panel.h"

#include <algorithm>

namespace kestrune::elements {

namespace {

platform::Rect inset(platform::Rect r, int by) {
    return {r.left + by, r.top + by, std::max(0, r.width - 2 * by), std::max(0, r.height - 2 * by)};
}

}  // namespace

// Outer Raised, inner Lowered, bevelWidth 2 and borderWidth 3 give 2 + 2 + 3 = 7, the total by
// which paint shrinks its rectangle.
int THIPanel::margin() const {
    int bevels = (outerBevel != Bevel::None ? bevelWidth : 0) + (innerBevel != Bevel::None ? bevelWidth : 0);
    return std::max(0, bevels + borderWidth);
}

void THIPanel::doBringToFront(TData&, std::uint16_t) {
    if (window()) window()->raiseToTop();
}

void THIPanel::paint(platform::Canvas& canvas) {
    const platform::WindowSystem& windows = platform().windows();
    const platform::Rgb highlight = windows.systemColour(platform::SystemColour::ButtonHighlight);
    const platform::Rgb shadow = windows.systemColour(platform::SystemColour::ButtonShadow);
    const platform::Rgb own = backgroundRgb();

    platform::Size size = canvas.size();
    platform::Rect r{0, 0, size.width, size.height};
    auto drawBevel = [&](Bevel kind) {
        if (kind == Bevel::None || bevelWidth <= 0) return;
        bool raised = kind == Bevel::Raised;
        canvas.bevel(r, raised ? highlight : shadow, raised ? shadow : highlight, bevelWidth);
        // r is captured by reference, so the next layer starts inside this bevel.
        r = inset(r, bevelWidth);
    };
    drawBevel(outerBevel);
    if (borderWidth > 0) {
        canvas.fillRect(r, own);   // the ring; the fill below covers its inside
        r = inset(r, borderWidth);
    }
    drawBevel(innerBevel);
    canvas.fillRect(r, own);
}

void THIPanel::mouseDown(platform::MouseButton button, platform::Point at) {
    if (button == platform::MouseButton::Left) fire(onClick);
    THIWin::mouseDown(button, at);
}

}  // namespace kestrune::elements
