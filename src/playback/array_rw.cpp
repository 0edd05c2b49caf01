/*
 * Keeps a copy of the entry last read, so getItem can hand it out after onRead has passed.
 */
#include "playback/array_rw.h"

namespace kestrune::playback {

void THIArrayRW::doRead(elements::TData& value, std::uint16_t) {
    const std::int32_t at = elements::readInput(index, value, indexDefault).toInt();
    if (!array) return;
    auto entry = array->item(at);
    if (!entry) return;
    item_ = *entry;
    // A copy goes out, leaving item_ intact.
    elements::TData out = item_;
    elements::fire(onRead, out);
}

void THIArrayRW::getItem(elements::TData& out, std::uint16_t) { out = item_; }

}  // namespace kestrune::playback
