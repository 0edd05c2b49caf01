/*
 * Builds the strip at the top of the main window and wires it to its host. The constructor
 * initialises the panel before the labels and the logo, because their windows are children of its
 * window. A time text comes in from the host through a work point of the face and runs a label's
 * doText directly; a press on the panel goes out through event point 0. The labels form a chain in
 * which one that has sized itself makes the next check its place.
 */
#include "display/display_panel.h"

#include "platform/cp1251.h"

namespace kestrune::display {

namespace {

// Red sits in the low byte and blue in the high one: 15448459 is 0xEBB98B, so red is 0x8B = 139,
// green 0xB9 = 185 and blue 0xEB = 235.
constexpr std::int32_t kLightBlue = 15448459;                // RGB 139, 185, 235
constexpr std::int32_t kTimeBlue = 0xFF0000;                 // RGB 0, 0, 255
constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kCurrentTimeGround = 0xCDC17C;        // RGB 124, 193, 205, hidden by transparency

struct LabelSettings {
    int left, top, width, height;
    std::int32_t textColour;
    std::int32_t colour;
    const char* text;   // UTF-8
};

// The settings must be in place before init(), which applies them. With autoSize on, the given
// width and height then yield to the text's own size plus 1.
void setUp(THILabel& label, const LabelSettings& s) {
    label.left = s.left;
    label.top = s.top;
    label.width = s.width;
    label.height = s.height;
    label.color = s.colour;
    label.font = elements::TFontRec{};   // "MS Sans Serif", 8 points, regular, default charset
    label.font.colour = s.textColour;
    label.caption = platform::win1251(s.text);
    label.transparent = true;
    label.autoSize = true;
    label.init();
}

}  // namespace

TClassChildPanelEx_10AC574::TClassChildPanelEx_10AC574(platform::Platform& platform,
                                                       elements::THIMultiElementEx& host,
                                                       elements::THIWin& parentWindow)
    : panel_(elements::freedLast, members, "displayPanel", platform, &parentWindow), face_(members, "displayFace"),
      currentTimeLabel_(members, "currentTimeLabel", platform, panel_.get()),
      totalTimeLabel_(members, "totalTimeLabel", platform, panel_.get()), ofLabel_(members, "ofLabel", platform, panel_.get()),
      logo_(members, "logo", platform, panel_.get()) {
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

    face_->setNameLists(platform.resources(), "Str4", "Str5", "", "");
    face_->setHost(&host);

    setUpLogo();
    setUpLabels();

    KESTRUNE_JOIN(p.onClick, face_->eventPoint(display_points::kOnClick));
    face_->joinWork(display_points::kTime, elements::eventLink<&THILabel::doText>(*currentTimeLabel_));
    face_->joinWork(display_points::kLengthText, elements::eventLink<&THILabel::doText>(*totalTimeLabel_));
}

void TClassChildPanelEx_10AC574::setUpLogo() {
    elements::THIImage& logo = *logo_;
    logo.left = 155;
    logo.top = 2;
    logo.width = 80;
    logo.height = 35;
    logo.color = kWhite;
    logo.keepSize = true;
    logo.ownCanvas = false;
    logo.loadPicture("BITMAP0");
    logo.init();
}

void TClassChildPanelEx_10AC574::setUpLabels() {
    // A long time would otherwise run into the word and the word into the length: each keeps
    // clear of the labels before it, and tells the next one when it has sized or moved.
    ofLabel_->keepClearOf = currentTimeLabel_.get();
    totalTimeLabel_->keepClearOf = ofLabel_.get();
    // With a position text 39 wide the first label spans 5 to 45 and covers the word's left of 35,
    // so the word moves just right of it; the word's own onPlaced then makes the length check its
    // 60.
    KESTRUNE_JOIN(currentTimeLabel_->onPlaced, elements::eventLink<&THILabel::doPlace>(*ofLabel_));
    KESTRUNE_JOIN(ofLabel_->onPlaced, elements::eventLink<&THILabel::doPlace>(*totalTimeLabel_));

    const std::int32_t buttonFace = elements::systemColourValue(elements::kColorButtonFace);
    setUp(*ofLabel_, {35, 15, 16, 17, kBlack, buttonFace, "из"});
    setUp(*totalTimeLabel_, {60, 15, 25, 17, kTimeBlue, buttonFace, "0 : 0"});
    // Set up last although it heads the row: its onPlaced then makes the word and the length place
    // themselves against its real size.
    setUp(*currentTimeLabel_, {5, 15, 25, 17, kTimeBlue, kCurrentTimeGround, "0 : 0"});
}

elements::THIMultiElementEx::Creator displayPanelCreator(platform::Platform& platform,
                                                         elements::THIWin& parentWindow) {
    // The creator keeps references, so the platform and the parent window must still exist when
    // the host builds.
    return elements::creatorFor<TClassChildPanelEx_10AC574>(platform, parentWindow);
}

}  // namespace kestrune::display
