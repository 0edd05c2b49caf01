// THIPlaylistReader: a playlist file's entries offered one by one, for a playlist that joins
// the list (opened from outside the program or dropped on it) rather than replacing it.
//
// Read (the file name as the incoming string): the same reading as the path list's load
// (readPlaylistFile, playlist_file.h), then onEntry fires once
// per entry, in order, each entry as it was read: no test of extension or existence. A file
// that cannot be read fires nothing.
#ifndef KESTRUNE_PLAYLIST_PLAYLIST_READER_H
#define KESTRUNE_PLAYLIST_PLAYLIST_READER_H

#include "elements/links.h"
#include "platform/code_pages.h"
#include "platform/files.h"

namespace kestrune::playlist {

class THIPlaylistReader : public elements::Element {
public:
    THIPlaylistReader(platform::FileSystem& files, platform::CodePages& pages) : files_(files), pages_(pages) {}

    const char* kind() const override { return "THIPlaylistReader"; }

    elements::EventLink onEntry;

    void doRead(elements::TData& value, std::uint16_t index);

private:
    platform::FileSystem& files_;
    platform::CodePages& pages_;
};

}  // namespace kestrune::playlist

#endif
