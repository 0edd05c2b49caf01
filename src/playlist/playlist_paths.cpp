// The text and the paths of the other players' playlists (playlist_file.h).
#include <algorithm>

#include "platform/utf8.h"
#include "playlist/playlist_file.h"

namespace kestrune::playlist {

namespace {

bool isLetter(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
bool isSeparator(char c) { return c == '\\' || c == '/'; }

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
    if (utf8 || platform::wellFormedUtf8(bytes)) return pages.processFromUtf8(bytes);
    return pages.processFromLegacy(bytes);
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> trimmedLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = text.size();
        if (const auto line = trimmed(text.substr(at, end - at)); !line.empty()) lines.push_back(line);
        at = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

std::optional<std::string> entryPath(std::string_view written, platform::CodePages& pages) {
    std::size_t scheme = 0;
    while (scheme < written.size() && isLetter(written[scheme])) ++scheme;
    if (scheme < 2 || written.substr(scheme, 3) != "://") return std::string(written);
    if (!sameLetters(written.substr(0, scheme), "file")) return std::nullopt;
    std::string_view rest = written.substr(scheme + 3);
    std::string path;
    if (sameLetters(rest.substr(0, 10), "localhost/")) rest.remove_prefix(9);
    if (rest.starts_with('/')) {
        // "file:///C:/a" names C:\a; "file:///a" a path rooted on the playlist's drive.
        if (rest.size() >= 3 && isLetter(rest[1]) && (rest[2] == ':' || rest[2] == '|')) rest.remove_prefix(1);
    } else {
        path = "//";   // file://server/share/...
    }
    const std::string utf8 = pages.utf8FromProcess(rest);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const int hi = utf8[i] == '%' && i + 2 < utf8.size() ? hexDigit(utf8[i + 1]) : -1;
        const int lo = hi >= 0 ? hexDigit(utf8[i + 2]) : -1;
        if (lo < 0) {
            path += utf8[i];
            continue;
        }
        path += char(hi << 4 | lo);
        i += 2;
    }
    if (path.size() >= 2 && path[1] == '|') path[1] = ':';
    return pages.processFromUtf8(path);
}

std::string resolvePlaylistEntry(std::string_view entry, std::string_view playlistPath) {
    std::string path(entry);
    std::replace(path.begin(), path.end(), '/', '\\');
    if ((path.size() >= 2 && isLetter(path[0]) && path[1] == ':') || path.starts_with("\\\\")) return path;

    // The playlist's root: its drive ("C:") or its share ("\\server\share").
    std::size_t rootEnd = 0;
    if (playlistPath.size() >= 2 && playlistPath[1] == ':') {
        rootEnd = 2;
    } else if (playlistPath.size() >= 2 && isSeparator(playlistPath[0]) && isSeparator(playlistPath[1])) {
        rootEnd = 2;
        for (int part = 0; part < 2 && rootEnd < playlistPath.size(); ++part) {
            while (rootEnd < playlistPath.size() && !isSeparator(playlistPath[rootEnd])) ++rootEnd;
            if (part == 0 && rootEnd < playlistPath.size()) ++rootEnd;
        }
    }
    std::string whole(playlistPath.substr(0, rootEnd));
    std::replace(whole.begin(), whole.end(), '/', '\\');
    if (path.starts_with('\\')) {
        whole += path;
    } else {
        const std::size_t folderEnd = playlistPath.find_last_of("\\/:");
        whole = std::string(playlistPath.substr(0, folderEnd == std::string_view::npos ? 0 : folderEnd + 1));
        std::replace(whole.begin(), whole.end(), '/', '\\');
        if (!whole.empty() && whole.back() != '\\') whole += '\\';
        whole += path;
    }

    // "." and ".." and doubled separators, below the root only.
    std::string out = whole.substr(0, rootEnd);
    std::vector<std::size_t> segmentStarts;
    std::size_t at = rootEnd;
    while (at <= whole.size()) {
        std::size_t end = whole.find('\\', at);
        if (end == std::string::npos) end = whole.size();
        const std::string_view segment = std::string_view(whole).substr(at, end - at);
        if (segment == "..") {
            if (!segmentStarts.empty()) {
                out.resize(segmentStarts.back());
                segmentStarts.pop_back();
            }
        } else if (!segment.empty() && segment != ".") {
            segmentStarts.push_back(out.size());
            out += '\\';
            out += segment;
        }
        at = end + 1;
    }
    if (out.size() == rootEnd) out += '\\';
    return out;
}

std::string relativePlaylistEntry(std::string_view entry, std::string_view playlistPath) {
    const std::size_t folderEnd = playlistPath.find_last_of('\\');
    if (folderEnd == std::string_view::npos || entry.size() <= folderEnd + 1 ||
        !sameLetters(entry.substr(0, folderEnd + 1), playlistPath.substr(0, folderEnd + 1)))
        return std::string(entry);
    const std::string_view relative = entry.substr(folderEnd + 1);
    // A reader would take such a line for a comment, or trim its first character away.
    if (relative[0] == '#' || relative[0] == ';' || relative[0] == ' ' || relative[0] == '\t')
        return ".\\" + std::string(relative);
    return std::string(relative);
}

std::string_view displayName(std::string_view path) {
    const std::size_t separator = path.find_last_of(":\\");
    const std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

}  // namespace kestrune::playlist
