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

constexpr std::uint16_t kEventLevel = 0;          // "gromkost"
constexpr std::uint16_t kWorkPlaceThumb = 0;      // "perviy_zapuskposizia_polzunka"
constexpr std::uint16_t kVariableLevel = 0;       // "gromkosti"

constexpr int kTickMs = 50;
constexpr int kDragTicks = 40;
constexpr double kLevelPerPixel = 655.35;
constexpr std::int32_t kThumbHalfWidth = 10;
constexpr std::int32_t kThumbOffsetAtStart = 80;

void setImage(elements::THIImage& image, platform::Rect bounds) {
    image.left = bounds.left;
    image.top = bounds.top;
    image.width = bounds.width;
    image.height = bounds.height;
    image.align = elements::Align::None;
    image.keepSize = true;
}

}  // namespace

TClassChildPanelEx_10A8C1C::TClassChildPanelEx_10A8C1C(platform::Platform& platform,
                                                       elements::THIMultiElementEx& host,
                                                       elements::THIWin& parentWindow) {
    panel_ = std::make_unique<elements::THIPanel>(platform, &parentWindow);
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
    levelFormatter_ = std::make_unique<elements::THIFormatStr>();
    createTrack(platform);
    thumbPainter_ = std::make_unique<THIImg_Bmp>();
    thumbPicture_ = std::make_unique<THIBitmap>();
    dragTickFanOut_ = std::make_unique<THIHub>(4);
    offsetSubtractor_ = std::make_unique<THIMath>();
    thumbOffset_ = std::make_unique<THIMemory>();
    dragTimer_ = std::make_unique<elements::THITimer>(platform.timers(), kTickMs, false, kDragTicks);
    createCaps(platform);
    startTickFanOut_ = std::make_unique<THIHub>(2);
    startTimer_ = std::make_unique<elements::THITimer>(platform.timers(), kTickMs, true, 1);
    levelMultiplier_ = std::make_unique<THIMath>();
    scaleRelay_ = std::make_unique<THIHub>(1);
    placementFanOut_ = std::make_unique<THIHub>(2);
    levelFanOut_ = std::make_unique<THIHub>(2);
    startLevelFanOut_ = std::make_unique<THIHub>(2);
    levelMemory_ = std::make_unique<THIMemory>();

    levelFormatter_->mask = "65535";
    levelFormatter_->count = 2;
    thumbPicture_->loadPicture(platform.resources(), "BITMAP3");
    thumbPainter_->destination = track_.get();
    thumbPainter_->source = thumbPicture_.get();
    offsetSubtractor_->op2Default = TData(kThumbHalfWidth);
    levelMultiplier_->op2Default = TData(kLevelPerPixel);
    thumbOffset_->defaultValue = TData(kThumbOffsetAtStart);
    joinLinks();

    face_->setNameLists(platform.resources(), "Str6", "Str7", "Str8", "");
    face_->joinWork(kWorkPlaceThumb, eventLink<&THIHub::doEvent>(*placementFanOut_));
    face_->joinVariable(kVariableLevel, dataLink<&THIMemory::getValue>(*levelMemory_));
    face_->setHost(&host);
    outwardFace_ = face_.get();
}

void TClassChildPanelEx_10A8C1C::createTrack(platform::Platform& platform) {
    track_ = std::make_unique<elements::THIImage>(platform, panel_.get());
    setImage(*track_, {5, 0, 100, 10});
    track_->color = kTeal;
    track_->ownCanvas = true;
    track_->init();
}

void TClassChildPanelEx_10A8C1C::createCaps(platform::Platform& platform) {
    leftCap_ = std::make_unique<elements::THIImage>(platform, panel_.get());
    setImage(*leftCap_, {0, 0, 5, 10});
    leftCap_->init();
    leftCap_->loadPicture("BITMAP2");
    rightCap_ = std::make_unique<elements::THIImage>(platform, panel_.get());
    setImage(*rightCap_, {105, 0, 5, 10});
    rightCap_->init();
    rightCap_->loadPicture("BITMAP1");
}

void TClassChildPanelEx_10A8C1C::joinLinks() {
    elements::THIImage& t = *track_;
    t.onMouseDown = eventLink<&elements::THITimer::doStart>(*dragTimer_);
    t.onMouseUp = eventLink<&elements::THITimer::doStop>(*dragTimer_);

    dragTimer_->onTimer = eventLink<&THIHub::doEvent>(*dragTickFanOut_);
    dragTickFanOut_->onEvent[0] = eventLink<&elements::THIImage::doClear>(t);
    dragTickFanOut_->onEvent[1] = eventLink<&THIMath::doSubtract>(*offsetSubtractor_);
    dragTickFanOut_->onEvent[2] = eventLink<&THIImg_Bmp::doDraw>(*thumbPainter_);
    dragTickFanOut_->onEvent[3] = eventLink<&THIHub::doEvent>(*scaleRelay_);
    scaleRelay_->onEvent[0] = eventLink<&THIMath::doMultiply>(*levelMultiplier_);

    offsetSubtractor_->op1 = dataLink<&elements::THIWin::getMouseX>(t);
    offsetSubtractor_->onResult = eventLink<&THIMemory::doValue>(*thumbOffset_);
    levelMultiplier_->op1 = dataLink<&elements::THIWin::getMouseX>(t);
    levelMultiplier_->onResult = eventLink<&THIHub::doEvent>(*levelFanOut_, 0);
    thumbPainter_->x = dataLink<&THIMemory::getValue>(*thumbOffset_);

    startTimer_->onTimer = eventLink<&THIHub::doEvent>(*startTickFanOut_);
    startTickFanOut_->onEvent[0] = eventLink<&THIImg_Bmp::doDraw>(*thumbPainter_);
    startTickFanOut_->onEvent[1] = eventLink<&elements::THIFormatStr::doFormat>(*levelFormatter_);
    levelFormatter_->onResult = eventLink<&THIHub::doEvent>(*startLevelFanOut_);
    startLevelFanOut_->onEvent[0] = eventLink<&THIMemory::doValue>(*levelMemory_);
    startLevelFanOut_->onEvent[1] = eventLink<&THIHub::doEvent>(*levelFanOut_, 1);

    levelFanOut_->onEvent[0] = eventLink<&THIMemory::doValue>(*levelMemory_);
    levelFanOut_->onEvent[1] = eventLink<&elements::THIEditMultiEx::doEvent>(*face_, kEventLevel);

    placementFanOut_->onEvent[0] = eventLink<&THIMemory::doValue>(*thumbOffset_);
    placementFanOut_->onEvent[1] = eventLink<&THIImg_Bmp::doDraw>(*thumbPainter_);
}

TClassChildPanelEx_10A8C1C::~TClassChildPanelEx_10A8C1C() {
    face_.reset();
    levelFormatter_.reset();
    track_.reset();
    thumbPainter_.reset();
    thumbPicture_.reset();
    dragTickFanOut_.reset();
    offsetSubtractor_.reset();
    thumbOffset_.reset();
    dragTimer_.reset();
    leftCap_.reset();
    rightCap_.reset();
    startTickFanOut_.reset();
    startTimer_.reset();
    levelMultiplier_.reset();
    scaleRelay_.reset();
    placementFanOut_.reset();
    levelFanOut_.reset();
    startLevelFanOut_.reset();
    levelMemory_.reset();
    panel_.reset();
}

elements::THIMultiElementEx::Creator volumePanelCreator(platform::Platform& platform,
                                                        elements::THIWin& parentWindow) {
    return elements::creatorFor<TClassChildPanelEx_10A8C1C>(platform, parentWindow);
}

}  // namespace kestrune::panels
