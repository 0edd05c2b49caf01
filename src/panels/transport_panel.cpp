#include "panels/transport_panel.h"

#include "panels/panel_colours.h"
#include "panels/volume_panel.h"

namespace kestrune::panels {

namespace {

// Face points of this container that the skeleton already joins.
constexpr std::uint16_t kEventVolumeLevel = 7;     // "onPosition_volum"
constexpr std::uint16_t kVariableVolumeLevel = 1;  // "Position_volum"

}  // namespace

TClassChildPanelEx_1082738::TClassChildPanelEx_1082738(platform::Platform& platform,
                                                       elements::THIMultiElementEx& host,
                                                       elements::THIWin& parentWindow)
    : panel_(std::make_unique<elements::THIPanel>(platform, &parentWindow)) {
    elements::THIPanel& p = *panel_;
    p.left = 0;
    p.top = 252;
    p.width = 238;
    p.height = 40;
    p.align = elements::Align::Bottom;
    p.color = kTeal;
    p.outerBevel = elements::Bevel::None;
    p.borderWidth = 1;
    p.innerBevel = elements::Bevel::Raised;
    p.bevelWidth = 1;
    p.init();

    face_ = std::make_unique<elements::THIEditMultiEx>();
    volumePanelHost_ = std::make_unique<elements::THIMultiElementEx>();

    volumePanelHost_->joinEvent(0, elements::eventLink<&elements::THIEditMultiEx::doEvent>(*face_, kEventVolumeLevel));
    volumePanelHost_->setCreator(volumePanelCreator(platform, *panel_));

    face_->setNameLists(platform.resources(), "Str9", "Str10", "Str11", "");
    face_->joinVariable(kVariableVolumeLevel, elements::dataLink<&elements::THIMultiElementEx::getVar>(*volumePanelHost_, 0));
    face_->setHost(&host);
}

TClassChildPanelEx_1082738::~TClassChildPanelEx_1082738() {
    face_.reset();
    volumePanelHost_.reset();
    panel_.reset();
}

elements::THIMultiElementEx::Creator transportPanelCreator(platform::Platform& platform,
                                                           elements::THIWin& parentWindow) {
    return elements::creatorFor<TClassChildPanelEx_1082738>(platform, parentWindow);
}

}  // namespace kestrune::panels
