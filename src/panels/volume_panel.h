// TClassChildPanelEx_10A8C1C: the volume panel inside the transport panel.
//
// Creation order: the panel (its window created at once, as a child of the transport
// panel's window, with no frame so its children's margin is 0), then the face, named by
// "Str6" (work points), "Str7" (event points) and "Str8" (variable points). Destruction: the
// face first, the panel last.
#ifndef KESTRUNE_PANELS_VOLUME_PANEL_H
#define KESTRUNE_PANELS_VOLUME_PANEL_H

#include <memory>

#include "elements/container.h"
#include "elements/panel.h"
#include "platform/platform.h"

namespace kestrune::panels {

class TClassChildPanelEx_10A8C1C : public elements::Container {
public:
    TClassChildPanelEx_10A8C1C(platform::Platform& platform, elements::THIMultiElementEx& host,
                               elements::THIWin& parentWindow);
    ~TClassChildPanelEx_10A8C1C() override;

    elements::THIEditMultiEx& face() { return *face_; }
    elements::THIPanel& panel() { return *panel_; }

private:
    std::unique_ptr<elements::THIPanel> panel_;
    std::unique_ptr<elements::THIEditMultiEx> face_;
};

// The creation routine the transport panel gives its volume-panel host.
elements::THIMultiElementEx::Creator volumePanelCreator(platform::Platform& platform,
                                                        elements::THIWin& parentWindow);

}  // namespace kestrune::panels

#endif
