// How the main form joins the playback network and the playlist network to each other, and
// playback to the points of the transport panel, the display panel and the time formatter,
// through their hosts. The main form's joinPorts() calls it; the playback tests join the
// networks the same way, to stand-ins for the panels.
#ifndef KESTRUNE_APP_PLAYBACK_JOINS_H
#define KESTRUNE_APP_PLAYBACK_JOINS_H

#include "elements/container.h"
#include "playback/playback_network.h"
#include "playlist/playlist_network.h"

namespace kestrune::app {

struct PanelHosts {
    elements::THIMultiElementEx& transport;
    elements::THIMultiElementEx& display;
    elements::THIMultiElementEx& formatter;
};

void joinPlayback(playback::PlaybackNetwork& playback, playlist::PlaylistNetwork& playlist, const PanelHosts& panels);

}  // namespace kestrune::app

#endif
