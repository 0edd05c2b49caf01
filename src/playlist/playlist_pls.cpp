// PLS playlists (playlist_file.h).
#include <algorithm>

#include "playlist/playlist_file.h"

namespace kestrune::playlist {

std::vector<std::string> plsEntries(std::string_view bytes, platform::CodePages& pages) {
    const std::string text = foreignPlaylistText(bytes, pages, false);
    // N as its digits without leading zeros, so any N orders without overflowing.
    struct File {
        std::string_view number;
        std::string_view value;
    };
    std::vector<File> files;
    bool inPlaylist = false;
    for (const std::string_view line : trimmedLines(text)) {
        if (line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            const std::string_view name = line.substr(1, line.find(']') - 1);
            inPlaylist = sameLetters(trimmed(name), "playlist");
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inPlaylist || equals == std::string_view::npos) continue;
        const std::string_view key = trimmed(line.substr(0, equals));
        std::string_view number = key.size() > 4 ? key.substr(4) : std::string_view();
        if (!sameLetters(key.substr(0, 4), "file") || number.empty() ||
            !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        while (number.size() > 1 && number.front() == '0') number.remove_prefix(1);
        std::string_view value = trimmed(line.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        files.push_back({number, value});
    }
    std::stable_sort(files.begin(), files.end(), [](const File& a, const File& b) {
        return a.number.size() != b.number.size() ? a.number.size() < b.number.size() : a.number < b.number;
    });
    std::vector<std::string> entries;
    entries.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i > 0 && files[i].number == files[i - 1].number) continue;
        if (files[i].value.empty()) continue;
        if (auto path = entryPath(files[i].value, pages)) entries.push_back(*std::move(path));
    }
    return entries;
}

std::string plsBytes(const std::vector<std::string>& entries, platform::CodePages& pages) {
    std::string text = "[playlist]\r\n";
    std::size_t n = 0;
    for (const auto& entry : entries) {
        if (entry.empty()) continue;
        const std::string number = std::to_string(++n);
        text += "File" + number + "=" + entry + "\r\nTitle" + number + "=";
        text += displayName(entry);
        text += "\r\nLength" + number + "=-1\r\n";
    }
    text += "NumberOfEntries=" + std::to_string(n) + "\r\nVersion=2\r\n";
    if (auto legacy = pages.legacyFromProcess(text)) return *std::move(legacy);
    return pages.utf8FromProcess(text);
}

}  // namespace kestrune::playlist
