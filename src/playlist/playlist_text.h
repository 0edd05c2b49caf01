// The bytes of a playlist file and the entries they hold.
//
// Writing: every entry, in order, followed by CR LF; no header, no trailer, so no entries make
// no bytes. Reading takes the irregular files too: a line ends at CR or CR LF (an LF right
// after the CR belongs to it), an LF elsewhere is part of the line, two separators in a row
// give an empty entry, text after the last separator is a final entry when it is not empty,
// and a NUL at the start of a line ends the list. Nothing is trimmed, tested or limited.
//
// This is not the string-list resources' splitter: those lists have rules of their own.
#ifndef KESTRUNE_PLAYLIST_PLAYLIST_TEXT_H
#define KESTRUNE_PLAYLIST_PLAYLIST_TEXT_H

#include <string>
#include <string_view>
#include <vector>

namespace kestrune::playlist {

std::string playlistBytes(const std::vector<std::string>& entries);
std::vector<std::string> playlistEntries(std::string_view bytes);

}  // namespace kestrune::playlist

#endif
