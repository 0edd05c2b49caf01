// THIStrList: the ordered list of strings behind the playlist (one full path per entry).
//
// Add, delete (entry i, an integer; out of range, nothing) and clear are reached through event links; the count through a data link; the entries
// through array(), which other elements read by index.
//
// Save and load take the file name by the input rule (the default name is empty, so the
// incoming string). Save writes the entries as a playlist file (playlist_file.h) and reports
// nothing, written or not. Load replaces every entry with those read, when the file can be
// read (readPlaylistFile); otherwise the entries stay as they were. No event follows either. A
// foreign list (another player's format) keeps only its entries up to the first that is not a
// track's (isTrackPath), taken in that one load; Rest then fires onRest with each of the others,
// in order, for whoever tests them as dropped items, and forgets them.
#ifndef KESTRUNE_PLAYLIST_STR_LIST_H
#define KESTRUNE_PLAYLIST_STR_LIST_H

#include <cstdint>
#include <string>
#include <vector>

#include "elements/array_access.h"
#include "elements/links.h"
#include "platform/code_pages.h"
#include "platform/files.h"
#include "playlist/playlist_file.h"

namespace kestrune::playlist {

using elements::ArrayAccess;

class THIStrList : public elements::Element, private ArrayAccess {
public:
    const char* kind() const override { return "THIStrList"; }
    THIStrList(platform::FileSystem& files, platform::CodePages& codePages) : files_(files), codePages_(codePages) {}

    // Settings.
    std::string fileName;   // default file name of load and save

    // Appends the incoming value as text.
    void doAdd(elements::TData& value, std::uint16_t index);
    void doDelete(elements::TData& value, std::uint16_t index);
    void doClear(elements::TData& value, std::uint16_t index);
    void doSave(elements::TData& value, std::uint16_t index);
    void doLoad(elements::TData& value, std::uint16_t index);
    void doRest(elements::TData& value, std::uint16_t index);

    elements::EventLink onRest;

    // The number of entries, as an integer.
    void getCount(elements::TData& out, std::uint16_t index);

    const ArrayAccess& array() const { return *this; }

    const std::vector<std::string>& entries() const { return entries_; }
    // Puts back a playlist kept from the last run: the entries as they were, no event.
    void restore(std::vector<std::string> entries);
    // Counts every change of the entries, so a reader can tell whether they changed since it
    // last looked without comparing them.
    std::uint64_t generation() const { return generation_; }

private:
    std::int32_t count() const override;
    std::optional<elements::TData> item(std::int32_t index) const override;

    platform::FileSystem& files_;
    platform::CodePages& codePages_;
    std::vector<std::string> entries_;
    std::vector<std::string> rest_;   // a foreign load's entries after its leading tracks, last first
    std::uint64_t generation_ = 0;   // every operation that changes entries_ counts here
};

}  // namespace kestrune::playlist

#endif
