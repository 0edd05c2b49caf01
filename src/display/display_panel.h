// TClassChildPanelEx_10AC574: the display panel, the strip docked at the top of the main
// window.
//
// Creation order: the panel (its window created at once, as a child of the parent window),
// then the face, named by "Str4" (work points) and "Str5" (event points). A left press on the
// panel's own surface fires event point 0 ("onClick") while the button is still down; the
// main form uses it to start dragging the window. Destruction: the face first, the panel last.
#ifndef KESTRUNE_DISPLAY_DISPLAY_PANEL_H
#define KESTRUNE_DISPLAY_DISPLAY_PANEL_H

#include <memory>

#include "elements/container.h"
#include "elements/panel.h"
#include "platform/platform.h"

namespace kestrune::display {

class TClassChildPanelEx_10AC574 : public elements::Container {
public:
    TClassChildPanelEx_10AC574(platform::Platform& platform, elements::THIMultiElementEx& host,
                               elements::THIWin& parentWindow);
    ~TClassChildPanelEx_10AC574() override;

    elements::THIEditMultiEx& face() { return *face_; }
    elements::THIPanel& panel() { return *panel_; }

private:
    std::unique_ptr<elements::THIPanel> panel_;
    std::unique_ptr<elements::THIEditMultiEx> face_;
};

// The creation routine the main form gives the display panel host.
elements::THIMultiElementEx::Creator displayPanelCreator(platform::Platform& platform,
                                                         elements::THIWin& parentWindow);

}  // namespace kestrune::display

#endif
