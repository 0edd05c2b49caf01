// Array access: how one element reads the entries another element holds.
//
// A reader holds an ArrayAccess* (its "array link", joined by the container) and asks for
// entry i when it runs. An index outside 0 .. count-1 is refused: item() gives nothing, and
// never wraps or clamps, so a reader can tell "no entry" from "an empty entry".
#ifndef KESTRUNE_ELEMENTS_ARRAY_ACCESS_H
#define KESTRUNE_ELEMENTS_ARRAY_ACCESS_H

#include <cstdint>
#include <optional>

#include "elements/data.h"

namespace kestrune::elements {

class ArrayAccess {
public:
    virtual ~ArrayAccess() = default;
    virtual std::int32_t count() const = 0;
    // Entry `index`, or nothing when the index is refused.
    virtual std::optional<TData> item(std::int32_t index) const = 0;
};

// Entry `index` as an integer, or `missing` when the index is refused. Kept out of line: each
// reader inlining the optional value's making and unmaking cost a few hundred bytes.
[[gnu::noinline]] inline std::int32_t intItem(const ArrayAccess& array, std::int32_t index, std::int32_t missing) {
    const std::optional<TData> entry = array.item(index);
    return entry ? entry->toInt() : missing;
}

}  // namespace kestrune::elements

#endif
