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
//
// Tidying, each a change that undo can take back:
//   doRemoveRepeats  every entry whose path equals an earlier one's, letter case ignored as
//                    the system ignores it (caseFold), leaves; the first stays
//   doRemoveMissing  every entry with nothing at its path, a folder there, or a device's name
//                    (namesDevice) leaves; one attribute query per entry, nothing is opened
//   doMove           the selected entry (selectedIndex) one place up (the link's index 0) or
//                    down (1); doMoveTo moves it to the place the value gives (clamped to the
//                    list). Onto itself, or with nothing selected, nothing changes
//   doUndo           the entries as they were before the last delete, clear, load that read,
//                    tidying change or move, once; entries added since stay, after them
// A change that does anything fires, in turn: onRebuild (the view shows the entries anew), or
// for a move onMoved with the line the selected entry went to (the view moves that line alone);
// onRenumbered, with renumbering() giving for each entry before the change its index after it
// (-1 for one that left), or instead onReplaced when undo put back a cleared or loaded list;
// then onSelect with the line the selection goes to: the same entry, or when it left, the
// first later entry that stayed, or the new last one (-1 for none). Delete, clear and load
// only keep what undo needs; their own roads tell the others. getUndoable: 1 while there is
// something to undo. A restore forgets it.
#ifndef KESTRUNE_PLAYLIST_STR_LIST_H
#define KESTRUNE_PLAYLIST_STR_LIST_H

#include <cstdint>
#include <optional>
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
    void doRemoveRepeats(elements::TData& value, std::uint16_t index);
    void doRemoveMissing(elements::TData& value, std::uint16_t index);
    void doMove(elements::TData& value, std::uint16_t index);
    void doMoveTo(elements::TData& value, std::uint16_t index);
    void doUndo(elements::TData& value, std::uint16_t index);

    elements::EventLink onRest;
    elements::DataLink selectedIndex;
    elements::EventLink onRebuild;
    elements::EventLink onMoved;
    elements::EventLink onRenumbered;
    elements::EventLink onReplaced;
    elements::EventLink onSelect;

    // The number of entries, as an integer.
    void getCount(elements::TData& out, std::uint16_t index);
    void getUndoable(elements::TData& out, std::uint16_t index);

    const ArrayAccess& array() const { return *this; }
    const ArrayAccess& renumbering() const { return renumbering_; }

    const std::vector<std::string>& entries() const { return entries_; }
    // Puts back a playlist kept from the last run: the entries as they were, no event.
    void restore(std::vector<std::string> entries);
    // Counts every change of the entries, so a reader can tell whether they changed since it
    // last looked without comparing them.
    std::uint64_t generation() const { return generation_; }

private:
    std::int32_t count() const override;
    std::optional<elements::TData> item(std::int32_t index) const override;

    using Places = std::vector<std::int32_t>;
    // Where each entry of a list went, by index; -1 for one that left.
    class Renumbering : public ArrayAccess {
    public:
        Places places;
        std::int32_t count() const override { return std::int32_t(places.size()); }
        std::optional<elements::TData> item(std::int32_t index) const override;
    };
    // What undo puts back: the entries that left, in their order (a cleared or loaded list: all
    // of them), where each entry before the change went (none: the list was cleared or loaded),
    // and how many entries the change left.
    struct Undo {
        std::vector<std::string> left;
        Places places;
        std::size_t countAfter = 0;
    };

    // Takes each entry i to next[places[i]] (-1: it leaves), keeping what undo needs; `next` is
    // the new list, sized, with anything that is to be in it besides.
    void reorder(const Places& places, std::vector<std::string> next);
    // Tells of the change just made to the entries, each entry i of the old ones at places[i].
    // A move names the line the moved entry went to (`movedTo`).
    void change(Places places, bool replaced = false, std::int32_t movedTo = -1);
    // Places of 0 stay, -1 leave: the change that takes those out.
    void keepWhere(Places places);
    void moveSelected(std::int32_t to);

    platform::FileSystem& files_;
    platform::CodePages& codePages_;
    std::vector<std::string> entries_;
    std::vector<std::string> rest_;   // a foreign load's entries after its leading tracks, last first
    std::uint64_t generation_ = 0;   // every operation that changes entries_ counts here
    Renumbering renumbering_;
    std::optional<Undo> undo_;
};

}  // namespace kestrune::playlist

#endif
