// TClassMainForm_107D66C: the main window's container, which builds, starts and takes down
// the whole network of the main window.
//
// Construction runs with event delivery off. Creation order: the members below. First the
// main window element (its start step becomes the init list's first entry; its window, hidden,
// is the first one made); then the playlist's elements (its drop target appends its own start
// step here, after the main window's and before any host's); then the window mover, the start
// fan-out, the time-text fan-out, the three hosts and the output volume, the playback
// network's elements and the keyboard. joinPorts() then joins the networks, the hosts' points
// and the keyboard, each to what it needs of the others: the keys take the roads the buttons,
// the list view, the position bar and the menu take. The hosts' creators are set in the order
// time formatter, display panel, transport panel, which is the order the init list builds
// them in; only then may a subsystem create windows that fill what the panels leave (the list
// view). Last, the main window's start event is joined to the start fan-out.
//
// start() shows the window, switches delivery on and runs the init list: the start event
// (whose targets in the transport panel do not exist yet, so the hosts drop the calls), any
// drop target's registration, then the time formatter, the display panel, the transport panel
// and, right after it, the volume panel. Last, the window starts taking hand-overs from later
// launches. openPaths() then adds paths from outside (the command line's) and plays the first
// entry added by the double click's road, which a hand-over takes too.
//
// The state keeper reaches the networks through keptStateLinks() and the playlist's own port.
//
// The elements are freed in creation order, the main window element last. A container that
// never started discards the init list, so no step outlives its element.
#ifndef KESTRUNE_APP_MAIN_FORM_CONTAINER_H
#define KESTRUNE_APP_MAIN_FORM_CONTAINER_H

#include <string>
#include <vector>

#include "app/keyboard.h"
#include "app/main_form.h"
#include "app/move_window.h"
#include "app/output_volume.h"
#include "display/display_panel.h"
#include "elements/container.h"
#include "elements/hub.h"
#include "panels/volume_panel.h"
#include "platform/platform.h"
#include "playback/playback_network.h"
#include "playlist/playlist_network.h"

namespace kestrune::app {

// What the state keeper reads and sets (state_keeper.h).
struct KeptStateLinks {
    elements::DataLink currentIndex;
    elements::DataLink selectedLine;
    elements::DataLink level;
    elements::EventLink setCurrentIndex;
    elements::EventLink selectLine;
    elements::DataLink shuffle;
    elements::DataLink repeatTrack;
    elements::EventLink setShuffle;
    elements::EventLink setRepeatTrack;
};

class TClassMainForm_107D66C : public elements::Container {
public:
    explicit TClassMainForm_107D66C(platform::Platform& platform);
    ~TClassMainForm_107D66C() override;

    // Shows the window and runs the start steps; called once.
    void start();
    // Paths from outside, after start(): each takes the drop road, the first entry added plays.
    void openPaths(const std::vector<std::string>& paths);

    THIMainForm& mainForm() { return *mainForm_; }
    playlist::PlaylistNetwork& playlist() { return playlist_; }
    playback::PlaybackNetwork& playback() { return playback_; }
    THIMoveWindow& windowMover() { return *windowMover_; }
    elements::THIHub& startFanOut() { return *startFanOut_; }
    elements::THIHub& timeTextFanOut() { return *timeTextFanOut_; }
    elements::THIMultiElementEx& timeFormatterHost() { return *timeFormatterHost_; }
    elements::THIMultiElementEx& displayPanelHost() { return *displayPanelHost_; }
    elements::THIMultiElementEx& transportPanelHost() { return *transportPanelHost_; }
    THIVolume& outputVolume() { return *outputVolume_; }
    // Where the volume panel starts; set before start() to start from a kept level.
    panels::VolumeStart& volumeStart() { return volumeStart_; }
    THIKeyboard& keyboard() { return *keyboard_; }
    const KeptStateLinks& keptStateLinks() const { return keptStateLinks_; }

private:
    void setUpMainForm();
    void setCreators();
    void joinPorts();
    void joinKeyboard(const playlist::PlaylistNetwork::Inputs& list, const playback::PlaybackNetwork::Inputs& player);

    platform::Platform& platform_;
    bool started_ = false;
    panels::VolumeStart volumeStart_;
    KeptStateLinks keptStateLinks_;

    elements::Member<THIMainForm> mainForm_;
    playlist::PlaylistNetwork playlist_;
    elements::Member<THIMoveWindow> windowMover_;
    elements::Member<elements::THIHub> startFanOut_;
    elements::Member<elements::THIHub> timeTextFanOut_;
    elements::Member<elements::THIMultiElementEx> timeFormatterHost_;
    elements::Member<elements::THIMultiElementEx> displayPanelHost_;
    elements::Member<elements::THIMultiElementEx> transportPanelHost_;
    elements::Member<THIVolume> outputVolume_;
    playback::PlaybackNetwork playback_;
    elements::Member<THIKeyboard> keyboard_;
};

}  // namespace kestrune::app

#endif
