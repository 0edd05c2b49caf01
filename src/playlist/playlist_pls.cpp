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

// A shorter number is the smaller one, so 9 comes before 10 without either being converted; equal
// lengths compare digit by digit. Two different entries never compare equal, since qsort may leave
// equal ones in any order.
int byNumber(const void* left, const void* right) {
    const File& a = *static_cast<const File*>(left);
    const File& b = *static_cast<const File*>(right);
    if (a.number.size() != b.number.size()) return a.number.size() < b.number.size() ? -1 : 1;
    if (const int order = std::memcmp(a.number.data(), b.number.data(), a.number.size())) return order;
    return a.place < b.place ? -1 : 1;
}

constexpr ForeignLayout kPls{"[playlist]\r\n", "File\3=\1\r\nTitle\3=\2\r\nLength\3=-1\r\n",
                             "NumberOfEntries=\4\r\nVersion=2\r\n", true};

}  // namespace

// Collects the FileN lines of the playlist section first and adds the entries only once they are
// ordered by N. The collected views point into text, which therefore has to stay unchanged until
// the last addEntry.
std::vector<std::string> plsEntries(std::string_view bytes, platform::CodePages& pages, std::string_view playlistPath) {
    const std::string text = foreignPlaylistText(bytes, pages, false);
    std::vector<File> files;
    bool inPlaylist = false;
    std::string_view line;
    for (std::size_t at = 0; nextLine(text, at, line);) {
        if (line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[') {
            // In "[playlist]" the bracket closes at 9, so 8 characters are taken; without a
            // closing bracket the rest of the line is.
            inPlaylist = sameLetters(trimmed(line.substr(1, line.find(']') - 1)), "playlist");
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inPlaylist || equals == std::string_view::npos) continue;
        const std::string_view key = trimmed(line.substr(0, equals));
        std::size_t digits = 4;
        while (digits < key.size() && key[digits] >= '0' && key[digits] <= '9') ++digits;
        // digits still at 4 means a key too short or without a number; "File12" ends at 6, its
        // size, and passes, while "File1x" stops at 5 and is skipped.
        if (digits == 4 || digits != key.size() || !sameLetters(key.substr(0, 4), "file")) continue;
        std::string_view number = key.substr(4);
        while (number.size() > 1 && number[0] == '0') number.remove_prefix(1);
        std::string_view value = trimmed(line.substr(equals + 1));
        if (value.size() >= 2 && value[0] == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        files.push_back({number, value, files.size()});
    }
    // Most lists number their files in order already.
    bool ordered = true;
    for (std::size_t i = 1; ordered && i < files.size(); ++i) ordered = byNumber(&files[i - 1], &files[i]) < 0;
    if (!ordered) std::qsort(files.data(), files.size(), sizeof(File), byNumber);
    std::vector<std::string> entries;
    entries.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Equal numbers are neighbours by now, the earliest in the file first: File2=a, File1=b,
        // File2=c gives b, a.
        if (i > 0 && files[i].number == files[i - 1].number) continue;
        addEntry(entries, files[i].value, pages, playlistPath);
    }
    return entries;
}

// The legacy page, else UTF-8 without a mark.
std::string plsBytes(const std::vector<std::string>& entries, platform::CodePages& pages, std::string_view playlistPath) {
    if (auto legacy = foreignBytes(kPls, entries, pages, playlistPath, true)) return *std::move(legacy);
    // Dereferenced unchecked, so foreignBytes must give a value whenever its last argument is
    // false.
    return *foreignBytes(kPls, entries, pages, playlistPath, false);
}

}  // namespace kestrune::playlist
