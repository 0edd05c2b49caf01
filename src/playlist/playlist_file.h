// Playlist files: their text, their encoding on the disk, reading one and writing one, and
// the extension rules that tell a track and a playlist from other files.
//
// The ".plsg" text. Writing: every entry, in order, followed by CR LF; no header, no trailer,
// so no entries make no bytes. Reading takes the irregular files too: a line ends at CR or
// CR LF (an LF right after the CR belongs to it), an LF elsewhere is part of the line, two
// separators in a row give an empty entry, text after the last separator is a final entry
// when it is not empty, and a NUL at the start of a line ends the list. Nothing is trimmed,
// tested or limited. (This is not the string-list resources' splitter: those lists have rules
// of their own.)
//
// The ".plsg" encoding. Older copies of the program read and write playlists in the system's
// legacy ANSI code page, so a playlist whose text fits there is written in it: exactly the
// bytes of the text. One that does not fit, or whose bytes there would begin as the UTF-8
// byte-order mark does (which a reader takes for the mark), is written as the mark followed by
// the text in UTF-8. Reading: bytes that begin with the mark are UTF-8, any others are in the
// legacy code page; the entries come out in the process's code page, as every path is held.
//
// Formats. Each playlist format is one row of kPlaylistFormats: its extension and its two
// directions. A file is read and written in the format its extension names, letter case
// ignored; a name with no known extension is taken as the first row's, as a name typed into
// the open dialog always was.
#ifndef KESTRUNE_PLAYLIST_PLAYLIST_FILE_H
#define KESTRUNE_PLAYLIST_PLAYLIST_FILE_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "elements/file_part.h"
#include "platform/code_pages.h"
#include "platform/files.h"

namespace kestrune::playlist {

// --- The extension rules ------------------------------------------------------------------

// A track is a file whose extension is one of these in any letter case, as the system compares
// names. The extension is the one the candidate road's file part cuts as cutTrackExtension()
// sets it: from the last '.' of the whole path on (a dot in a folder name counts when the
// file's name has none), without the dot, its ASCII letters in lower case. The road compares
// it with each row in turn; isTrackPath() is the same rule in one call, for code off the road.
inline constexpr const char* kTrackExtensions[] = {"mp3", "wav", "wma", "flac", "ogg", "oga", "opus", "m4a", "aac"};

void cutTrackExtension(elements::THIFilePart& part);
bool isTrackPath(std::string_view path);
// Every track's dialog pattern, "*.mp3;*.wav;..." in the order of kTrackExtensions, as a
// NUL-terminated constant.
inline constexpr auto kTrackPatterns = [] {
    constexpr std::size_t size = [] {
        std::size_t n = 0;
        for (std::string_view extension : kTrackExtensions) n += extension.size() + 3;   // "*.", ';'
        return n;
    }();
    std::array<char, size> patterns{};
    std::size_t at = 0;
    for (std::string_view extension : kTrackExtensions) {
        patterns[at++] = '*';
        patterns[at++] = '.';
        for (char c : extension) patterns[at++] = c;
        patterns[at++] = ';';
    }
    patterns[size - 1] = '\0';   // where the last ';' stood
    return patterns;
}();

// --- The ".plsg" text and encoding ----------------------------------------------------------

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string playlistBytes(const std::vector<std::string>& entries);
std::vector<std::string> playlistEntries(std::string_view bytes);

std::string playlistFileBytes(const std::vector<std::string>& entries, platform::CodePages& pages);
std::vector<std::string> playlistFileEntries(std::string_view bytes, platform::CodePages& pages);

// --- Formats ----------------------------------------------------------------------------------

struct PlaylistFormat {
    const char* extension;   // without the dot; a playlist file is one with this extension
    std::vector<std::string> (*entries)(std::string_view bytes, platform::CodePages& pages);
    std::string (*bytes)(const std::vector<std::string>& entries, platform::CodePages& pages);
};

inline constexpr PlaylistFormat kPlaylistFormats[] = {
    {"plsg", playlistFileEntries, playlistFileBytes},
};

// The format a playlist at `path` is read and written in.
const PlaylistFormat& playlistFormatFor(std::string_view path);

// --- Reading and writing a file ---------------------------------------------------------------

// A playlist file larger than this is one that cannot be read: its entries would not fit in
// memory beside the rest of the program long before the list box could show them.
inline constexpr std::uint64_t kLargestPlaylistFile = 256u << 20;

// The entries of the playlist file at `path`; nothing when it is not an existing file (not a
// folder) that can be opened and is no larger than kLargestPlaylistFile.
std::optional<std::vector<std::string>> readPlaylistFile(platform::FileSystem& files, platform::CodePages& pages,
                                                         const std::string& path);
// Writes `entries` to `path` in its format, replacing the file in one step (platform/files.h).
platform::WriteResult writePlaylistFile(platform::FileSystem& files, platform::CodePages& pages,
                                        const std::string& path, const std::vector<std::string>& entries);

}  // namespace kestrune::playlist

#endif
