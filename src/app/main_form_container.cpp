#include "app/main_form_container.h"

#include "display/display_panel.h"
#include "display/time_formatter.h"
#include "elements/init_list.h"
#include "panels/transport_panel.h"
#include "platform/cp1251.h"

namespace kestrune::app {

namespace {

constexpr std::int32_t kWindowBlue = 15780518;   // RGB 166, 202, 240

namespace tp = panels::transport_points;

// The network is built with event delivery off: it goes off before the first element is made.
platform::Platform& withDeliveryOff(platform::Platform& platform) {
    elements::setDeliveryEnabled(false);
    return platform;
}

}  // namespace

TClassMainForm_107D66C::TClassMainForm_107D66C(platform::Platform& platform)
    : platform_(withDeliveryOff(platform)), mainForm_(elements::freedLast, members, platform),
      playlist_(members, platform, *mainForm_), windowMover_(members, platform.windows()),
      startFanOut_(members, 2), timeTextFanOut_(members, 2), timeFormatterHost_(members),
      displayPanelHost_(members), transportPanelHost_(members), outputVolume_(members, platform.outputLevel()),
      playback_(members, platform, playlist_,
                playback::PlaybackNetwork::Hosts{*timeFormatterHost_, *displayPanelHost_, *transportPanelHost_}),
      keyboard_(members) {
    setUpMainForm();
    joinLinks();
    // A start from outside takes the double click's road to the line it selected.
    playlist_.outsidePaths().onPlay = playlist_.listView().onDblClick;
    setCreators();
    playlist_.createListView();
    joinKeyboard();
    mainForm_->onStart = elements::eventLink<&elements::THIHub::doEvent>(*startFanOut_, 0);
}

TClassMainForm_107D66C::~TClassMainForm_107D66C() {
    // Nothing that freeing sets off may reach another element.
    elements::setDeliveryEnabled(false);
    if (!started_) elements::discardInitList();
}

void TClassMainForm_107D66C::setUpMainForm() {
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
    f.mediaHotKeys = true;
    f.visible = true;
    f.enabled = true;
    f.init();
}

void TClassMainForm_107D66C::joinLinks() {
    windowMover_->windowHandle = elements::dataLink<&THIMainForm::getHandle>(*mainForm_);
    displayPanelHost_->joinEvent(display::display_points::kOnClick,
                                 elements::eventLink<&THIMoveWindow::doMove>(*windowMover_));
    startFanOut_->onEvent[0] = elements::eventLink<&panels::THIVolume::doReadVolume>(*outputVolume_);
    startFanOut_->onEvent[1] = transportPanelHost_->workPoint(tp::kWorkFirstStart);

    // Output volume: the slider's level arrives as the event's value (right) and is read
    // back through the transport panel (left); the read's right channel goes to a work point
    // that does nothing.
    transportPanelHost_->joinEvent(tp::kEventVolumeLevel,
                                   elements::eventLink<&panels::THIVolume::doSetVolume>(*outputVolume_));
    outputVolume_->left = transportPanelHost_->variablePoint(tp::kVariableVolumeLevel);
    outputVolume_->onRightVolume = transportPanelHost_->workPoint(tp::kWorkVolumePosition);

    // Time text: the length straight to the display, the position through the fan-out, whose
    // output 1 stays free.
    timeFormatterHost_->joinEvent(display::time_points::kLengthText,
                                  displayPanelHost_->workPoint(display::display_points::kLengthText));
    timeFormatterHost_->joinEvent(display::time_points::kPositionText,
                                  elements::eventLink<&elements::THIHub::doEvent>(*timeTextFanOut_));
    timeTextFanOut_->onEvent[0] = displayPanelHost_->workPoint(display::display_points::kTime);
}

void TClassMainForm_107D66C::joinKeyboard() {
    using elements::THIMultiElementEx;
    THIKeyboard& k = *keyboard_;
    THIMultiElementEx& transport = *transportPanelHost_;
    playback::THIMediaPlayer& player = playback_.mediaPlayer();
    // A button's click is the transport panel's event point; the keys fire the same points.
    k.onPlay = transport.raising(tp::kEventPlay);
    k.onPause = transport.raising(tp::kEventPause);
    k.onStop = transport.raising(tp::kEventStop);
    k.onNext = transport.raising(tp::kEventNext);
    k.onPrevious = transport.raising(tp::kEventPrevious);
    k.onBarPosition = transport.workPoint(tp::kWorkPosition);
    k.onBarRelease = transport.raising(tp::kEventMouseUp);
    k.onListEnter = playlist_.listView().onDblClick;
    k.onMenuItem = playlist_.popupMenu().onItem;
    k.onRemove = elements::eventLink<&playback::THIEntryRemover::doRemove>(playback_.entryRemover());
    k.playerActive = elements::dataLink<&playback::THIMediaPlayer::getActive>(player);
    k.position = elements::dataLink<&playback::THIMediaPlayer::getPosition>(player);
    k.length = elements::dataLink<&playback::THIMediaPlayer::getLength>(player);
    k.listView = &playlist_.listView();
    k.menu = &playlist_.popupMenu();
    mainForm_->keyboard = keyboard_.get();
}

void TClassMainForm_107D66C::setCreators() {
    timeFormatterHost_->setCreator(display::timeFormatterCreator(platform_));
    displayPanelHost_->setCreator(display::displayPanelCreator(platform_, *mainForm_));
    transportPanelHost_->setCreator(panels::transportPanelCreator(platform_, *mainForm_, volumeStart_));
}

void TClassMainForm_107D66C::start() {
    if (started_) return;
    started_ = true;
    mainForm_->show();
    elements::setDeliveryEnabled(true);
    elements::runInitList();
    if (platform::Window* window = mainForm_->window()) playlist_.outsidePaths().listen(*window);
}

void TClassMainForm_107D66C::openPaths(const std::vector<std::string>& paths) {
    if (started_) playlist_.outsidePaths().open(paths);
}

}  // namespace kestrune::app
