#include "playlist/playlist_reader.h"

#include "playlist/playlist_file.h"

namespace kestrune::playlist {

using elements::TData;

void THIPlaylistReader::doRead(TData& value, std::uint16_t) {
    const std::string path = value.takeFirst().toText();
    if (depth_ == 0) read_.clear();
    for (const auto& done : read_)
        if (sameLetters(done, path)) return;
    auto entries = readPlaylistFile(files_, pages_, path);
    if (!entries) return;
    read_.push_back(path);
    ++depth_;
    const bool foreign = playlistFormatFor(path).foreign;
    for (auto& entry : *entries) {
        if (foreign) route(entry);
        else elements::fire(onEntry, TData(std::move(entry)));
    }
    --depth_;
}

void THIPlaylistReader::doOpen(TData& value, std::uint16_t) {
    const std::string path = value.takeFirst().toText();
    if (depth_ == 0) read_.clear();
    read_.push_back(path);
    ++depth_;
    elements::fire(onLoad, TData(path));
    --depth_;
}

void THIPlaylistReader::doEntry(TData& value, std::uint16_t) { route(value.takeFirst().toText()); }

void THIPlaylistReader::route(const std::string& entry) {
    elements::fire(isTrackPath(entry) ? onTrack : onOther, TData(entry));
}

}  // namespace kestrune::playlist
