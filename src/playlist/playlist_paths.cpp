// The text and the paths of the other players' playlists (playlist_file.h).
//
// The larger functions here and in playlist_foreign.cpp are kept out of line: inlined at the
// link into their one caller each, they make Kestrune.exe 512 bytes larger.
#include "platform/utf8.h"
#include "playlist/playlist_file.h"

namespace kestrune::playlist {

namespace {

bool isLetter(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c | 0x20) : c; }

// The length of a URL's scheme ("http" of "http://"), 0 when the text is no URL.
std::size_t urlScheme(std::string_view text) {
    std::size_t scheme = 0;
    while (scheme < text.size() && isLetter(text[scheme])) ++scheme;
    const bool slashes = scheme + 2 < text.size() && text[scheme + 1] == '/' && text[scheme + 2] == '/';
    return scheme >= 2 && slashes && text[scheme] == ':' ? scheme : 0;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') return (c | 0x20) - 'a' + 10;
    return -1;
}

}  // namespace

bool isUrl(std::string_view text) { return urlScheme(text) != 0; }

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

[[gnu::noinline]] std::string foreignPlaylistText(std::string_view bytes, platform::CodePages& pages,
                                                  bool legacy) {
    // Notepad's "Unicode" and PowerShell's redirection; an odd last byte is dropped.
    const unsigned mark = bytes.size() < 2 ? 0 : unsigned(static_cast<unsigned char>(bytes[0])) << 8 | static_cast<unsigned char>(bytes[1]);
    if (mark == 0xFFFE || mark == 0xFEFF) {
        std::string units(bytes.substr(2));
        if (mark == 0xFEFF)   // big endian: each unit's bytes turned round
            for (std::size_t i = 0; i + 1 < units.size(); i += 2) std::swap(units[i], units[i + 1]);
        return pages.processFromUnicode(units, true);
    }
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
        legacy = false;
    }
    if (legacy && !platform::isAscii(bytes) && !pages.isWellFormedUtf8(bytes)) return pages.processFromLegacy(bytes);
    return pages.processFromUtf8(bytes);
}

[[gnu::noinline]] std::string entryPath(std::string_view written, platform::CodePages& pages) {
    const std::size_t scheme = urlScheme(written);
    if (scheme == 0) return std::string(written);
    if (!sameLetters(written.substr(0, scheme), "file")) return {};
    // "file:///C:/a" names C:\a, "file:///a" a path rooted on the playlist's drive, and
    // "file://server/share/a" a share's.
    std::string_view rest = written.substr(scheme + 1);
    if (rest.size() > 4 && rest[2] == '/' && isLetter(rest[3]) && rest[4] == ':') rest.remove_prefix(3);
    else if (rest.size() > 2 && rest[2] == '/') rest.remove_prefix(2);
    std::string path = pages.utf8FromProcess(rest);
    std::size_t to = 0;   // decoded in place: an escape is longer than its byte
    for (std::size_t i = 0; i < path.size(); ++i) {
        const int hi = path[i] == '%' && i + 2 < path.size() ? hexDigit(path[i + 1]) : -1;
        // An escaped control character stays as written: no path holds one, and a line break
        // would split the entry when the list is written again.
        const int lo = hi >= 2 ? hexDigit(path[i + 2]) : -1;
        path[to++] = lo < 0 ? path[i] : char(hi << 4 | lo);
        if (lo >= 0) i += 2;
    }
    path.resize(to);
    return pages.processFromUtf8(path);
}

[[gnu::noinline]] std::string resolvePlaylistEntry(std::string_view entry, std::string_view playlistPath) {
    std::string whole(entry);
    for (std::size_t slash = whole.find('/'); slash != whole.npos; slash = whole.find('/', slash)) whole[slash] = '\\';
    if (whole.empty() || (whole.size() >= 2 && ((isLetter(whole[0]) && whole[1] == ':') || (whole[0] == '\\' && whole[1] == '\\'))))
        return whole;   // a drive's or a share's: as it is
    // The playlist's root, its drive ("C:") or its share ("\\server\share"), and its folder,
    // up to and with its last separator; "." and ".." go no higher than the root.
    std::size_t root = 0;
    if (playlistPath.size() >= 2 && playlistPath[1] == ':') root = 2;
    else if (playlistPath.size() >= 2 && playlistPath[0] == '\\' && playlistPath[1] == '\\')
        root = std::min(playlistPath.find('\\', playlistPath.find('\\', 2) + 1), playlistPath.size());
    const std::size_t folder = std::max(playlistPath.rfind('\\') + 1, root);
    const bool rooted = whole[0] == '\\';
    if (!rooted && folder == root) whole.insert(whole.begin(), '\\');
    whole.insert(0, playlistPath.data(), rooted ? root : folder);
    // Each name below the root moved down over the "." and ".." and doubled separators.
    std::size_t to = root;
    for (std::size_t at = root; at < whole.size();) {
        while (at < whole.size() && whole[at] == '\\') ++at;
        std::size_t end = at;
        while (end < whole.size() && whole[end] != '\\') ++end;
        const std::string_view name(whole.data() + at, end - at);
        if (name == "..") {
            while (to > root && whole[--to] != '\\') {}
        } else if (!name.empty() && name != ".") {
            whole[to++] = '\\';
            for (const char c : name) whole[to++] = c;
        }
        at = end;
    }
    if (to == root) whole[to++] = '\\';
    whole.resize(to);
    return whole;
}

void appendRelative(std::string& out, std::string_view entry, std::string_view playlistPath) {
    const std::size_t folder = playlistPath.find_last_of('\\') + 1;
    if (folder > 0 && entry.size() > folder && sameLetters(entry.substr(0, folder), playlistPath.substr(0, folder))) {
        entry.remove_prefix(folder);
        // A reader would take such a line for a comment, or trim its first character away.
        if (entry[0] == '#' || entry[0] == ';' || entry[0] == ' ' || entry[0] == '\t') out += ".\\";
    }
    out += entry;
}

std::string_view displayName(std::string_view path) {
    const std::string_view name = path.substr(path.find_last_of(":\\") + 1);
    return name.substr(0, name.rfind('.'));
}

}  // namespace kestrune::playlist
