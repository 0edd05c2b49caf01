// TClassChildPanelEx_1082738: the transport panel, the strip docked at the bottom of the main
// window.
//
// Creation order: the panel (its window created at once, as a child of the parent window,
// docked at the bottom; children dock inside its 2-pixel frame), then the face, then the
// volume-panel host. The face is named by "Str9" (work points), "Str10" (event points) and
// "Str11" (variable points). Setting the volume-panel host's creator appends its build step
// to the init list, which is running while this panel is built, so the volume panel is built
// right after this constructor has run. The volume panel's event point 0 leaves through event
// point 7 ("onPosition_volum"); variable point 1 ("Position_volum") reads the volume panel's
// variable point 0. Destruction: the face, the volume-panel host, the panel last.
#ifndef KESTRUNE_PANELS_TRANSPORT_PANEL_H
#define KESTRUNE_PANELS_TRANSPORT_PANEL_H

#include <memory>

#include "elements/container.h"
#include "elements/panel.h"
#include "platform/platform.h"

namespace kestrune::panels {

class TClassChildPanelEx_1082738 : public elements::Container {
public:
    TClassChildPanelEx_1082738(platform::Platform& platform, elements::THIMultiElementEx& host,
                               elements::THIWin& parentWindow);
    ~TClassChildPanelEx_1082738() override;

    elements::THIEditMultiEx& face() { return *face_; }
    elements::THIPanel& panel() { return *panel_; }
    elements::THIMultiElementEx& volumePanelHost() { return *volumePanelHost_; }

private:
    std::unique_ptr<elements::THIEditMultiEx> face_;
    std::unique_ptr<elements::THIPanel> panel_;
    std::unique_ptr<elements::THIMultiElementEx> volumePanelHost_;
};

// The creation routine the main form gives the transport panel host.
elements::THIMultiElementEx::Creator transportPanelCreator(platform::Platform& platform,
                                                           elements::THIWin& parentWindow);

}  // namespace kestrune::panels

#endif
