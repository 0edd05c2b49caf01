// The other players' playlists, M3U, M3U8 and PLS, read and written by one reader and one
// writer that their rows steer (playlist_file.h).
#include <cstdlib>
#include <cstring>

#include "platform/utf8.h"
#include "playlist/playlist_file.h"

namespace kestrune::playlist {

namespace {

// A PLS's FileN line. N is kept as its digits without leading zeros, so any N orders without
// overflowing; the place in the file orders a repeated N, whose first counts.
struct Line {
    std::string_view number;
    std::string_view value;
    std::size_t place;
};

int numberOrder(const Line& a, const Line& b) {
    if (a.number.size() != b.number.size()) return a.number.size() < b.number.size() ? -1 : 1;
    return std::memcmp(a.number.data(), b.number.data(), a.number.size());
}

int byNumber(const void* left, const void* right) {
    const Line& a = *static_cast<const Line*>(left);
    const Line& b = *static_cast<const Line*>(right);
    if (const int order = numberOrder(a, b)) return order;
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

[[gnu::noinline]] std::vector<std::string> foreignEntries(std::string_view bytes, platform::CodePages& pages,
                                                           const ForeignFormat& format, std::string_view playlistPath) {
    // ASCII bytes are their text in every page, so most lists are read where they lie, uncopied.
    std::string text;
    const std::string_view all = platform::isAscii(bytes) ? bytes : std::string_view(text = foreignPlaylistText(bytes, pages, format.legacy));
    std::vector<std::string> entries;
    std::string decoded;
    const auto take = [&](std::string_view written) {
        if (isUrl(written)) written = decoded = entryPath(written, pages);
        if (!written.empty())
            entries.push_back(playlistPath.empty() ? std::string(written)
                                                   : resolvePlaylistEntry(written, playlistPath));
    };
    // An M3U's lines are taken as they are read, and so are a PLS's FileN values while each N is
    // greater than the last, as most lists have them; at the first that is not, the values are
    // read again, sorted by N, and the first of each N taken.
    std::vector<Line> lines;
    for (bool sorting = false;; sorting = true) {
        bool inPlaylist = !format.pls, ordered = true;
        Line last{};
        // CR, LF and CR LF all end a line. Each end is found by memchr, the next LF kept until
        // passed, so lone CRs cost no rescan.
        std::size_t lf = all.find('\n');
        for (std::size_t at = 0, end; ordered && at < all.size(); at = end + (end == lf - 1 ? 2 : 1)) {
            if (lf < at) lf = all.find('\n', at);
            const std::size_t cr = all.substr(at, lf - at).find('\r');
            end = cr == all.npos ? std::min(lf, all.size()) : at + cr;
            std::string_view line = trimmed(all.substr(at, end - at));
            if (line.empty() || line[0] == '#' || (format.pls && line[0] == ';')) continue;
            std::string_view number;
            if (format.pls) {
                if (line[0] == '[') {
                    inPlaylist = sameLetters(trimmed(line.substr(1, line.find(']') - 1)), "playlist");
                    continue;
                }
                if ((line[0] | 0x20) != 'f') continue;   // the key starts the trimmed line: Title, Length...
                const std::size_t equals = line.find('=');
                const std::string_view key = trimmed(line.substr(0, equals));
                std::size_t digit = 4;
                while (digit < key.size() && key[digit] >= '0' && key[digit] <= '9') ++digit;
                if (!inPlaylist || equals == line.npos || key.size() < 5 || digit != key.size() ||
                    !sameLetters(key.substr(0, 4), "file"))
                    continue;
                number = key.substr(std::min(key.find_first_not_of('0', 4), key.size() - 1));
                line = trimmed(line.substr(equals + 1));
                if (line.size() >= 2 && line[0] == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
            }
            const Line read{number, line, lines.size()};
            if (sorting) {
                lines.push_back(read);
            } else if (!format.pls || last.number.empty() || numberOrder(last, read) < 0) {
                take(line);
                last = read;
            } else {
                ordered = false;
            }
        }
        if (ordered) break;
        entries.clear();
    }
    if (!lines.empty()) std::qsort(lines.data(), lines.size(), sizeof(Line), byNumber);   // no null array
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (i == 0 || numberOrder(lines[i - 1], lines[i]) != 0) take(lines[i].value);
    return entries;
}

[[gnu::noinline]] std::string foreignBytes(const std::vector<std::string>& entries, platform::CodePages& pages,
                                            const ForeignFormat& format, std::string_view playlistPath) {
    std::string text, path;
    std::size_t n = 0;
    // The head, each entry's lines, then the tail; `n` is the count past the last entry.
    for (std::size_t next = 0; next <= entries.size() + 1; ++next) {
        const bool isEntry = next > 0 && next <= entries.size();
        if (isEntry) {
            if (entries[next - 1].empty()) continue;
            ++n;
            path.clear();
            appendRelative(path, entries[next - 1], playlistPath);
        }
        for (const char* at = next == 0 ? format.head : isEntry ? format.entry : format.tail; *at != '\0'; ++at) {
            const char c = *at;
            if (c == '\3' || c == '\4') {
                appendNumber(text, n);
            } else if (c == '\1' || c == '\2') {
                const std::string_view value = c == '\1' ? std::string_view(path) : displayName(path);
                const bool quoted =
                    format.pls && !value.empty() && (trimmed(value).size() != value.size() || value[0] == '"');
                if (quoted) text += '"';
                text += value;
                if (quoted) text += '"';
            } else {
                text += c;
            }
        }
    }
    // ASCII is the same bytes in every page and needs no mark; legacy bytes that are
    // well-formed UTF-8 would be read back as UTF-8 (the rest of a text not ASCII is not ASCII
    // in the legacy page either).
    if (platform::isAscii(text)) return text;
    if (auto legacy = format.legacy ? pages.legacyFromProcess(text) : std::nullopt;
        legacy && !pages.isWellFormedUtf8(*legacy))
        return *std::move(legacy);
    std::string utf8 = pages.utf8FromProcess(text);
    if (format.mark) utf8.insert(0, kUtf8ByteOrderMark.data(), kUtf8ByteOrderMark.size());
    return utf8;
}

}  // namespace kestrune::playlist
