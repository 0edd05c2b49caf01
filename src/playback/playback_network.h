// The playback part of the main window's network: the media player, the track choice (play,
// next, previous, the advance at the end of a track, pause, stop) and the position and seek
// road of the position bar.
//
// Order. The constructor creates the elements in their fixed order (the media player, the
// track-choice elements, then the position timer and the seek elements), sets them and joins
// their links, including the points of the hosts it is given; it must run while event
// delivery is off, after the hosts exist. The position timer runs from construction. The
// destructor frees the elements in creation order, so the media player closes its device
// first.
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
#ifndef KESTRUNE_PLAYBACK_PLAYBACK_NETWORK_H
#define KESTRUNE_PLAYBACK_PLAYBACK_NETWORK_H

#include <cstdint>
#include <memory>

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
#include "playback/media_player.h"
#include "playlist/playlist_network.h"

namespace kestrune::playback {


// The display panel's work point "Text".
inline constexpr std::uint16_t kDisplayText = 0;

// The index playback goes on with after the last entry.
inline constexpr const char* kWrapExpression = "0";

class PlaybackNetwork {
public:
    struct Hosts {
        elements::THIMultiElementEx& timeFormatter;
        elements::THIMultiElementEx& displayPanel;
        elements::THIMultiElementEx& transportPanel;
    };

    PlaybackNetwork(platform::Platform& platform, playlist::PlaylistNetwork& playlist, Hosts hosts);
    ~PlaybackNetwork();

    PlaybackNetwork(const PlaybackNetwork&) = delete;
    PlaybackNetwork& operator=(const PlaybackNetwork&) = delete;

    THIMediaPlayer& mediaPlayer() { return *mediaPlayer_; }
    elements::THIMemory& currentTrackIndex() { return *currentIndex_; }
    elements::THITimer& positionTimer() { return *positionTimer_; }

private:
    void createTrackChoice(platform::Platform& platform);
    void createPositionRoad(platform::Platform& platform);
    void linkTrackChoice(playlist::PlaylistNetwork& playlist, Hosts hosts);
    void linkPositionRoad(Hosts hosts);

    // Creation order.
    std::unique_ptr<THIMediaPlayer> mediaPlayer_;
    std::unique_ptr<elements::THIMemory> currentIndex_;
    std::unique_ptr<elements::THIGetData> selectedIndexSource_;
    std::unique_ptr<elements::THIDoData> selectedIndexReader_;
    std::unique_ptr<elements::THIHub> doubleClickFanOut_;
    std::unique_ptr<elements::THIHub> playIndexFanOut_;
    std::unique_ptr<elements::THIIf_else> pastEndTest_;
    std::unique_ptr<elements::THIMathParse> wrapValue_;
    std::unique_ptr<elements::THIMath> nextAdder_;
    std::unique_ptr<elements::THIMath> previousSubtractor_;
    std::unique_ptr<elements::THIHub> stepFanIn_;
    std::unique_ptr<THIArrayRW> trackReader_;
    std::unique_ptr<elements::THIGetData> trackPathSource_;
    std::unique_ptr<elements::THIHub> trackStartFanOut_;
    std::unique_ptr<elements::THIDoData> lengthReader_;
    std::unique_ptr<elements::THIHub> lengthFanOut_;
    std::unique_ptr<elements::THIDoData> selectedTextReader_;
    // Position and seeking.
    std::unique_ptr<elements::THITimer> positionTimer_;
    std::unique_ptr<elements::THIDoData> positionReader_;
    std::unique_ptr<elements::THIHub> positionFanOut_;
    std::unique_ptr<elements::THIHub> seekFanOut_;
    std::unique_ptr<elements::THIDoData> seekReader_;
};

}  // namespace kestrune::playback

#endif
