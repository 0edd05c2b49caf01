/*
 * Turns playlist files into fired entries. An entry fired here can lead back into doRead before
 * the fire returns, so depth_ counts the nesting and only an outermost call empties read_, the
 * names that nested reads check.
 */
#include "playlist/playlist_reader.h"

#include "playlist/playlist_file.h"

namespace kestrune::playlist {

using elements::TData;

void THIPlaylistReader::doRead(TData& value, std::uint16_t) {
    std::string path = value.takeFirst().toText();
    if (depth_ == 0) read_.clear();
    for (const auto& done : read_)
        if (sameLetters(done, path)) return;
    auto entries = readPlaylistFile(files_, pages_, path);
    if (!entries) return;
    const bool foreign = playlistFormatFor(path).foreign;
    // Noted before any entry fires, so a list naming itself is not read twice; the move spoils
    // path, so its format is taken first.
    read_.push_back(std::move(path));
    ++depth_;
    for (auto& entry : *entries) {
        if (foreign) route(entry);
        else elements::fire(onEntry, TData(std::move(entry)));
    }
    --depth_;
}

void THIPlaylistReader::doOpen(TData& value, std::uint16_t) {
    if (depth_ == 0) read_.clear();
    read_.push_back(value.takeFirst().toText());
    ++depth_;
    elements::fire(onLoad, TData(read_.back()));
    --depth_;
}

void THIPlaylistReader::doEntry(TData& value, std::uint16_t) { route(value.takeFirst().toText()); }

void THIPlaylistReader::route(const std::string& entry) {
    elements::fire(isTrackPath(entry) ? onTrack : onOther, TData(entry));
}

}  // namespace kestrune::playlist
