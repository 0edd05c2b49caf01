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
    const bool gap = gap_ || removed == current;
    writing_ = true;
    elements::fire(onIndex, TData(removed <= current ? current - 1 : current));
    writing_ = false;
    gap_ = gap;
}

void THIEntryRemover::doRenumber(TData&, std::uint16_t) {
    if (!renumbering) return;
    const std::int32_t current = elements::read(currentIndex).toInt();
    if (current < 0 || current >= renumbering->count()) return;
    std::int32_t now = -1;
    for (std::int32_t k = current; k >= 0 && now < 0; --k) now = elements::intItem(*renumbering, k, -1);
    const bool gap = gap_ || elements::intItem(*renumbering, current, -1) < 0;
    writing_ = true;
    elements::fire(onIndex, TData(now));
    writing_ = false;
    gap_ = gap;
}

void THIEntryRemover::doIndexWritten(TData&, std::uint16_t) {
    if (!writing_) gap_ = replaced_ = false;
}

void THIEntryRemover::doReplaced(TData&, std::uint16_t) { replaced_ = true; }

void THIEntryRemover::getNamedIndex(TData& out, std::uint16_t) {
    out = gap_ || replaced_ ? TData(std::int32_t(-1)) : elements::read(currentIndex);
}

void THIEntryRemover::getPreviousStep(TData& out, std::uint16_t) { out = TData(gap_ ? 0.0 : 1.0); }

}  // namespace kestrune::playback
