// THIPanel: a window element that draws a frame and fills the rest with its colour.
//
// From the edge inwards: the outer bevel (bevelWidth pixels, when not None), a ring of
// borderWidth pixels in the panel's own colour, the inner bevel (bevelWidth pixels, when not
// None), then the fill. Raised bevels have the button-highlight colour on the top and left
// edges and the button-shadow colour on the bottom and right; lowered ones the reverse.
// Docked children are laid out inside that frame; undocked ones are not moved by it.
//
// A left-button press on the panel's own surface fires onClick at once, before the button is
// released, then onMouseDown; presses on child windows belong to the children.
#ifndef KESTRUNE_ELEMENTS_PANEL_H
#define KESTRUNE_ELEMENTS_PANEL_H

#include "elements/win.h"

namespace kestrune::elements {

enum class Bevel { None = 0, Lowered = 1, Raised = 2 };

class THIPanel : public THIWin {
public:
    const char* kind() const override { return "THIPanel"; }
    using THIWin::THIWin;

    Bevel outerBevel = Bevel::None;
    Bevel innerBevel = Bevel::Raised;
    int bevelWidth = 1;
    int borderWidth = 0;

    EventLink onClick;

    // Raises the panel to the top of its siblings and shows it, without moving, sizing or
    // activating it (any value).
    void doBringToFront(TData& value, std::uint16_t index);

protected:
    int margin() const override;
    void paint(platform::Canvas& canvas) override;
    void mouseDown(platform::MouseButton button, platform::Point at) override;
};

}  // namespace kestrune::elements

#endif
