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

std::string playlistFileBytes(const std::vector<std::string>& entries, platform::CodePages& pages);
std::vector<std::string> playlistFileEntries(std::string_view bytes, platform::CodePages& pages);

// --- The other players' formats ----------------------------------------------------------

// How one of them is read and written; one reader and one writer take every row.
// Read: M3U takes every line that is not a comment (starting with '#'); PLS (`pls`) the FileN
// keys of the [playlist] section in the order of N (gaps allowed, the first of a repeated N
// counts), keys in any case, a value in one pair of double quotes taken without them, ';' and
// '#' lines comments, every other key read and not trusted. A `legacy` format's bytes are
// UTF-8 when they are well formed there and in the legacy page otherwise; the others' UTF-8.
// Written: `head`, each entry's lines, `tail`, where '\1' is the entry's path as written, '\2'
// its display name, '\3' its number from 1 and '\4' the count; a PLS value a reader would trim
// or unquote in quotes of its own. A `legacy` format is written in the legacy page where every
// character fits and the bytes would not read as UTF-8, else in UTF-8, after a mark if `mark`.
struct ForeignFormat {
    bool pls, legacy, mark;
    const char *head, *entry, *tail;   // NUL-terminated
};

inline constexpr ForeignFormat kM3u8{false, false, false, "#EXTM3U\r\n", "#EXTINF:-1,\2\r\n\1\r\n", ""};
inline constexpr ForeignFormat kM3u{false, true, true, kM3u8.head, kM3u8.entry, ""};
inline constexpr ForeignFormat kPls{true, true, false, "[playlist]\r\n", "File\3=\1\r\nTitle\3=\2\r\nLength\3=-1\r\n",
                                    "NumberOfEntries=\4\r\nVersion=2\r\n"};

// The entries of a playlist at `playlistPath`, each made whole against it (resolvePlaylistEntry)
// unless that is empty; URLs as entryPath() has them.
std::vector<std::string> foreignEntries(std::string_view bytes, platform::CodePages& pages, const ForeignFormat& format,
                                        std::string_view playlistPath = {});
// Entries in the folder of the playlist at `playlistPath` or below it written relative to it.
std::string foreignBytes(const std::vector<std::string>& entries, platform::CodePages& pages,
                         const ForeignFormat& format, std::string_view playlistPath = {});

inline std::vector<std::string> m3uEntries(std::string_view bytes, platform::CodePages& pages) {
    return foreignEntries(bytes, pages, kM3u);
}
inline std::vector<std::string> m3u8Entries(std::string_view bytes, platform::CodePages& pages) {
    return foreignEntries(bytes, pages, kM3u8);
}
inline std::vector<std::string> plsEntries(std::string_view bytes, platform::CodePages& pages) {
    return foreignEntries(bytes, pages, kPls);
}
inline std::string m3uBytes(const std::vector<std::string>& entries, platform::CodePages& pages) {
    return foreignBytes(entries, pages, kM3u);
}
inline std::string m3u8Bytes(const std::vector<std::string>& entries, platform::CodePages& pages) {
    return foreignBytes(entries, pages, kM3u8);
}
inline std::string plsBytes(const std::vector<std::string>& entries, platform::CodePages& pages) {
    return foreignBytes(entries, pages, kPls);
}

// What the reader and writer share. The text of the bytes in the process's code page: a UTF-16
// mark (either order) makes them UTF-16, a UTF-8 mark UTF-8, else as `legacy` says above.
std::string foreignPlaylistText(std::string_view bytes, platform::CodePages& pages, bool legacy);
// Spaces and tabs off both ends.
inline std::string_view trimmed(std::string_view text) {
    std::size_t from = 0, to = text.size();
    while (from < to && (text[from] == ' ' || text[from] == '\t')) ++from;
    while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t')) --to;
    return std::string_view(text.data() + from, to - from);
}
bool sameLetters(std::string_view a, std::string_view b);   // equal, ASCII letter case ignored
bool isUrl(std::string_view text);   // two or more letters, then "://"
// An entry as written, as a path: a file:// URL decoded (its escapes are UTF-8 bytes), empty
// for any other URL (two or more letters, then "://"), anything else as it is.
std::string entryPath(std::string_view written, platform::CodePages& pages);
// The full path an entry names, for the playlist file at `playlistPath` (a full path): '/' is
// '\'; a drive's path or a UNC path as it is; one rooted at a single separator on the
// playlist's drive; any other relative to the playlist's folder, "." and ".." resolved.
std::string resolvePlaylistEntry(std::string_view entry, std::string_view playlistPath);
// The entry as a playlist at `playlistPath` writes it, appended to `out`: relative to the
// playlist's folder when it lies in it or below (after ".\\" when a reader would take the line
// for a comment or trim it), else whole.
void appendRelative(std::string& out, std::string_view entry, std::string_view playlistPath);
inline std::string relativePlaylistEntry(std::string_view entry, std::string_view playlistPath) {
    std::string out;
    appendRelative(out, entry, playlistPath);
    return out;
}
// The display name the list shows: after the last ':' or '\', the last extension dropped.
std::string_view displayName(std::string_view path);

// --- Formats ----------------------------------------------------------------------------------

struct PlaylistFormat {
    const char* extension;           // without the dot; a playlist file is one with this extension
    const ForeignFormat* foreign;    // another player's (entries made whole and tested); none: ".plsg"
};

inline constexpr PlaylistFormat kPlaylistFormats[] = {
    {"plsg", nullptr},
    {"m3u8", &kM3u8},
    {"m3u", &kM3u},
    {"pls", &kPls},
};

// The format a playlist at `path` is read and written in.
const PlaylistFormat& playlistFormatFor(std::string_view path);

// A format's entries and bytes, for the playlist file at `playlistPath` (a foreign format's
// entries made whole against it, written relative under it; empty: as they are).
std::vector<std::string> formatEntries(const PlaylistFormat& format, std::string_view bytes, platform::CodePages& pages,
                                       std::string_view playlistPath = {});
std::string formatBytes(const PlaylistFormat& format, const std::vector<std::string>& entries,
                        platform::CodePages& pages, std::string_view playlistPath = {});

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
