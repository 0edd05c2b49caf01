// The text and the paths of the other players' playlists (playlist_file.h).
#include <algorithm>

#include "platform/utf8.h"
#include "playlist/playlist_file.h"

namespace kestrune::playlist {

namespace {

bool isLetter(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c | 0x20) : c; }

}  // namespace

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

namespace {

// Notepad's "Unicode" and PowerShell's redirection; an odd last byte is dropped and a lone
// surrogate is the replacement character, as the system's own conversion has it.
std::string utf8FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](std::size_t at) -> char32_t {
        const auto hi = static_cast<unsigned char>(bytes[at + (bigEndian ? 0 : 1)]);
        const auto lo = static_cast<unsigned char>(bytes[at + (bigEndian ? 1 : 0)]);
        return char32_t(hi) << 8 | lo;
    };
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        char32_t c = unit(at);
        if (c >= 0xD800 && c < 0xDC00 && at + 3 < bytes.size()) {
            const char32_t low = unit(at + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            }
        }
        if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;
        platform::appendUtf8(out, c);
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') return (c | 0x20) - 'a' + 10;
    return -1;
}

}  // namespace

std::string foreignPlaylistText(std::string_view bytes, platform::CodePages& pages, bool utf8) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return pages.processFromUtf8(utf8FromUtf16(bytes.substr(2), bytes[0] == '\xFE'));
    if (bytes.starts_with(kUtf8ByteOrderMark)) return pages.processFromUtf8(bytes.substr(kUtf8ByteOrderMark.size()));
    if (utf8 || platform::isAscii(bytes) || platform::wellFormedUtf8(bytes)) return pages.processFromUtf8(bytes);
    return pages.processFromLegacy(bytes);
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool nextLine(std::string_view text, std::size_t& at, std::string_view& line) {
    while (at < text.size()) {
        std::size_t end = at;   // a loop: find_first_of asks the set about every byte
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        line = trimmed(text.substr(at, end - at));
        at = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        if (!line.empty()) return true;
    }
    return false;
}

std::string entryPath(std::string_view written, platform::CodePages& pages) {
    std::size_t scheme = 0;
    while (scheme < written.size() && isLetter(written[scheme])) ++scheme;
    if (scheme < 2 || written.substr(scheme, 3) != "://") return std::string(written);
    if (!sameLetters(written.substr(0, scheme), "file")) return {};
    // "file:///C:/a" names C:\a, "file:///a" a path rooted on the playlist's drive, and
    // "file://server/share/a" a share's.
    std::string_view rest = written.substr(scheme + 1);
    if (rest.size() > 4 && rest[2] == '/' && isLetter(rest[3]) && rest[4] == ':') rest.remove_prefix(3);
    else if (rest.size() > 2 && rest[2] == '/') rest.remove_prefix(2);
    const std::string utf8 = pages.utf8FromProcess(rest);
    std::string path;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const int hi = utf8[i] == '%' && i + 2 < utf8.size() ? hexDigit(utf8[i + 1]) : -1;
        // An escaped control character stays as written: no path holds one, and a line break
        // would split the entry when the list is written again.
        const int lo = hi >= 2 ? hexDigit(utf8[i + 2]) : -1;
        path += lo < 0 ? utf8[i] : char(hi << 4 | lo);
        if (lo >= 0) i += 2;
    }
    return pages.processFromUtf8(path);
}

void addEntry(std::vector<std::string>& entries, std::string_view written, platform::CodePages& pages,
              std::string_view playlistPath) {
    if (written.empty()) return;
    std::string decoded;
    std::size_t scheme = 0;
    while (scheme < written.size() && isLetter(written[scheme])) ++scheme;
    if (scheme >= 2 && written.substr(scheme, 3) == "://") {
        decoded = entryPath(written, pages);
        if (decoded.empty()) return;
        written = decoded;
    }
    entries.push_back(playlistPath.empty() ? std::string(written) : resolvePlaylistEntry(written, playlistPath));
}

