// THIPlaylistReader: a playlist file's entries offered one by one, for a playlist that joins
// the list (opened from outside the program or dropped on it), and the playlist open dialog's
// choice sent where its format is read.
//
// Read (the file name as the incoming string): the same reading as the path list's load
// (readPlaylistFile, playlist_file.h). A ".plsg"'s entries fire onEntry once each, in order,
// as they were read: no test of extension or existence. Another player's entries are tested
// as dropped files are, in order: one with a track's extension fires onTrack without asking
// the file system (a long list costs no query per line), any other fires onOther, the road
// of a dropped item, where a folder is scanned and a playlist read. A file that cannot be read
// fires nothing, and so does one already read since the outermost read began, so playlists
// that name themselves or each other are read once each.
//
// Open (the file name): fires onLoad with the name, for the path list's own load, which keeps
// a foreign list's entries up to the first that is not a track's. Entry (one of the others, as
// the path list gives them back): tested and sent on as a read foreign entry is. The opened
// file counts as read while its load runs, so a list that names itself is not read again.
#ifndef KESTRUNE_PLAYLIST_PLAYLIST_READER_H
#define KESTRUNE_PLAYLIST_PLAYLIST_READER_H

#include <string>
#include <vector>

#include "elements/links.h"
#include "platform/code_pages.h"
#include "platform/files.h"

namespace kestrune::playlist {

class THIPlaylistReader : public elements::Element {
public:
    THIPlaylistReader(platform::FileSystem& files, platform::CodePages& pages) : files_(files), pages_(pages) {}

    const char* kind() const override { return "THIPlaylistReader"; }

    elements::EventLink onEntry;
    elements::EventLink onTrack;
    elements::EventLink onOther;
    elements::EventLink onLoad;

    void doRead(elements::TData& value, std::uint16_t index);
    void doOpen(elements::TData& value, std::uint16_t index);
    void doEntry(elements::TData& value, std::uint16_t index);

private:
    void route(const std::string& entry);

    platform::FileSystem& files_;
    platform::CodePages& pages_;
    std::vector<std::string> read_;   // the playlists read since the outermost read began
    int depth_ = 0;
};

}  // namespace kestrune::playlist

#endif
