/*
 * Turns a playlist file into its entries, either as one vector or as a run of events; both ways
 * share the same checks, so they refuse the same files.
 */
#include "playlist/playlist_reader.h"

#include "playlist/playlist_encoding.h"
#include "playlist/str_list.h"

namespace kestrune::playlist {

std::optional<std::vector<std::string>> readPlaylistFile(platform::FileSystem& files, platform::CodePages& pages,
                                                         const std::string& path) {
    const auto attributes = path.empty() ? std::nullopt : files.attributes(path);
    if (!attributes || attributes->directory) return std::nullopt;
    const auto bytes = files.readFile(path, kLargestPlaylistFile);
    if (!bytes) return std::nullopt;
    return playlistFileEntries(*bytes, pages);
}

void THIPlaylistReader::doRead(elements::TData& value, std::uint16_t) {
    // The whole file is read and decoded before the first event fires, so a file that fails to
    // read never delivers part of its entries.
    const auto entries = readPlaylistFile(files_, pages_, value.takeFirst().toText());
    if (!entries) return;
    for (const auto& entry : *entries) elements::fire(onEntry, elements::TData(entry));
}

}  // namespace kestrune::playlist
