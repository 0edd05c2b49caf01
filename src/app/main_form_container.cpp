#include "app/main_form_container.h"

#include "display/display_panel.h"
#include "display/time_formatter.h"
#include "elements/init_list.h"
#include "panels/transport_panel.h"
#include "platform/cp1251.h"

namespace kestrune::app {

namespace {

constexpr std::int32_t kWindowBlue = 15780518;   // RGB 166, 202, 240

}  // namespace

TClassMainForm_107D66C::TClassMainForm_107D66C(platform::Platform& platform) : platform_(platform) {
    elements::setDeliveryEnabled(false);
    createMainForm();
    playlist_ = std::make_unique<playlist::PlaylistNetwork>(platform_, *mainForm_);
    createHosts();
    playback_ = std::make_unique<playback::PlaybackNetwork>(
        platform_, *playlist_,
        playback::PlaybackNetwork::Hosts{*timeFormatterHost_, *displayPanelHost_, *transportPanelHost_});
    joinLinks();
    setCreators();
    playlist_->createListView();
    mainForm_->onStart = elements::eventLink<&elements::THIHub::doEvent>(*startFanOut_, 0);
}

TClassMainForm_107D66C::~TClassMainForm_107D66C() {
    // Nothing that freeing sets off may reach another element.
    elements::setDeliveryEnabled(false);
    if (!started_) elements::discardInitList();
    playlist_.reset();
    windowMover_.reset();
    startFanOut_.reset();
    timeTextFanOut_.reset();
    timeFormatterHost_.reset();
    displayPanelHost_.reset();
    transportPanelHost_.reset();
    outputVolume_.reset();
    playback_.reset();
    mainForm_.reset();
}

void TClassMainForm_107D66C::createMainForm() {
    mainForm_ = std::make_unique<THIMainForm>(platform_);
    THIMainForm& f = *mainForm_;
    f.left = 20;
    f.top = 105;
    f.width = 244;
    f.height = 324;
    f.caption = platform::win1251("Kestrune v-0.4.6 (By Tavenor)");
    f.icon = "RADU";
    f.color = kWindowBlue;
    f.font = elements::TFontRec{};
    f.systemMenu = true;
    f.minimizeBox = false;
    f.maximizeBox = false;
    f.resizable = false;
    f.taskbarEntry = true;
    f.stayOnTop = false;
    f.toolWindow = false;
    f.dragByClientArea = false;
    f.visible = true;
    f.enabled = true;
    f.init();
}

void TClassMainForm_107D66C::createHosts() {
    windowMover_ = std::make_unique<THIMoveWindow>(platform_.windows());
    startFanOut_ = std::make_unique<elements::THIHub>(2);
    timeTextFanOut_ = std::make_unique<elements::THIHub>(2);
    timeFormatterHost_ = std::make_unique<elements::THIMultiElementEx>();
    displayPanelHost_ = std::make_unique<elements::THIMultiElementEx>();
    transportPanelHost_ = std::make_unique<elements::THIMultiElementEx>();
    outputVolume_ = std::make_unique<panels::THIVolume>(platform_.waveOut());
}

void TClassMainForm_107D66C::joinLinks() {
    windowMover_->windowHandle = elements::dataLink<&THIMainForm::getHandle>(*mainForm_);
    displayPanelHost_->joinEvent(points::kDisplayOnClick,
                                 elements::eventLink<&THIMoveWindow::doMove>(*windowMover_));
    startFanOut_->onEvent[0] = elements::eventLink<&panels::THIVolume::doReadVolume>(*outputVolume_);
    startFanOut_->onEvent[1] =
        elements::eventLink<&elements::THIMultiElementEx::doWork>(*transportPanelHost_, points::kTransportFirstStart);

    // Output volume: the slider's level arrives as the event's value (right) and is read
    // back through the transport panel (left); the read's right channel goes to a work point
    // that does nothing.
    transportPanelHost_->joinEvent(points::kTransportVolumeSet,
                                   elements::eventLink<&panels::THIVolume::doSetVolume>(*outputVolume_));
    outputVolume_->left = elements::dataLink<&elements::THIMultiElementEx::getVar>(*transportPanelHost_,
                                                                                  points::kTransportVolumeLevel);
    outputVolume_->onRightVolume = elements::eventLink<&elements::THIMultiElementEx::doWork>(
        *transportPanelHost_, points::kTransportVolumeShown);

    // Time text: the length straight to the display, the position through the fan-out, whose
    // output 1 stays free.
    timeFormatterHost_->joinEvent(display::time_points::kLengthText,
                                  elements::eventLink<&elements::THIMultiElementEx::doWork>(
                                      *displayPanelHost_, points::kDisplayLengthText));
    timeFormatterHost_->joinEvent(display::time_points::kPositionText,
                                  elements::eventLink<&elements::THIHub::doEvent>(*timeTextFanOut_));
    timeTextFanOut_->onEvent[0] =
        elements::eventLink<&elements::THIMultiElementEx::doWork>(*displayPanelHost_, points::kDisplayTime);
}

void TClassMainForm_107D66C::setCreators() {
    timeFormatterHost_->setCreator(display::timeFormatterCreator(platform_));
    displayPanelHost_->setCreator(display::displayPanelCreator(platform_, *mainForm_));
    transportPanelHost_->setCreator(panels::transportPanelCreator(platform_, *mainForm_));
}

void TClassMainForm_107D66C::start() {
    if (started_) return;
    started_ = true;
    mainForm_->show();
    elements::setDeliveryEnabled(true);
    elements::runInitList();
}

}  // namespace kestrune::app
