// The playback part of the main window's network: the media player, the track choice (play,
// next, previous, the advance at the end of a track, pause, stop) and the position and seek
// road of the position bar.
//
// Order. The constructor creates the elements in the order of the members below (the media
// player, the track-choice elements, then the position timer and the seek elements),
// enrolling them with the members it is given, which free them in that order, so the media
// player closes its device first. It sets them and joins their links, including the points of
// the hosts it is given; it must run while event delivery is off, after the hosts exist. The
// position timer runs from construction.
//
// Choose and start an index i (the play-index fan-out), each step to its end in turn:
//   1. i >= count? the current-track index becomes the wrap index (0), otherwise i;
//   2. the entry at the current-track index, when there is one, is opened and played; its
//      length goes to the bar's maximum, then to the time formatter, whose "K_plays" follows;
//      then the selected line's text goes to the display's "Text";
//   3. line i is selected (none when i is outside the list).
// play and a double click choose the selected line; next and the end of a track the current
// index + 1, previous the current index - 1.
//
// Position: every 1000 ms the player's position goes to the bar, then to the time formatter.
// A press on the bar stops the timer; the release starts it and seeks to the bar's position.
//
// Removing the selected entry (the entry remover, made last): the path list and the list view
// lose it, and the current-track index goes on naming the same tracks (see entry_remover.h);
// a track chosen afterwards closes the gap of a removed current entry.
#ifndef KESTRUNE_PLAYBACK_PLAYBACK_NETWORK_H
#define KESTRUNE_PLAYBACK_PLAYBACK_NETWORK_H

#include <cstdint>

#include "elements/arithmetic.h"
#include "elements/container.h"
#include "elements/do_data.h"
#include "elements/get_data.h"
#include "elements/hub.h"
#include "elements/if_else.h"
#include "elements/math_parse.h"
#include "elements/memory.h"
#include "elements/timer.h"
#include "panels/transport_panel.h"
#include "platform/platform.h"
#include "playback/array_rw.h"
#include "playback/entry_remover.h"
#include "playback/media_player.h"
#include "playlist/playlist_network.h"

namespace kestrune::playback {


// The index playback goes on with after the last entry.
inline constexpr const char* kWrapExpression = "0";

class PlaybackNetwork {
public:
    struct Hosts {
        elements::THIMultiElementEx& timeFormatter;
        elements::THIMultiElementEx& displayPanel;
        elements::THIMultiElementEx& transportPanel;
    };

    // The elements join `members`.
    PlaybackNetwork(elements::Members& members, platform::Platform& platform, playlist::PlaylistNetwork& playlist,
                    Hosts hosts);

    PlaybackNetwork(const PlaybackNetwork&) = delete;
    PlaybackNetwork& operator=(const PlaybackNetwork&) = delete;

    THIMediaPlayer& mediaPlayer() { return *mediaPlayer_; }
    elements::THIMemory& currentTrackIndex() { return *currentIndex_; }
    elements::THITimer& positionTimer() { return *positionTimer_; }
    THIEntryRemover& entryRemover() { return *entryRemover_; }

private:
    void setUpTrackChoice();
    void linkTrackChoice(playlist::PlaylistNetwork& playlist, Hosts hosts);
    void linkPositionRoad(Hosts hosts);
    void linkRemoval(playlist::PlaylistNetwork& playlist);

    elements::Member<THIMediaPlayer> mediaPlayer_;
    elements::Member<elements::THIMemory> currentIndex_;
    elements::Member<elements::THIGetData> selectedIndexSource_;
    elements::Member<elements::THIDoData> selectedIndexReader_;
    elements::Member<elements::THIHub> doubleClickFanOut_;
    elements::Member<elements::THIHub> playIndexFanOut_;
    elements::Member<elements::THIIf_else> pastEndTest_;
    elements::Member<elements::THIMathParse> wrapValue_;
    elements::Member<elements::THIMath> nextAdder_;
    elements::Member<elements::THIMath> previousSubtractor_;
    elements::Member<elements::THIHub> stepFanIn_;
    elements::Member<THIArrayRW> trackReader_;
    elements::Member<elements::THIGetData> trackPathSource_;
    elements::Member<elements::THIHub> trackStartFanOut_;
    elements::Member<elements::THIDoData> lengthReader_;
    elements::Member<elements::THIHub> lengthFanOut_;
    elements::Member<elements::THIDoData> selectedTextReader_;
    // The user's play and stop also start a new pass-over round.
    elements::Member<elements::THIHub> playFanOut_;
    elements::Member<elements::THIHub> stopFanOut_;
    // Position and seeking.
    elements::Member<elements::THITimer> positionTimer_;
    elements::Member<elements::THIDoData> positionReader_;
    elements::Member<elements::THIHub> positionFanOut_;
    elements::Member<elements::THIHub> seekFanOut_;
    elements::Member<elements::THIDoData> seekReader_;
    // Removing an entry.
    elements::Member<THIEntryRemover> entryRemover_;
};

}  // namespace kestrune::playback

#endif
