/*
 * Joins entries into the bytes of a playlist file and splits such bytes again, each in one forward
 * pass.
 */
#include "playlist/playlist_text.h"

namespace kestrune::playlist {

std::string playlistBytes(const std::vector<std::string>& entries) {
    std::size_t size = 0;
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
    while (at < bytes.size() && bytes[at] != '\0') {
        const std::size_t end = bytes.find('\r', at);
        if (end == std::string_view::npos) {
            entries.emplace_back(bytes.substr(at));
            break;
        }
        // For "a\r\n\r\nb" the entries are "a", "" and "b": the second CR stands where its line
        // starts, so the piece before it is empty.
        entries.emplace_back(bytes.substr(at, end - at));
        at = end + 1;
        if (at < bytes.size() && bytes[at] == '\n') ++at;
    }
    return entries;
}

}  // namespace kestrune::playlist
