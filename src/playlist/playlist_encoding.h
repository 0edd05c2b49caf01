// The encoding of a playlist file on the disk.
//
// Older copies of the program read and write playlists in the system's legacy ANSI code page,
// so a playlist whose text fits there is written in it: exactly the bytes of playlist_text.h.
// One that does not fit, or whose bytes there would begin as the UTF-8 byte-order mark does
// (which a reader takes for the mark), is written as the mark followed by the text in UTF-8.
// Reading: bytes that begin with the mark are UTF-8, any others are in the legacy code page;
// the entries come out in the process's code page, as every path is held, and otherwise by the
// reading rules of playlist_text.h.
#ifndef KESTRUNE_PLAYLIST_PLAYLIST_ENCODING_H
#define KESTRUNE_PLAYLIST_PLAYLIST_ENCODING_H

#include <string>
#include <string_view>
#include <vector>

#include "platform/code_pages.h"

namespace kestrune::playlist {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string playlistFileBytes(const std::vector<std::string>& entries, platform::CodePages& pages);
std::vector<std::string> playlistFileEntries(std::string_view bytes, platform::CodePages& pages);

}  // namespace kestrune::playlist

#endif
