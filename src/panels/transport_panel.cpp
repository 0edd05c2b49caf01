/*
 * Builds the transport strip and wires it to the outside through its face. The constructor sets up
 * the panel, then the position bar, then the buttons, each configured before its init(). Clicks
 * and bar presses leave as event points, while work points and variables lead straight to the
 * bar's methods. The volume panel is not built here: its host receives a creator, and its level is
 * passed on through this face.
 */
#include "panels/transport_panel.h"

#include "panels/panel_colours.h"
#include "panels/volume_panel.h"

namespace kestrune::panels {

namespace tp = transport_points;

// Members are constructed in the order the class declares them, so panel_ must stay ahead of the
// buttons and the bar, which take its pointer as their parent.
TClassChildPanelEx_1082738::TClassChildPanelEx_1082738(platform::Platform& platform,
                                                       elements::THIMultiElementEx& host,
                                                       elements::THIWin& parentWindow,
                                                       const VolumeStart& volumeStart)
    : panel_(elements::freedLast, members, "transportPanel", platform, &parentWindow), face_(members, "transportFace"),
      previousButton_(members, "previousButton", platform, panel_.get()),
      stopButton_(members, "stopButton", platform, panel_.get()),
      pauseButton_(members, "pauseButton", platform, panel_.get()),
      nextButton_(members, "nextButton", platform, panel_.get()),
      playButton_(members, "playButton", platform, panel_.get()), volumePanelHost_(members, "volumePanelHost"),
      positionBar_(members, "positionBar", platform, panel_.get()), firstStartFanOut_(members, "firstStartFanOut", 1) {
    elements::THIPanel& p = *panel_;
    p.left = 0;
    p.top = 252;
    p.width = 238;
    p.height = 40;
    p.align = elements::Align::Bottom;
    p.color = kTeal;
    p.outerBevel = elements::Bevel::None;
    // Border and bevel of 1 pixel each make the 2-pixel frame that the bar's bounds in setUpBar()
    // allow for.
    p.borderWidth = 1;
    p.innerBevel = elements::Bevel::Raised;
    p.bevelWidth = 1;
    p.font = elements::TFontRec{};
    p.init();

    setUpBar();

    firstStartFanOut_->outputs(elements::eventLink<&elements::THIPanel::doBringToFront>(*panel_));

    // The level takes two routes out: pushed through this event when it changes, and read on
    // demand through the variable joined further down.
    volumePanelHost_->joinEvent(volume_points::kEventLevel, face_->eventPoint(tp::kEventVolumeLevel));
    volumePanelHost_->setCreator(volumePanelCreator(platform, *panel_, volumeStart));

    playButton_->accessibleName = "Играть";
    nextButton_->accessibleName = "Вперёд";
    pauseButton_->accessibleName = "Пауза";
    stopButton_->accessibleName = "Стоп";
    previousButton_->accessibleName = "Назад";
    // These calls run in creation order, not screen order. By their left edges the buttons stand
    // as previous 5, pause 25, play 45, stop 65, next 85; each is 20 wide, so they touch and end
    // at 105, short of the volume panel at 115.
    setUpButton(*playButton_, 45, "BITMAP4", "BITMAP5", "BITMAP6", tp::kEventPlay);
    setUpButton(*nextButton_, 85, "BITMAP7", "BITMAP8", "BITMAP9", tp::kEventNext);
    setUpButton(*pauseButton_, 25, "BITMAP10", "BITMAP11", "BITMAP12", tp::kEventPause);
    setUpButton(*stopButton_, 65, "BITMAP13", "BITMAP14", "BITMAP15", tp::kEventStop);
    setUpButton(*previousButton_, 5, "BITMAP16", "BITMAP17", "BITMAP18", tp::kEventPrevious);

    face_->setNameLists(platform.resources(), "Str9", "Str10", "Str11", "");

    // doPosition() and doMax() fire no events, so a position set from outside does not come back
    // as a press or release.
    face_->joinWork(tp::kWorkPosition, elements::eventLink<&THIScrollBarEx::doPosition>(*positionBar_));
    face_->joinWork(tp::kWorkMax, elements::eventLink<&THIScrollBarEx::doMax>(*positionBar_));
    face_->joinWork(tp::kWorkFirstStart, elements::eventLink<&elements::THIHub::doEvent>(*firstStartFanOut_));
    face_->joinVariable(tp::kVariablePosition, elements::dataLink<&THIScrollBarEx::getPosition>(*positionBar_));
    face_->joinVariable(tp::kVariableVolumeLevel, volumePanelHost_->variablePoint(volume_points::kVariableLevel));

    // Comes last, when the points above have been joined.
    face_->setHost(&host);
}

void TClassChildPanelEx_1082738::setUpBar() {
    THIScrollBarEx& bar = *positionBar_;
    // The bounds fit inside the frame: 238 - 2 * 2 = 234 wide, and 40 - 2 - 10 = 28 for the top.
    // That leaves the thumb 204 pixels of travel, so a maximum above 204 makes neighbouring
    // positions share a pixel.
    bar.left = 2;
    bar.top = 28;
    bar.width = 234;
    bar.height = 10;
    bar.align = elements::Align::Bottom;
    bar.color = kTeal;
    bar.max = 100;
    bar.min = 0;
    bar.position = 0;
    bar.accessibleName = "Позиция";
    bar.init();
    KESTRUNE_JOIN(bar.onMouseDown, face_->eventPoint(tp::kEventMouseDown));
    KESTRUNE_JOIN(bar.onMouseUp, face_->eventPoint(tp::kEventMouseUp));
}

// Covers what the five buttons have in common; they differ only in left edge, pictures and event
// point. The bounds and colour are set before init(), and the pictures are loaded after it.
void TClassChildPanelEx_1082738::setUpButton(THIImgBtn& button, int left, const char* normal, const char* hover,
                                             const char* held, elements::EventPoint eventPoint) {
    button.left = left;
    button.top = 5;
    button.width = 20;
    button.height = 20;
    button.color = elements::systemColourValue(elements::kColorButtonFace);
    button.init();
    button.loadPictures(normal, hover, held);
    KESTRUNE_JOIN(button.onClick, face_->eventPoint(eventPoint));
}

elements::THIMultiElementEx::Creator transportPanelCreator(platform::Platform& platform,
                                                           elements::THIWin& parentWindow,
                                                           const VolumeStart& volumeStart) {
    // The constructor's host argument is not among these; it is filled in when the creator is run.
    return elements::creatorFor<TClassChildPanelEx_1082738>(platform, parentWindow, volumeStart);
}

}  // namespace kestrune::panels
