/*
 * Closes the loop between panels, playback and playlist: panel events enter playback, its results
 * go out to the panels and the list, and the list's requests come back to playback. The function
 * only hands links over and keeps nothing; data moves later, when an event fires or an input is
 * read.
 */
#include "app/playback_joins.h"

#include "display/display_panel.h"
#include "display/time_formatter.h"
#include "panels/transport_panel.h"

namespace kestrune::app {

void joinPlayback(playback::PlaybackNetwork& playback, playlist::PlaylistNetwork& playlist, const PanelHosts& panels) {
    namespace tp = panels::transport_points;
    namespace fp = display::time_points;
    elements::THIMultiElementEx& transport = panels.transport;
    // Both bundles are taken before either join(), so each network can be given links into the
    // other.
    const playlist::PlaylistNetwork::Inputs list = playlist.inputs();
    const playback::PlaybackNetwork::Inputs player = playback.inputs();

    // The buttons and the position bar.
    transport.joinEvent(tp::kEventPlay, player.play);
    transport.joinEvent(tp::kEventNext, player.next);
    transport.joinEvent(tp::kEventPrevious, player.previous);
    transport.joinEvent(tp::kEventStop, player.stop);
    transport.joinEvent(tp::kEventPause, player.pause);
    transport.joinEvent(tp::kEventMouseDown, player.barPressed);
    // The main form's keyboard raises this point without a mouse-down first, so barReleased can
    // arrive with no barPressed before it.
    transport.joinEvent(tp::kEventMouseUp, player.barReleased);

    // Designated initializers must follow the declaration order, and a field left out still
    // compiles with its default, so a new input has to be added here by hand. barPosition sends a
    // position to the bar, while barValue reads the bar's own.
    playback.join({
        .count = list.count,
        .selectedIndex = list.selectedIndex,
        .selectedText = list.selectedText,
        .entries = list.entries,
        .renumbering = list.renumbering,
        .selectLine = list.selectLine,
        .removeEntry = list.removeEntry,
        .removeLine = list.removeLine,
        .barMax = transport.workPoint(tp::kWorkMax),
        .barPosition = transport.workPoint(tp::kWorkPosition),
        .barValue = transport.variablePoint(tp::kVariablePosition),
        .lengthText = panels.formatter.workPoint(fp::kLength),
        .positionText = panels.formatter.workPoint(fp::kPosition),
        .plays = panels.formatter.workPoint(fp::kPlays),
        .trackTitle = panels.display.workPoint(display::display_points::kText),
        .activeChanged = panels.activeChanged,
        .playingChanged = list.showPlaying,
    });
    // A start from outside takes the double click's road to the line it selected.
    playlist.join({
        .play = player.doubleClick,
        .entryAdded = player.entryAdded,
        .listReplaced = player.listReplaced,
        .listRenumbered = player.listRenumbered,
        .toggleShuffle = player.toggleShuffle,
        .toggleRepeatTrack = player.toggleRepeatTrack,
        .toggleStopAfterTrack = player.toggleStopAfterTrack,
        .shuffleOn = player.shuffleOn,
        .repeatTrackOn = player.repeatTrackOn,
        .stopAfterTrackOn = player.stopAfterTrackOn,
        .playing = player.active,
        .playingIndex = player.namedIndex,
    });
}

}  // namespace kestrune::app
