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
//
// The other players' formats (M3U, M3U8, PLS) name files as their writers saw them: each entry
// is made a full path on reading (resolvePlaylistEntry), and whoever takes the entries tests
// them as dropped files (isTrackPath); on writing, an entry in the playlist's folder or below
// it is written relative to that folder. Their text: a UTF-16 byte-order mark (either order)
// makes it UTF-16, a UTF-8 mark is skipped, an ".m3u8" is UTF-8, and an ".m3u" or ".pls" is
// UTF-8 when its bytes are well formed there and in the legacy code page otherwise. A line
// ends at CR LF, LF or a lone CR; spaces and tabs around a line's text are trimmed.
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

// (Every format's reader and writer takes the playlist file's path; the ".plsg" ones ignore it.)
std::string playlistFileBytes(const std::vector<std::string>& entries, platform::CodePages& pages,
                              std::string_view playlistPath = {});
std::vector<std::string> playlistFileEntries(std::string_view bytes, platform::CodePages& pages,
                                             std::string_view playlistPath = {});

// --- The other players' formats ----------------------------------------------------------

// M3U and M3U8: a line starting with '#' is a comment (#EXTM3U, #EXTINF), empty lines are
// skipped. Written: #EXTM3U, then #EXTINF:-1,<display name> and the path per entry, CR LF; an
// ".m3u8" in UTF-8 without a mark, an ".m3u" as a ".plsg" is (legacy page, or mark and UTF-8)
// unless its legacy bytes would read as UTF-8.
std::vector<std::string> m3uEntries(std::string_view bytes, platform::CodePages& pages, std::string_view playlistPath = {});
std::vector<std::string> m3u8Entries(std::string_view bytes, platform::CodePages& pages, std::string_view playlistPath = {});
std::string m3uBytes(const std::vector<std::string>& entries, platform::CodePages& pages, std::string_view playlistPath = {});
std::string m3u8Bytes(const std::vector<std::string>& entries, platform::CodePages& pages, std::string_view playlistPath = {});
// PLS: the FileN keys of the [playlist] section in the order of N (gaps allowed, the first of
// a repeated N counts); keys in any case, a value in one pair of double quotes taken without
// them, ';' and '#' lines comments, every other key read and not trusted. Written: [playlist],
// FileN, TitleN and LengthN=-1 from 1, NumberOfEntries and Version=2, CR LF; in the legacy page
// where every path fits and its bytes would not read as UTF-8, else UTF-8 without a mark.
std::vector<std::string> plsEntries(std::string_view bytes, platform::CodePages& pages, std::string_view playlistPath = {});
std::string plsBytes(const std::vector<std::string>& entries, platform::CodePages& pages, std::string_view playlistPath = {});

// What the writers above share: the head, each entry's lines and the tail of a format, where
// '\1' is the entry's path as written, '\2' its display name, '\3' its number from 1 and '\4'
// the count; `quote` puts a value a reader would trim or unquote in quotes of its own. Built in
// one pass; only the values that are not ASCII are converted. In the legacy page (`legacy`),
// nothing when a value has no place there or the text would read as UTF-8; else in UTF-8.
struct ForeignLayout {
    std::string_view head, entry, tail;
    bool quote;
};
std::optional<std::string> foreignBytes(const ForeignLayout& layout, const std::vector<std::string>& entries,
                                        platform::CodePages& pages, std::string_view playlistPath, bool legacy);
// What the readers above share. The text of the bytes in the process's code page, by the rule
// above (`utf8` for a format that is UTF-8 whatever its bytes), and its lines, trimmed.
std::string foreignPlaylistText(std::string_view bytes, platform::CodePages& pages, bool utf8);
// The next line from `at` that is not empty once trimmed, into `line`; false past the last.
bool nextLine(std::string_view text, std::size_t& at, std::string_view& line);
std::string_view trimmed(std::string_view text);
bool sameLetters(std::string_view a, std::string_view b);   // equal, ASCII letter case ignored
// An entry as written, as a path: a file:// URL decoded (its escapes are UTF-8 bytes), empty
// for any other URL (two or more letters, then "://"), anything else as it is.
std::string entryPath(std::string_view written, platform::CodePages& pages);
// The entry written, as entryPath() has it, appended to `entries` when it names a path: made
// whole against the playlist at `playlistPath` (resolvePlaylistEntry) unless that is empty.
void addEntry(std::vector<std::string>& entries, std::string_view written, platform::CodePages& pages,
              std::string_view playlistPath);
// The full path an entry names, for the playlist file at `playlistPath` (a full path): '/' is
// '\'; a drive's path or a UNC path as it is; one rooted at a single separator on the
// playlist's drive; any other relative to the playlist's folder, "." and ".." resolved.
std::string resolvePlaylistEntry(std::string_view entry, std::string_view playlistPath);
// The entry as a playlist at `playlistPath` writes it: relative to the playlist's folder when
// it lies in it or below, else whole. The view form leaves out a leading ".\\", which
// `dotted` tells.
std::string relativePlaylistEntry(std::string_view entry, std::string_view playlistPath);
std::string_view relativePart(std::string_view entry, std::string_view playlistPath, bool& dotted);
// The display name the list shows: after the last ':' or '\', the last extension dropped.
std::string_view displayName(std::string_view path);

// --- Formats ----------------------------------------------------------------------------------

struct PlaylistFormat {
    const char* extension;   // without the dot; a playlist file is one with this extension
    std::vector<std::string> (*entries)(std::string_view bytes, platform::CodePages& pages, std::string_view playlistPath);
    std::string (*bytes)(const std::vector<std::string>& entries, platform::CodePages& pages, std::string_view playlistPath);
    // Another player's: entries are paths made whole against the file's folder and tested.
    bool foreign;
};

inline constexpr PlaylistFormat kPlaylistFormats[] = {
    {"plsg", playlistFileEntries, playlistFileBytes, false},
    {"m3u8", m3u8Entries, m3u8Bytes, true},
    {"m3u", m3uEntries, m3uBytes, true},
    {"pls", plsEntries, plsBytes, true},
};

// The format a playlist at `path` is read and written in.
const PlaylistFormat& playlistFormatFor(std::string_view path);

// --- Reading and writing a file ---------------------------------------------------------------

// A playlist file larger than this is one that cannot be read: its entries would not fit in
// memory beside the rest of the program long before the list box could show them.
inline constexpr std::uint64_t kLargestPlaylistFile = 256u << 20;

// The entries of the playlist file at `path`, a foreign format's made whole against its folder;
// nothing when it is not an existing file (not a folder) that can be opened and is no larger
// than kLargestPlaylistFile.
std::optional<std::vector<std::string>> readPlaylistFile(platform::FileSystem& files, platform::CodePages& pages,
                                                         const std::string& path);
// Writes `entries` to `path` in its format, replacing the file in one step (platform/files.h);
// a foreign format's relative where they lie under the file's folder.
platform::WriteResult writePlaylistFile(platform::FileSystem& files, platform::CodePages& pages,
                                        const std::string& path, const std::vector<std::string>& entries);

}  // namespace kestrune::playlist

#endif
