// M3U and M3U8 playlists (playlist_file.h).
#include "playlist/playlist_file.h"

namespace kestrune::playlist {

namespace {

// Each entry gives two lines, '\2' its display name and '\1' its path: D:\a.mp3 comes out as
// "#EXTINF:-1,a" and then the path. The -1 stands for a length that is not known.
constexpr ForeignLayout kM3u{"#EXTM3U\r\n", "#EXTINF:-1,\2\r\n\1\r\n", "", false};

std::vector<std::string> entriesOf(std::string_view bytes, platform::CodePages& pages, std::string_view playlistPath,
                                   bool utf8) {
    const std::string text = foreignPlaylistText(bytes, pages, utf8);
    std::vector<std::string> entries;
    std::string_view line;
    for (std::size_t at = 0; nextLine(text, at, line);) {
        // line[0] is read with no length test, so nextLine() must hand over no empty line. A '#'
        // line is passed over whole, so the titles in #EXTINF lines are not kept.
        if (line[0] != '#') addEntry(entries, line, pages, playlistPath);
    }
    return entries;
}

}  // namespace

std::vector<std::string> m3uEntries(std::string_view bytes, platform::CodePages& pages, std::string_view playlistPath) {
    return entriesOf(bytes, pages, playlistPath, false);
}

std::vector<std::string> m3u8Entries(std::string_view bytes, platform::CodePages& pages, std::string_view playlistPath) {
    return entriesOf(bytes, pages, playlistPath, true);
}

// The ".plsg" rule: the legacy page, else the mark and UTF-8.
std::string m3uBytes(const std::vector<std::string>& entries, platform::CodePages& pages, std::string_view playlistPath) {
    // No value here means the legacy page will not do. The UTF-8 call after it is dereferenced
    // untested, so it must give a value for every text.
    if (auto legacy = foreignBytes(kM3u, entries, pages, playlistPath, true)) return *std::move(legacy);
    return std::string(kUtf8ByteOrderMark) + *foreignBytes(kM3u, entries, pages, playlistPath, false);
}

std::string m3u8Bytes(const std::vector<std::string>& entries, platform::CodePages& pages, std::string_view playlistPath) {
    return *foreignBytes(kM3u, entries, pages, playlistPath, false);
}

}  // namespace kestrune::playlist
