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

void THIEntryRemover::doIndexWritten(TData&, std::uint16_t) {
    if (!writing_) gap_ = replaced_ = false;
}

void THIEntryRemover::doReplaced(TData&, std::uint16_t) { replaced_ = true; }

void THIEntryRemover::getNamedIndex(TData& out, std::uint16_t) {
    out = gap_ || replaced_ ? TData(std::int32_t(-1)) : elements::read(currentIndex);
}

void THIEntryRemover::getPreviousStep(TData& out, std::uint16_t) { out = TData(gap_ ? 0.0 : 1.0); }

}  // namespace kestrune::playback
