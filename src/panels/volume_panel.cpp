#include "panels/volume_panel.h"

#include "panels/panel_colours.h"

namespace kestrune::panels {

TClassChildPanelEx_10A8C1C::TClassChildPanelEx_10A8C1C(platform::Platform& platform,
                                                       elements::THIMultiElementEx& host,
                                                       elements::THIWin& parentWindow)
    : panel_(std::make_unique<elements::THIPanel>(platform, &parentWindow)) {
    elements::THIPanel& p = *panel_;
    p.left = 115;
    p.top = 5;
    p.width = 110;
    p.height = 10;
    p.align = elements::Align::None;
    p.color = kTeal;
    p.outerBevel = elements::Bevel::None;
    p.innerBevel = elements::Bevel::Raised;
    p.bevelWidth = 0;
    p.borderWidth = 0;
    p.init();

    face_ = std::make_unique<elements::THIEditMultiEx>();
    face_->setNameLists(platform.resources(), "Str6", "Str7", "Str8", "");
    face_->setHost(&host);
}

TClassChildPanelEx_10A8C1C::~TClassChildPanelEx_10A8C1C() {
    face_.reset();
    panel_.reset();
}

elements::THIMultiElementEx::Creator volumePanelCreator(platform::Platform& platform,
                                                        elements::THIWin& parentWindow) {
    return elements::creatorFor<TClassChildPanelEx_10A8C1C>(platform, parentWindow);
}

}  // namespace kestrune::panels
