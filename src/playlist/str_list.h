// THIStrList: the ordered list of strings behind the playlist (one full path per entry).
//
// Add and clear are reached through event links; the count through a data link; the entries
// through array(), which other elements read by index. File load and save join the same
// entries list (entries() / replaceEntries()) without changing what is here.
#ifndef KESTRUNE_PLAYLIST_STR_LIST_H
#define KESTRUNE_PLAYLIST_STR_LIST_H

#include <cstdint>
#include <string>
#include <vector>

#include "elements/links.h"
#include "playlist/array_access.h"

namespace kestrune::playlist {

class THIStrList : public elements::Element, private ArrayAccess {
public:
    // Settings.
    std::string fileName;   // default file name of load and save

    // Appends the incoming value as text.
    void doAdd(elements::TData& value, std::uint16_t index);
    void doClear(elements::TData& value, std::uint16_t index);

    // The number of entries, as an integer.
    void getCount(elements::TData& out, std::uint16_t index);

    const ArrayAccess& array() const { return *this; }

    const std::vector<std::string>& entries() const { return entries_; }
    void replaceEntries(std::vector<std::string> entries) { entries_ = std::move(entries); }

private:
    std::int32_t count() const override;
    std::optional<elements::TData> item(std::int32_t index) const override;

    std::vector<std::string> entries_;
};

}  // namespace kestrune::playlist

#endif
