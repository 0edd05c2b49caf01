/*
 * Turns playlist entries into file bytes and back, and reads and writes whole playlist files. The
 * path's extension picks a format, and formatEntries and formatBytes then go either to the foreign
 * converters or to the program's own line-based text. In the own form the code page is converted
 * on the whole text: after the entries are joined when writing, before they are split when
 * reading. Reading and writing choose the format through the same function, so the two agree for a
 * given path.
 */
#include "playlist/playlist_file.h"

#include <algorithm>

namespace kestrune::playlist {

void cutTrackExtension(elements::THIFilePart& part) {
    part.extensionWithoutDot = true;
    part.extensionLowerCase = true;
}

// The file part's extension is what follows the last '.' of the whole text, so no part and no
// copy is needed to compare it; the rows are in lower case, as the part lowers it.
bool isTrackPath(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return false;
    return std::ranges::any_of(kTrackExtensions, [&](std::string_view track) { return sameLetters(path.substr(dot + 1), track); });
}

std::string playlistBytes(const std::vector<std::string>& entries) {
    std::size_t size = 0;
    // The 2 is for the CR LF after each entry: "ab" and "c" need 4 + 3 = 7 bytes, reserved in one
    // go.
    for (const auto& entry : entries) size += entry.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const auto& entry : entries) {
        bytes += entry;
        bytes += "\r\n";
    }
    return bytes;
}

std::vector<std::string> playlistEntries(std::string_view bytes) {
    std::vector<std::string> entries;
    std::size_t at = 0;
    // A zero byte at the start of a line ends the list, whatever follows it.
    while (at < bytes.size() && bytes[at] != '\0') {
        const std::size_t end = bytes.find('\r', at);
        if (end == std::string_view::npos) {
            // A last line without a CR still counts as an entry.
            entries.emplace_back(bytes.substr(at));
            break;
        }
        entries.emplace_back(bytes.substr(at, end - at));
        at = end + 1;
        // The LF is optional, and only a CR ends a line. "a\r\n\r\nb" gives "a", an empty entry
        // and "b"; a closing CR LF adds no entry, because the loop then stops at the end of the
        // bytes.
        if (at < bytes.size() && bytes[at] == '\n') ++at;
    }
    return entries;
}

std::string playlistFileBytes(const std::vector<std::string>& entries, platform::CodePages& pages) {
    const std::string text = playlistBytes(entries);
    if (auto legacy = pages.legacyFromProcess(text); legacy && !legacy->starts_with(kUtf8ByteOrderMark))
        return *std::move(legacy);
    return std::string(kUtf8ByteOrderMark) + pages.utf8FromProcess(text);
}

std::vector<std::string> playlistFileEntries(std::string_view bytes, platform::CodePages& pages) {
    // The mark is cut off before the conversion, or it would become part of the first path.
    if (bytes.starts_with(kUtf8ByteOrderMark))
        return playlistEntries(pages.processFromUtf8(bytes.substr(kUtf8ByteOrderMark.size())));
    return playlistEntries(pages.processFromLegacy(bytes));
}

const PlaylistFormat& playlistFormatFor(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    // No dot, or a dot at the very end, both give an empty extension.
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    for (const PlaylistFormat& format : kPlaylistFormats)
        if (sameLetters(extension, format.extension)) return format;
    // The first row serves every unknown extension, so the order of the table matters.
    return kPlaylistFormats[0];
}

std::vector<std::string> formatEntries(const PlaylistFormat& format, std::string_view bytes, platform::CodePages& pages,
                                       std::string_view playlistPath) {
    return format.foreign ? foreignEntries(bytes, pages, *format.foreign, playlistPath) : playlistFileEntries(bytes, pages);
}

std::string formatBytes(const PlaylistFormat& format, const std::vector<std::string>& entries,
                        platform::CodePages& pages, std::string_view playlistPath) {
    return format.foreign ? foreignBytes(entries, pages, *format.foreign, playlistPath) : playlistFileBytes(entries, pages);
}

std::optional<std::vector<std::string>> readPlaylistFile(platform::FileSystem& files, platform::CodePages& pages,
                                                         const std::string& path) {
    const auto attributes = path.empty() ? std::nullopt : files.attributes(path);
    // A missing file or a folder gives no value, which callers can tell apart from a playlist with
    // no entries.
    if (!attributes || attributes->directory) return std::nullopt;
    const auto bytes = files.readFile(path, kLargestPlaylistFile);
    if (!bytes) return std::nullopt;
    return formatEntries(playlistFormatFor(path), *bytes, pages, path);
}

platform::WriteResult writePlaylistFile(platform::FileSystem& files, platform::CodePages& pages,
                                        const std::string& path, const std::vector<std::string>& entries) {
    // The bytes are complete before the write begins, so the conversion is over before the file is
    // touched.
    return files.writeFile(path, formatBytes(playlistFormatFor(path), entries, pages, path));
}

}  // namespace kestrune::playlist
