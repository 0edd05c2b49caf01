#include "display/display_panel.h"

namespace kestrune::display {

namespace {
constexpr std::int32_t kLightBlue = 15448459;   // RGB 139, 185, 235
}

TClassChildPanelEx_10AC574::TClassChildPanelEx_10AC574(platform::Platform& platform,
                                                       elements::THIMultiElementEx& host,
                                                       elements::THIWin& parentWindow)
    : panel_(std::make_unique<elements::THIPanel>(platform, &parentWindow)) {
    elements::THIPanel& p = *panel_;
    p.left = 0;
    p.top = 0;
    p.width = 238;
    p.height = 39;
    p.align = elements::Align::Top;
    p.color = kLightBlue;
    p.outerBevel = elements::Bevel::None;
    p.borderWidth = 1;
    p.innerBevel = elements::Bevel::Raised;
    p.bevelWidth = 1;
    p.init();

    face_ = std::make_unique<elements::THIEditMultiEx>();
    face_->setNameLists(platform.resources(), "Str4", "Str5", "", "");
    face_->setHost(&host);

    p.onClick = elements::eventLink<&elements::THIEditMultiEx::doEvent>(*face_, 0);
}

TClassChildPanelEx_10AC574::~TClassChildPanelEx_10AC574() {
    face_.reset();
    panel_.reset();
}

elements::THIMultiElementEx::Creator displayPanelCreator(platform::Platform& platform,
                                                         elements::THIWin& parentWindow) {
    return elements::creatorFor<TClassChildPanelEx_10AC574>(platform, parentWindow);
}

}  // namespace kestrune::display
