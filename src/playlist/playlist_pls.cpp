// PLS playlists (playlist_file.h).
#include <cstdlib>
#include <cstring>

#include "playlist/playlist_file.h"

namespace kestrune::playlist {

namespace {

// N as its digits without leading zeros, so any N orders without overflowing; the place in
// the file orders a repeated N, whose first counts.
struct File {
    std::string_view number;
    std::string_view value;
    std::size_t place;
};

int byNumber(const void* left, const void* right) {
    const File& a = *static_cast<const File*>(left);
    const File& b = *static_cast<const File*>(right);
    if (a.number.size() != b.number.size()) return a.number.size() < b.number.size() ? -1 : 1;
    if (const int order = std::memcmp(a.number.data(), b.number.data(), a.number.size())) return order;
    return a.place < b.place ? -1 : 1;
}

void appendNumber(std::string& text, std::size_t n) {
    char digits[24];
    char* at = digits + sizeof digits;
    do *--at = char('0' + n % 10);
    while ((n /= 10) != 0);
    text.append(at, digits + sizeof digits - at);
}

}  // namespace

std::vector<std::string> plsEntries(std::string_view bytes, platform::CodePages& pages) {
    const std::string text = foreignPlaylistText(bytes, pages, false);
    std::vector<File> files;
    bool inPlaylist = false;
    std::string_view line;
    for (std::size_t at = 0; nextLine(text, at, line);) {
        if (line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[') {
            inPlaylist = sameLetters(trimmed(line.substr(1, line.find(']') - 1)), "playlist");
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inPlaylist || equals == std::string_view::npos) continue;
        const std::string_view key = trimmed(line.substr(0, equals));
        std::size_t digits = 4;
        while (digits < key.size() && key[digits] >= '0' && key[digits] <= '9') ++digits;
        if (digits == 4 || digits != key.size() || !sameLetters(key.substr(0, 4), "file")) continue;
        std::string_view number = key.substr(4);
        while (number.size() > 1 && number[0] == '0') number.remove_prefix(1);
        std::string_view value = trimmed(line.substr(equals + 1));
        if (value.size() >= 2 && value[0] == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        files.push_back({number, value, files.size()});
    }
    if (!files.empty()) std::qsort(files.data(), files.size(), sizeof(File), byNumber);
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i > 0 && files[i].number == files[i - 1].number) continue;
        if (std::string path = entryPath(files[i].value, pages); !path.empty()) entries.push_back(std::move(path));
    }
    return entries;
}

std::string plsBytes(const std::vector<std::string>& entries, platform::CodePages& pages) {
    std::string text = "[playlist]\r\n";
    std::size_t n = 0;
    for (const auto& entry : entries) {
        if (entry.empty()) continue;
        ++n;
        for (const char* key : {"File", "Title", "Length"}) {
            text += key;
            appendNumber(text, n);
            text += '=';
            // A value a reader would trim or take out of its quotes goes in quotes of its own.
            const std::string_view value = *key == 'F' ? std::string_view(entry) : *key == 'T' ? displayName(entry) : "-1";
            const bool quoted = !value.empty() && (trimmed(value).size() != value.size() || value[0] == '"');
            if (quoted) text += '"';
            text += value;
            if (quoted) text += '"';
            text += "\r\n";
        }
    }
    text += "NumberOfEntries=";
    appendNumber(text, n);
    text += "\r\nVersion=2\r\n";
    if (auto legacy = legacyText(text, pages, true)) return *std::move(legacy);
    return pages.utf8FromProcess(text);
}

}  // namespace kestrune::playlist
