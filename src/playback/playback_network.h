// The playback part of the main window's network: the media player, the track choice (play,
// next, previous, the advance at the end of a track, pause, stop) and the position and seek
// road of the position bar.
//
// Order. The constructor creates the elements in the order of the members below (the media
// player, the track-choice elements, then the position timer and the seek elements),
// enrolling them with the members it is given, which free them in that order, so the media
// player closes its device first, and joins the links among them. join() joins what it needs
// of the other networks; both run while event delivery is off. The position timer runs from
// construction.
//
// Ports: Inputs are what the other networks fire and read, Needs what this one fires and reads
// of theirs; src/app/ joins them. The wiring itself is in tests/roads.txt.
//
// Choosing and starting an index i runs each step to its end in turn:
//   1. i >= count? the current-track index becomes the wrap index (0), otherwise i;
//   2. the entry at the current-track index, when there is one, is opened and played; its
//      length goes to the bar's maximum, then to the time text, whose "K_plays" follows;
//      then the selected line's text goes to the display's title;
//   3. line i is selected (none when i is outside the list).
// Play and a double click choose the selected line; next and the end of a track the current
// index + 1, previous the current index - 1, unless a play mode chooses otherwise
// (play_order.h): shuffle, repeat the track, stop after the track. The user's play, double click and stop also start
// a new pass-over round (media_player.h).
// Shortly before a track ends the player opens ahead the entry the play order would choose at
// the end (its getNext), and plays that device if the end chooses the same path (media_player.h).
//
// Position: every 1000 ms the player's position goes to the bar, then to the time text. A
// press on the bar stops the timer, so the thumb stays where the user holds it; the release
// starts it and seeks to the bar's position.
//
// Removing the selected entry: the path list and the list view lose it, and the current-track
// index goes on naming the same tracks (entry_remover.h). A change of the list that moves or
// takes out entries (listRenumbered) keeps the index and the play order on the same entries.
#ifndef KESTRUNE_PLAYBACK_PLAYBACK_NETWORK_H
#define KESTRUNE_PLAYBACK_PLAYBACK_NETWORK_H

#include <cstdint>

#include "elements/arithmetic.h"
#include "elements/array_access.h"
#include "elements/container.h"
#include "elements/do_data.h"
#include "elements/get_data.h"
#include "elements/hub.h"
#include "elements/if_else.h"
#include "elements/math_parse.h"
#include "elements/memory.h"
#include "elements/timer.h"
#include "platform/platform.h"
#include "playback/array_rw.h"
#include "playback/entry_remover.h"
#include "playback/media_player.h"
#include "playback/play_order.h"

namespace kestrune::playback {


// The index playback goes on with after the last entry.
inline constexpr const char* kWrapExpression = "0";

class PlaybackNetwork {
public:
    struct Inputs {
        elements::EventLink play;
        elements::EventLink next;
        elements::EventLink previous;
        elements::EventLink pause;
        elements::EventLink stop;
        elements::EventLink barPressed;
        elements::EventLink barReleased;
        elements::EventLink doubleClick;          // a line chosen to play
        elements::EventLink removeSelected;       // the selected entry leaves the playlist
        elements::EventLink setCurrentIndex;      // the current-track index, as kept
        elements::EventLink entryAdded;           // an entry joined the end of the list
        elements::EventLink listReplaced;         // the list was cleared or opened
        elements::EventLink listRenumbered;       // entries moved or left, as Needs::renumbering tells
        elements::EventLink toggleShuffle;
        elements::EventLink toggleRepeatTrack;
        elements::EventLink toggleStopAfterTrack;
        elements::EventLink setShuffle;           // 1 on, 0 off, as kept
        elements::EventLink setRepeatTrack;
        elements::DataLink currentIndex;
        // The current-track index while its entry is still the one in the list, else -1.
        elements::DataLink namedIndex;
        elements::DataLink active;                // 1 while a track plays or is paused
        elements::DataLink position;              // milliseconds
        elements::DataLink length;                // milliseconds
        elements::DataLink shuffleOn;             // 1 while on, else 0
        elements::DataLink repeatTrackOn;
        elements::DataLink stopAfterTrackOn;
    };
    struct Needs {
        // Of the playlist.
        elements::DataLink count;
        elements::DataLink selectedIndex;
        elements::DataLink selectedText;
        const elements::ArrayAccess* entries = nullptr;
        // For each entry before the last change of the list, its index after it (-1: it left).
        const elements::ArrayAccess* renumbering = nullptr;
        elements::EventLink selectLine;
        elements::EventLink removeEntry;
        elements::EventLink removeLine;
        // Of the position bar.
        elements::EventLink barMax;
        elements::EventLink barPosition;
        elements::DataLink barValue;
        // Of the time text and the display.
        elements::EventLink lengthText;
        elements::EventLink positionText;
        elements::EventLink plays;
        elements::EventLink trackTitle;
        // Of the main form: 1 when a track starts to play or pause, 0 when none does any more.
        elements::EventLink activeChanged;
        // Of the list: a track started or stopped.
        elements::EventLink playingChanged;
    };

    // The elements join `members`.
    PlaybackNetwork(elements::Members& members, platform::Platform& platform);

    PlaybackNetwork(const PlaybackNetwork&) = delete;
    PlaybackNetwork& operator=(const PlaybackNetwork&) = delete;

    Inputs inputs();
    void join(const Needs& needs);

    // The elements, for tests.
    THIMediaPlayer& mediaPlayer() { return *mediaPlayer_; }
    elements::THIMemory& currentTrackIndex() { return *currentIndex_; }
    elements::THITimer& positionTimer() { return *positionTimer_; }
    THIEntryRemover& entryRemover() { return *entryRemover_; }
    THIPlayOrder& playOrder() { return *playOrder_; }

private:
    void setUpTrackChoice();
    void linkTrackChoice();
    void linkPositionRoad();
    void linkRemoval();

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
    elements::Member<elements::THIHub> removalFanOut_;
    // The play modes, between the steps and the list-order road.
    elements::Member<THIPlayOrder> playOrder_;
    // A change of many entries at once: the current index first, then the play order.
    elements::Member<elements::THIHub> renumberFanOut_;
    // A new list: the play order's, then the index names no entry.
    elements::Member<elements::THIHub> replacedFanOut_;
};

}  // namespace kestrune::playback

#endif
