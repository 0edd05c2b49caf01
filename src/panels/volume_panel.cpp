/*
 * Builds a volume slider out of small linked elements instead of handler code. Pressing the track
 * starts a timer whose ticks read the pointer's x, move the thumb and send a level, so the slider
 * follows the pointer by polling. A separate one-shot timer draws the thumb and sends the starting
 * level. Both paths end in the same fan-out, which stores the level and then reports it through
 * the face. volumeStartAt() does the reverse sum, from a kept level back to a thumb offset.
 */
#include "panels/volume_panel.h"

#include "panels/panel_colours.h"

namespace kestrune::panels {

namespace {

using elements::dataLink;
using elements::eventLink;
using elements::THIHub;
using elements::THIMath;
using elements::THIMemory;
using elements::TData;

constexpr int kTickMs = 50;
// Together with the tick length this limits one press to 40 * 50 ms = 2 seconds of following; a
// longer drag needs another press.
constexpr int kDragTicks = 40;
// One hundredth of 65535, matching the track's width of 100 pixels. Pointer x inside the track
// runs from 0 to 99, so the highest level a drag there gives is 99 * 655.35 = 64879.65.
constexpr double kLevelPerPixel = 655.35;
// Subtracted from x to centre the thumb on the pointer. The default offset of 80 plus the full 20
// pixels reaches the track's right end at 100.
constexpr std::int32_t kThumbHalfWidth = 10;

// Leaves init() to the caller, so that settings such as the track's colour and ownCanvas can still
// be made before it.
void setImage(elements::THIImage& image, platform::Rect bounds) {
    image.left = bounds.left;
    image.top = bounds.top;
    image.width = bounds.width;
    image.height = bounds.height;
    image.align = elements::Align::None;
    image.keepSize = true;
}

}  // namespace

// startTimer_ is already running when the body begins, so the start text, the thumb offset and the
// links must all be in place before its single tick comes.
TClassChildPanelEx_10A8C1C::TClassChildPanelEx_10A8C1C(platform::Platform& platform,
                                                       elements::THIMultiElementEx& host,
                                                       elements::THIWin& parentWindow,
                                                       const VolumeStart& start)
    : panel_(elements::freedLast, members, "volumePanel", platform, &parentWindow), face_(members, "volumeFace"),
      levelFormatter_(members, "levelFormatter"), track_(members, "volumeTrack", platform, panel_.get()),
      thumbPainter_(members, "thumbPainter"), thumbPicture_(members, "thumbPicture"),
      dragTickFanOut_(members, "dragTickFanOut", 4), offsetSubtractor_(members, "offsetSubtractor"),
      thumbOffset_(members, "thumbOffset"), dragTimer_(members, "dragTimer", platform.timers(), kTickMs, false, kDragTicks),
      leftCap_(members, "leftCap", platform, panel_.get()), rightCap_(members, "rightCap", platform, panel_.get()),
      startTickFanOut_(members, "startTickFanOut", 2), startTimer_(members, "startTimer", platform.timers(), kTickMs, true, 1),
      levelMultiplier_(members, "levelMultiplier"), scaleRelay_(members, "scaleRelay", 1),
      placementFanOut_(members, "placementFanOut", 2), levelFanOut_(members, "levelFanOut", 2),
      startLevelFanOut_(members, "startLevelFanOut", 2), levelMemory_(members, "levelMemory") {
    setUpPanel();
    setUpTrack();
    setUpCaps();

    levelFormatter_->mask = start.levelText;
    levelFormatter_->count = 2;
    thumbPicture_->loadPicture(platform.resources(), "BITMAP3");
    thumbPainter_->destination = track_.get();
    thumbPainter_->source = thumbPicture_.get();
    // joinLinks() joins only op1 of the two calculators, so these defaults act as their constant
    // second operands: x - 10 and x * 655.35.
    offsetSubtractor_->op2Default = TData(kThumbHalfWidth);
    levelMultiplier_->op2Default = TData(kLevelPerPixel);
    // The start tick draws from this value, because nothing has been stored in the memory by then
    // unless a drag or the work point came first.
    thumbOffset_->defaultValue = TData(start.thumbOffset);
    joinLinks();

    face_->setNameLists(platform.resources(), "Str6", "Str7", "Str8", "");
    face_->joinWork(volume_points::kWorkPlaceThumb, eventLink<&THIHub::doEvent>(*placementFanOut_));
    face_->joinVariable(volume_points::kVariableLevel, dataLink<&THIMemory::getValue>(*levelMemory_));
    face_->setHost(&host);
}

void TClassChildPanelEx_10A8C1C::setUpPanel() {
    elements::THIPanel& p = *panel_;
    p.left = 115;
    p.top = 5;
    // The width is the sum of the parts laid out below: left cap 0 to 4, track 5 to 104, right cap
    // 105 to 109.
    p.width = 110;
    p.height = 10;
    p.align = elements::Align::None;
    p.color = kTeal;
    p.outerBevel = elements::Bevel::None;
    p.innerBevel = elements::Bevel::Raised;
    p.bevelWidth = 0;
    p.borderWidth = 0;
    p.init();
}

void TClassChildPanelEx_10A8C1C::setUpTrack() {
    setImage(*track_, {5, 0, 100, 10});
    track_->color = kTeal;
    track_->ownCanvas = true;
    track_->accessibleName = "Громкость";
    track_->init();
}

void TClassChildPanelEx_10A8C1C::setUpCaps() {
    setImage(*leftCap_, {0, 0, 5, 10});
    leftCap_->init();
    leftCap_->loadPicture("BITMAP2");
    setImage(*rightCap_, {105, 0, 5, 10});
    rightCap_->init();
    rightCap_->loadPicture("BITMAP1");
}

void TClassChildPanelEx_10A8C1C::joinLinks() {
    elements::THIImage& t = *track_;
    KESTRUNE_JOIN(t.onMouseDown, eventLink<&elements::THITimer::doStart>(*dragTimer_));
    KESTRUNE_JOIN(t.onMouseUp, eventLink<&elements::THITimer::doStop>(*dragTimer_));

    KESTRUNE_JOIN(dragTimer_->onTimer, eventLink<&THIHub::doEvent>(*dragTickFanOut_));
    // The order matters. Clearing first removes the old thumb, and subtracting before drawing
    // matters because the painter reads its x from thumbOffset_, which the subtraction has just
    // filled. At x = 50 the offset becomes 40 and the level 50 * 655.35 = 32767.5.
    dragTickFanOut_->outputs(eventLink<&elements::THIImage::doClear>(t), eventLink<&THIMath::doSubtract>(*offsetSubtractor_),
                              eventLink<&THIImg_Bmp::doDraw>(*thumbPainter_), eventLink<&THIHub::doEvent>(*scaleRelay_));
    scaleRelay_->outputs(eventLink<&THIMath::doMultiply>(*levelMultiplier_));

    KESTRUNE_JOIN(offsetSubtractor_->op1, dataLink<&elements::THIWin::getMouseX>(t));
    KESTRUNE_JOIN(offsetSubtractor_->onResult, eventLink<&THIMemory::doValue>(*thumbOffset_));
    // The level is taken from the pointer's x itself, not from the thumb offset, so changing the
    // thumb's width would not change the volume.
    KESTRUNE_JOIN(levelMultiplier_->op1, dataLink<&elements::THIWin::getMouseX>(t));
    KESTRUNE_JOIN(levelMultiplier_->onResult, eventLink<&THIHub::doEvent>(*levelFanOut_, 0));
    KESTRUNE_JOIN(thumbPainter_->x, dataLink<&THIMemory::getValue>(*thumbOffset_));

    KESTRUNE_JOIN(startTimer_->onTimer, eventLink<&THIHub::doEvent>(*startTickFanOut_));
    startTickFanOut_->outputs(eventLink<&THIImg_Bmp::doDraw>(*thumbPainter_),
                               eventLink<&elements::THIFormatStr::doFormat>(*levelFormatter_));
    KESTRUNE_JOIN(levelFormatter_->onResult, eventLink<&THIHub::doEvent>(*startLevelFanOut_));
    // The start level is stored here and then again by levelFanOut_; both stores carry the same
    // text, so the second changes nothing.
    startLevelFanOut_->outputs(eventLink<&THIMemory::doValue>(*levelMemory_), eventLink<&THIHub::doEvent>(*levelFanOut_, 1));

    // Storing comes before sending, so a receiver that reads the level variable while handling the
    // event finds the new level.
    levelFanOut_->outputs(eventLink<&THIMemory::doValue>(*levelMemory_), face_->eventPoint(volume_points::kEventLevel));

    placementFanOut_->outputs(eventLink<&THIMemory::doValue>(*thumbOffset_), eventLink<&THIImg_Bmp::doDraw>(*thumbPainter_));
}

elements::THIMultiElementEx::Creator volumePanelCreator(platform::Platform& platform,
                                                        elements::THIWin& parentWindow,
                                                        const VolumeStart& start) {
    return elements::creatorFor<TClassChildPanelEx_10A8C1C>(platform, parentWindow, start);
}

VolumeStart volumeStartAt(std::int32_t level) {
    // Full volume comes only from the start tick, which draws the thumb at the right end; any
    // other level is one a drag sets, at x = level / 655.35 with the thumb centred on x.
    if (level == 65535) return kFullVolumeStart;
    // Inverts the two drag sums. Level 13107 gives x = 20 and a thumb offset of 10; level 0 gives
    // x = 0 and an offset of -10, which leaves the thumb's left half outside the track, just as a
    // drag to the left edge does.
    const std::int32_t x = TData(level / kLevelPerPixel).toInt();
    return {std::to_string(level), x - kThumbHalfWidth};
}

}  // namespace kestrune::panels
