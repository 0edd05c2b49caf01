// M3U and M3U8 playlists (playlist_file.h).
#include "playlist/playlist_file.h"

namespace kestrune::playlist {

namespace {

std::vector<std::string> entriesOf(std::string_view bytes, platform::CodePages& pages, bool utf8) {
    const std::string text = foreignPlaylistText(bytes, pages, utf8);
    std::vector<std::string> entries;
    std::string_view line;
    for (std::size_t at = 0; nextLine(text, at, line);) {
        if (line[0] == '#') continue;
        if (std::string path = entryPath(line, pages); !path.empty()) entries.push_back(std::move(path));
    }
    return entries;
}

std::string textOf(const std::vector<std::string>& entries) {
    std::string text = "#EXTM3U\r\n";
    for (const auto& entry : entries) {
        if (entry.empty()) continue;
        text += "#EXTINF:-1,";
        text += displayName(entry);
        text += "\r\n";
        text += entry;
        text += "\r\n";
    }
    return text;
}

}  // namespace

std::vector<std::string> m3uEntries(std::string_view bytes, platform::CodePages& pages) {
    return entriesOf(bytes, pages, false);
}

std::vector<std::string> m3u8Entries(std::string_view bytes, platform::CodePages& pages) {
    return entriesOf(bytes, pages, true);
}

std::string m3uBytes(const std::vector<std::string>& entries, platform::CodePages& pages) {
    return legacyOrMarkedUtf8(textOf(entries), pages, true);
}

std::string m3u8Bytes(const std::vector<std::string>& entries, platform::CodePages& pages) {
    return pages.utf8FromProcess(textOf(entries));
}

}  // namespace kestrune::playlist
