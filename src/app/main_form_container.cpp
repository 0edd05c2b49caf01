/*
 * Builds the main window's network in one pass of the constructor: settings go onto the form,
 * links are joined between elements that already exist, and creators are handed to the three
 * hosts. Control later enters through the form's events, the panels' event points and the
 * keyboard's links, and leaves through work points and variable points of the hosts, so a join can
 * name a point of a panel that is built only in start(). The input bundles of the playlist and
 * playback networks feed the joins, the keyboard and the links kept for the state keeper. Delivery
 * is off from the first initializer until start(), and again from the destructor on.
 */
#include "app/main_form_container.h"

#include "app/playback_joins.h"

#include "display/display_panel.h"
#include "display/time_formatter.h"
#include "elements/init_list.h"
#include "panels/transport_panel.h"
#include "platform/cp1251.h"

namespace kestrune::app {

namespace {

// Red is in the low byte and blue in the high one: 166 + 202 * 256 + 240 * 65536 = 15780518.
constexpr std::int32_t kWindowBlue = 15780518;   // RGB 166, 202, 240

namespace tp = panels::transport_points;
namespace dp = display::display_points;
namespace fp = display::time_points;

using elements::dataLink;
using elements::eventLink;

// The network is built with event delivery off: it goes off before the first element is made.
platform::Platform& withDeliveryOff(platform::Platform& platform) {
    // Runs inside the initializer of platform_, which is declared ahead of the elements, so the
    // switch is off before mainForm_ is made.
    elements::setDeliveryEnabled(false);
    return platform;
}

}  // namespace

// Members are initialized in the header's declaration order, whatever order is written here.
// platform_ must stay declared before mainForm_, and mainForm_ before playlist_, which is given a
// reference to the form.
TClassMainForm_107D66C::TClassMainForm_107D66C(platform::Platform& platform)
    : platform_(withDeliveryOff(platform)), mainForm_(elements::freedLast, members, "mainForm", platform),
      playlist_(members, platform, *mainForm_), windowMover_(members, "windowMover", platform.windows()),
      startFanOut_(members, "startFanOut", 2), timeTextFanOut_(members, "timeTextFanOut", 2),
      timeFormatterHost_(members, "timeFormatterHost"), displayPanelHost_(members, "displayPanelHost"),
      transportPanelHost_(members, "transportPanelHost"),
      outputVolume_(members, "outputVolume", platform.outputLevel()), playback_(members, platform),
      keyboard_(members, "keyboard") {
    setUpMainForm();
    joinPorts();
    setCreators();
    playlist_.createListView();
    KESTRUNE_JOIN(mainForm_->onStart, eventLink<&elements::THIHub::doEvent>(*startFanOut_, 0));
}

// The body runs before any member is destroyed, so the switch covers the freeing of all of them.
TClassMainForm_107D66C::~TClassMainForm_107D66C() {
    // Nothing that freeing sets off may reach another element.
    elements::setDeliveryEnabled(false);
    if (!started_) elements::discardInitList();
}

void TClassMainForm_107D66C::setUpMainForm() {
    THIMainForm& f = *mainForm_;
    // As outer bounds these span x from 20 to 264 and y from 105 to 429; the client area is
    // smaller.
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
    // Stays after the assignments, since the window is created here from the fields set above.
    f.init();
}

// Runs before setCreators(), so the points asked of the hosts here belong to panels that do not
// exist yet. Only links are set up; no event is fired.
void TClassMainForm_107D66C::joinPorts() {
    elements::THIMultiElementEx& transport = *transportPanelHost_;
    elements::THIMultiElementEx& display = *displayPanelHost_;
    elements::THIMultiElementEx& formatter = *timeFormatterHost_;
    const playlist::PlaylistNetwork::Inputs list = playlist_.inputs();
    const playback::PlaybackNetwork::Inputs player = playback_.inputs();

    // A press on the display strip moves the window.
    KESTRUNE_JOIN(windowMover_->windowHandle, dataLink<&THIMainForm::getHandle>(*mainForm_));
    // The mover reads the handle through its link at each press, so none is stored here.
    display.joinEvent(dp::kOnClick, eventLink<&THIMoveWindow::doMove>(*windowMover_));
    startFanOut_->outputs(eventLink<&THIVolume::doReadVolume>(*outputVolume_), transport.workPoint(tp::kWorkFirstStart));

    // Output volume: the slider's level arrives as the event's value (right) and is read
    // back through the transport panel (left); the read's right channel goes to a work point
    // that does nothing.
    transport.joinEvent(tp::kEventVolumeLevel, eventLink<&THIVolume::doSetVolume>(*outputVolume_));
    // The left half of the word read back goes nowhere, as onLeftVolume is not joined.
    KESTRUNE_JOIN(outputVolume_->left, transport.variablePoint(tp::kVariableVolumeLevel));
    KESTRUNE_JOIN(outputVolume_->onRightVolume, transport.workPoint(tp::kWorkVolumePosition));

    // Time text: the length straight to the display, the position through the fan-out, whose
    // output 1 stays free.
    formatter.joinEvent(fp::kLengthText, display.workPoint(dp::kLengthText));
    formatter.joinEvent(fp::kPositionText, eventLink<&elements::THIHub::doEvent>(*timeTextFanOut_));
    timeTextFanOut_->outputs(display.workPoint(dp::kTime), elements::unjoined);

    // The media keys are the system's hot keys only while a track plays or is paused.
    joinPlayback(playback_, playlist_, {transport, display, formatter, eventLink<&THIMainForm::doHoldMediaKeys>(*mainForm_)});
    joinKeyboard(list, player);
    // Filled during construction because StateKeeper takes these links in its own constructor,
    // before start(). The level has a link for reading but none for setting: a kept level goes in
    // through volumeStart_.
    keptStateLinks_ = {
        .currentIndex = player.currentIndex,
        .selectedLine = list.selectedIndex,
        .level = transport.variablePoint(tp::kVariableVolumeLevel),
        .setCurrentIndex = player.setCurrentIndex,
        .selectLine = list.selectLine,
        .shuffle = player.shuffleOn,
        .repeatTrack = player.repeatTrackOn,
        .setShuffle = player.setShuffle,
        .setRepeatTrack = player.setRepeatTrack,
    };
}

void TClassMainForm_107D66C::joinKeyboard(const playlist::PlaylistNetwork::Inputs& list,
                                          const playback::PlaybackNetwork::Inputs& player) {
    THIKeyboard& k = *keyboard_;
    elements::THIMultiElementEx& transport = *transportPanelHost_;
    // A button's click is the transport panel's event point; the keys raise the same points.
    KESTRUNE_JOIN(k.onPlay, transport.raising(tp::kEventPlay));
    // Raising the event point sends a key into whatever joinPlayback() joined there: here onPause
    // ends at the playback network's pause input.
    KESTRUNE_JOIN(k.onPause, transport.raising(tp::kEventPause));
    KESTRUNE_JOIN(k.onStop, transport.raising(tp::kEventStop));
    KESTRUNE_JOIN(k.onNext, transport.raising(tp::kEventNext));
    KESTRUNE_JOIN(k.onPrevious, transport.raising(tp::kEventPrevious));
    // Seeking by key takes two links: this one puts the position on the bar, and the release below
    // reaches barReleased. No mouse-down point is raised for it.
    KESTRUNE_JOIN(k.onBarPosition, transport.workPoint(tp::kWorkPosition));
    KESTRUNE_JOIN(k.onBarRelease, transport.raising(tp::kEventMouseUp));
    KESTRUNE_JOIN(k.onListEnter, player.doubleClick);
    KESTRUNE_JOIN(k.onMenuItem, list.menuItem);
    KESTRUNE_JOIN(k.onMenu, list.menuAtSelection);
    KESTRUNE_JOIN(k.onRemove, player.removeSelected);
    KESTRUNE_JOIN(k.onMoveUp, list.moveUp);
    KESTRUNE_JOIN(k.onMoveDown, list.moveDown);
    KESTRUNE_JOIN(k.playerActive, player.active);
    KESTRUNE_JOIN(k.position, player.position);
    KESTRUNE_JOIN(k.length, player.length);
    k.listWindow = list.listWindow;
    // A plain pointer; keyboard_ keeps the ownership.
    mainForm_->keyboard = keyboard_.get();
}

void TClassMainForm_107D66C::setCreators() {
    timeFormatterHost_->setCreator(display::timeFormatterCreator(platform_));
    displayPanelHost_->setCreator(display::displayPanelCreator(platform_, *mainForm_));
    // volumeStart_ still has its initial values here. StateKeeper may change it before start(),
    // and the creator is run only by the init list, so the kept level arrives in time.
    transportPanelHost_->setCreator(panels::transportPanelCreator(platform_, *mainForm_, volumeStart_));
}

void TClassMainForm_107D66C::start() {
    if (started_) return;
    started_ = true;
    // Shown while delivery is still off, so an event that showing sets off reaches no element.
    // Delivery must be on before the init list runs, or the start event would be lost.
    mainForm_->show();
    elements::setDeliveryEnabled(true);
    elements::runInitList();
    if (platform::Window* window = mainForm_->window()) playlist_.listen(*window);
}

void TClassMainForm_107D66C::openPaths(const std::vector<std::string>& paths) {
    // Paths that come before start() are dropped, not queued.
    if (started_) playlist_.openPaths(paths);
}

}  // namespace kestrune::app
