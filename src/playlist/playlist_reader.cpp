#include "playlist/playlist_reader.h"

#include "playlist/playlist_file.h"

namespace kestrune::playlist {

void THIPlaylistReader::doRead(elements::TData& value, std::uint16_t) {
    const auto entries = readPlaylistFile(files_, pages_, value.takeFirst().toText());
    if (!entries) return;
    for (const auto& entry : *entries) elements::fire(onEntry, elements::TData(entry));
}

}  // namespace kestrune::playlist
