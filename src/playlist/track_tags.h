// A track's title, artist and album, read from the tags in its file: ID3v2.2, 2.3 and 2.4 at
// the start, ID3v1 at the end, the content descriptions of an ASF (WMA) header, and a RIFF
// (WAV) file's LIST/INFO chunk (INAM, IART, IPRD).
//
// Only the bytes needed are read: headers, and the bodies of the frames, objects and chunks that
// hold text; everything else (a picture of megabytes, the sound) is passed over by its size.
// An ID3v2 tag unsynchronised as a whole (2.2, 2.3) is read whole, since its frames' headers are
// only found in the undone bytes.
//
// Sizes are never trusted. A tag that runs past the end of the file is read as far as the file
// goes, its whole frames taken; a frame, object or chunk whose size runs past its tag or the file,
// or is zero where that cannot be, ends the reading of that tag there; a compressed or encrypted
// frame is passed over. What an ID3v2 tag leaves empty, an ID3v1 tag at the end fills.
//
// Text comes back in the process's code page. ID3v1, ID3v2's encoding 0 and INFO text are bytes
// of the system's legacy code page; UTF-16 and UTF-8 text is turned into the process's page.
// Each text ends at its first terminator, and trailing spaces are dropped.
#ifndef KESTRUNE_PLAYLIST_TRACK_TAGS_H
#define KESTRUNE_PLAYLIST_TRACK_TAGS_H

#include <string>

#include "platform/code_pages.h"
#include "platform/files.h"

namespace kestrune::playlist {

struct TrackTags {
    std::string title;
    std::string artist;
    std::string album;
    bool operator==(const TrackTags&) const = default;
    bool empty() const { return title.empty() && artist.empty() && album.empty(); }
};

TrackTags readTrackTags(platform::FileReader& file, platform::CodePages& codePages);

}  // namespace kestrune::playlist

#endif
