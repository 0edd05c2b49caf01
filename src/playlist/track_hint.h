// What a playlist line's tooltip shows of its entry: "Artist — Title" (or the one of them its
// tags hold), the album, and the full path, each on a line of its own ("\r\n" between them);
// the path alone for a file with no such tags or one that cannot be read. The tags are read
// here, when the tooltip asks, and only then. Text in the process's code page.
#ifndef KESTRUNE_PLAYLIST_TRACK_HINT_H
#define KESTRUNE_PLAYLIST_TRACK_HINT_H

#include <string>

#include "platform/code_pages.h"
#include "platform/files.h"

namespace kestrune::playlist {

std::string trackHint(platform::FileSystem& files, platform::CodePages& codePages, const std::string& path);

}  // namespace kestrune::playlist

#endif
