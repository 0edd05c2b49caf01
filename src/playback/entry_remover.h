// THIEntryRemover: takes the selected entry out of the playlist while the current-track index
// goes on naming the same tracks.
//
//   doRemove         r = the selected index (selectedIndex); nothing when r < 0. Fires
//                    onRemoveEntry with r (the path list), then onRemoveLine with r (the list
//                    view, which selects the line that took its place), then writes the index
//                    k (currentIndex) through onIndex: k - 1 when r <= k, k otherwise.
//   getPreviousStep  what "previous" takes from the index: 1, or 0 while the entry the index
//                    named has been removed. Then the index names the entry before the gap,
//                    so next plays the entry that took the removed one's place and previous the
//                    one before it; at r = 0 the index is -1 and previous plays nothing.
//   doRenumber       the list changed as the array `renumbering` tells (for each entry before,
//                    its index after, -1 for one that left): an index that named an entry that
//                    stayed names it where it is now; one that named an entry that left names
//                    the last entry before it that stayed (-1 for none), and the gap opens, as
//                    after doRemove. An index outside the old list stays. An undo that puts
//                    back the playing entry a removal or change took out (the last change, while
//                    its gap is still open) makes the index name it again and closes the gap.
//   doIndexWritten   the current-track index was written (its memory's output): by anyone but
//                    this element, a track was chosen and the gap is closed.
//   doReplaced       the list was cleared or opened: the index names no entry of it until a
//                    track is chosen.
//   getNamedIndex    the current-track index while it names the entry it was written for, else
//                    -1 (that entry was removed, or the list replaced, since).
#ifndef KESTRUNE_PLAYBACK_ENTRY_REMOVER_H
#define KESTRUNE_PLAYBACK_ENTRY_REMOVER_H

#include <cstdint>

#include "elements/array_access.h"
#include "elements/links.h"

namespace kestrune::playback {

class THIEntryRemover : public elements::Element {
public:
    const char* kind() const override { return "THIEntryRemover"; }
    elements::DataLink selectedIndex;
    elements::DataLink currentIndex;
    elements::DataLink count;   // the list's, after a change
    const elements::ArrayAccess* renumbering = nullptr;

    elements::EventLink onRemoveEntry;
    elements::EventLink onRemoveLine;
    elements::EventLink onIndex;

    void doRemove(elements::TData& value, std::uint16_t index);
    void doRenumber(elements::TData& value, std::uint16_t index);
    void doIndexWritten(elements::TData& value, std::uint16_t index);
    void getPreviousStep(elements::TData& out, std::uint16_t index);
    void doReplaced(elements::TData& value, std::uint16_t index);
    void getNamedIndex(elements::TData& out, std::uint16_t index);

private:
    // Writes the index; `left` is the index of the entry at it when that entry left, else -1.
    void moveIndex(std::int32_t index, std::int32_t left);

    bool gap_ = false;
    std::int32_t playingWas_ = -1;   // the playing entry's index before the change that took it out
    bool writing_ = false;
    bool replaced_ = false;
};

}  // namespace kestrune::playback

#endif