std::string resolvePlaylistEntry(std::string_view entry, std::string_view playlistPath) {
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    const bool rooted = !entry.empty() && separator(entry[0]);
    std::string whole;
    std::size_t root = 0;
    if ((entry.size() >= 2 && isLetter(entry[0]) && entry[1] == ':') || (rooted && entry.size() >= 2 && separator(entry[1]))) {
        root = whole.npos;   // a drive's or a share's: as it is
    } else {
        // The playlist's root, its drive ("C:") or its share ("\\server\share"), then its folder.
        if (playlistPath.size() >= 2 && playlistPath[1] == ':') {
            root = 2;
        } else if (playlistPath.size() >= 2 && separator(playlistPath[0]) && separator(playlistPath[1])) {
            int seen = 2;   // up to the separator after the share's name
            for (root = 2; root < playlistPath.size() && !(separator(playlistPath[root]) && ++seen == 4);) ++root;
        }
        std::size_t folder = playlistPath.size();
        while (folder > 0 && !separator(playlistPath[folder - 1]) && playlistPath[folder - 1] != ':') --folder;
        whole.reserve(folder + 1 + entry.size());
        whole.append(playlistPath.data(), rooted ? root : folder);
        whole += '\\';
    }
    whole.append(entry.data(), entry.size());
    for (char& c : whole)
        if (c == '/') c = '\\';
    if (root == whole.npos) return whole;
    // Most entries hold no "." or ".." and no doubled separator: nothing to resolve.
    const std::string_view below(whole.data() + root, whole.size() - root);
    if (below.size() > 1 && below[0] == '\\' && below.back() != '\\' && below.find("\\\\") == below.npos &&
        below.find("\\.") == below.npos)
        return whole;

    // "." and ".." and doubled separators, below the root only.
    std::string out(whole, 0, root);
    for (std::size_t at = root, end; at < whole.size(); at = end + 1) {
        end = whole.find('\\', at);
        if (end == whole.npos) end = whole.size();
        const std::string_view segment(whole.data() + at, end - at);
        if (segment == "..") {
            std::size_t up = out.size();
            while (up > root && out[up - 1] != '\\') --up;
            out.resize(up > root ? up - 1 : root);
        } else if (!segment.empty() && segment != ".") {
            out += '\\';
            out.append(segment.data(), segment.size());
        }
    }
    if (out.size() == root) out += '\\';
    return out;
}

std::string_view relativePart(std::string_view entry, std::string_view playlistPath, bool& dotted) {
    dotted = false;
    const std::size_t folderEnd = playlistPath.find_last_of('\\');
    if (folderEnd == std::string_view::npos || entry.size() <= folderEnd + 1 ||
        !sameLetters(entry.substr(0, folderEnd + 1), playlistPath.substr(0, folderEnd + 1)))
        return entry;
    const std::string_view relative = entry.substr(folderEnd + 1);
    // A reader would take such a line for a comment, or trim its first character away.
    dotted = relative[0] == '#' || relative[0] == ';' || relative[0] == ' ' || relative[0] == '\t';
    return relative;
}

std::string relativePlaylistEntry(std::string_view entry, std::string_view playlistPath) {
    bool dotted;
    const std::string_view relative = relativePart(entry, playlistPath, dotted);
    return (dotted ? ".\\" : "") + std::string(relative);
}

namespace {

void appendNumber(std::string& text, std::size_t n) {
    char digits[24];
    char* at = digits + sizeof digits;
    do *--at = char('0' + n % 10);
    while ((n /= 10) != 0);
    text.append(at, digits + sizeof digits - at);
}

}  // namespace

std::optional<std::string> foreignBytes(const ForeignLayout& layout, const std::vector<std::string>& entries,
                                        platform::CodePages& pages, std::string_view playlistPath, bool legacy) {
    std::size_t size = layout.head.size() + layout.tail.size() + 24;
    for (const auto& entry : entries) size += 2 * entry.size() + layout.entry.size() + 24;
    std::string out;
    out.reserve(size);
    bool nonAscii = false, wellFormed = true;
    std::size_t n = 0;
    std::string dotted;
    // The head, each entry's lines, then the tail, each a pattern; `path` past the last entry.
    for (std::size_t next = 0; next <= entries.size() + 1; ++next) {
        std::string_view pattern = next == 0 ? layout.head : next > entries.size() ? layout.tail : layout.entry;
        std::string_view path;
        if (pattern == layout.entry) {
            const std::string& entry = entries[next - 1];
            if (entry.empty()) continue;
            ++n;
            bool dot;
            path = relativePart(entry, playlistPath, dot);
            if (dot) path = dotted.assign(".\\").append(path);
        }
        for (std::size_t at = 0; at < pattern.size(); ++at) {
            const char c = pattern[at];
            if (c == '\3' || c == '\4') {
                appendNumber(out, n);
                continue;
            }
            if (c != '\1' && c != '\2') {
                const std::size_t run = std::min(pattern.find_first_of("\1\2\3\4", at), pattern.size());
                out.append(pattern, at, run - at);
                at = run - 1;
                continue;
            }
            const std::string_view value = c == '\1' ? path : displayName(path);
            const bool quoted = layout.quote && !value.empty() && (trimmed(value).size() != value.size() || value[0] == '"');
            if (quoted) out += '"';
            if (platform::isAscii(value)) {
                out += value;
            } else if (!legacy) {
                out += pages.utf8FromProcess(value);
            } else {
                const auto bytes = pages.legacyFromProcess(value);
                if (!bytes) return std::nullopt;
                nonAscii = nonAscii || !platform::isAscii(*bytes);
                wellFormed = wellFormed && platform::wellFormedUtf8(*bytes);
                out += *bytes;
            }
            if (quoted) out += '"';
        }
    }
    // Legacy bytes that are well-formed UTF-8 would be read back as UTF-8.
    if (legacy && nonAscii && wellFormed) return std::nullopt;
    return out;
}

std::string_view displayName(std::string_view path) {
    const std::size_t separator = path.find_last_of(":\\");
    const std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

}  // namespace kestrune::playlist
