/*
 * Picks the encoding when a playlist is written and detects it again when one is read.
 */
#include "playlist/playlist_encoding.h"

#include "playlist/playlist_text.h"

namespace kestrune::playlist {

std::string playlistFileBytes(const std::vector<std::string>& entries, platform::CodePages& pages) {
    const std::string text = playlistBytes(entries);
    // Text such as "п»ї" is EF BB BF in Windows-1251 and would be read back as UTF-8, so it takes
    // the other branch.
    if (auto legacy = pages.legacyFromProcess(text); legacy && !legacy->starts_with(kUtf8ByteOrderMark))
        return *std::move(legacy);
    return std::string(kUtf8ByteOrderMark) + pages.utf8FromProcess(text);
}

std::vector<std::string> playlistFileEntries(std::string_view bytes, platform::CodePages& pages) {
    if (bytes.starts_with(kUtf8ByteOrderMark))
        return playlistEntries(pages.processFromUtf8(bytes.substr(kUtf8ByteOrderMark.size())));
    return playlistEntries(pages.processFromLegacy(bytes));
}

}  // namespace kestrune::playlist
