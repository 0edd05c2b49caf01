/*
 * Walks an array by index and turns its entries into events: two entries give onItem twice, then
 * onEndEnum once.
 */
#include "playlist/array_enum.h"

namespace kestrune::playlist {

using elements::TData;

void THIArrayEnum::doStart(TData&, std::uint16_t) {
    if (array != nullptr) {
        for (std::int32_t i = 0;; ++i) {
            auto entry = array->item(i);
            if (!entry) break;
            elements::fire(onItem, *entry);
        }
    }
    elements::fire(onEndEnum);
}

}  // namespace kestrune::playlist
