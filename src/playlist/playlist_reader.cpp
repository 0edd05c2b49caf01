#include "playlist/playlist_reader.h"

#include "playlist/playlist_file.h"

namespace kestrune::playlist {

using elements::TData;

void THIPlaylistReader::doRead(TData& value, std::uint16_t) { read(value.takeFirst().toText(), false); }

void THIPlaylistReader::doOpen(TData& value, std::uint16_t) {
    const std::string path = value.takeFirst().toText();
    if (!playlistFormatFor(path).foreign) {
        elements::fire(onLoad, TData(path));
        return;
    }
    read(path, true);
}

void THIPlaylistReader::read(const std::string& path, bool opening) {
    if (depth_ == 0) read_.clear();
    for (const auto& done : read_)
        if (sameLetters(done, path)) return;
    auto entries = readPlaylistFile(files_, pages_, path);
    if (!entries) return;
    read_.push_back(path);
    ++depth_;
    if (opening) elements::fire(onOpen);
    const bool foreign = playlistFormatFor(path).foreign;
    for (auto& entry : *entries) {
        const elements::EventLink& road = !foreign ? onEntry : isTrackPath(entry) ? onTrack : onOther;
        elements::fire(road, TData(std::move(entry)));
    }
    --depth_;
}

}  // namespace kestrune::playlist
