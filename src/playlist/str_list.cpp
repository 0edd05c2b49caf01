#include "playlist/str_list.h"

namespace kestrune::playlist {

using elements::TData;

void THIStrList::doAdd(TData& value, std::uint16_t) {
    entries_.push_back(value.takeFirst().toText());
}

void THIStrList::doClear(TData&, std::uint16_t) {
    entries_.clear();
}

void THIStrList::getCount(TData& out, std::uint16_t) {
    out = TData(count());
}

std::int32_t THIStrList::count() const {
    return static_cast<std::int32_t>(entries_.size());
}

std::optional<TData> THIStrList::item(std::int32_t index) const {
    if (index < 0 || index >= count()) return std::nullopt;
    return TData(entries_[static_cast<std::size_t>(index)]);
}

}  // namespace kestrune::playlist
