#include "playback/entry_remover.h"

namespace kestrune::playback {

using elements::TData;

void THIEntryRemover::doRemove(TData&, std::uint16_t) {
    const std::int32_t removed = elements::read(selectedIndex).toInt();
    if (removed < 0) return;
    const std::int32_t current = elements::read(currentIndex).toInt();
    elements::fire(onRemoveEntry, TData(removed));
    elements::fire(onRemoveLine, TData(removed));
    // The entry at the index itself is the one playing (no gap yet) or the one before the gap.
    moveIndex(removed <= current ? current - 1 : current, removed == current ? current : -1);
}

void THIEntryRemover::doRenumber(TData&, std::uint16_t) {
    if (!renumbering) return;
    const std::int32_t current = elements::read(currentIndex).toInt();
    const std::int32_t count = renumbering->count();
    // Only an undo puts an entry where no entry of the list before went, and it undoes the last
    // change: when that took the playing entry out, the entry is back where it was. (A change
    // that shortened the list further has no entry there at all.)
    bool putBack = gap_ && playingWas_ >= 0 && playingWas_ < elements::readInt(this->count);
    for (std::int32_t k = 0; k < count && putBack; ++k) putBack = elements::intItem(*renumbering, k, -1) != playingWas_;
    if (putBack) {
        gap_ = false;
        moveIndex(playingWas_, -1);
        return;
    }
    playingWas_ = -1;
    if (current < 0 || current >= count) return;
    std::int32_t now = -1;
    for (std::int32_t k = current; k >= 0 && now < 0; --k) now = elements::intItem(*renumbering, k, -1);
    moveIndex(now, elements::intItem(*renumbering, current, -1) < 0 ? current : -1);
}

void THIEntryRemover::moveIndex(std::int32_t index, std::int32_t left) {
    // The playing entry left when the one at the index left with no gap open yet.
    const std::int32_t playingWas = gap_ ? -1 : left;
    const bool gap = gap_ || left >= 0;
    writing_ = true;
    elements::fire(onIndex, TData(index));
    writing_ = false;
    gap_ = gap;
    playingWas_ = playingWas;
}

void THIEntryRemover::doIndexWritten(TData&, std::uint16_t) {
    if (!writing_) gap_ = replaced_ = false, playingWas_ = -1;
}

void THIEntryRemover::doReplaced(TData&, std::uint16_t) { replaced_ = true; }

void THIEntryRemover::getNamedIndex(TData& out, std::uint16_t) {
    out = gap_ || replaced_ ? TData(std::int32_t(-1)) : elements::read(currentIndex);
}

void THIEntryRemover::getPreviousStep(TData& out, std::uint16_t) { out = TData(gap_ ? 0.0 : 1.0); }

}  // namespace kestrune::playback
