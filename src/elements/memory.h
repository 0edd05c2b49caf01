// Memory: holds one value, its default until the first write.
//
//   doValue  takes the incoming value (its kind kept), then fires onData with it
//   doClear  goes back to the default, then fires onData with it
//   getValue the held value
#ifndef KESTRUNE_ELEMENTS_MEMORY_H
#define KESTRUNE_ELEMENTS_MEMORY_H

#include <optional>

#include "elements/links.h"

namespace kestrune::elements {

class THIMemory : public Element {
public:
    const char* kind() const override { return "THIMemory"; }
    TData defaultValue;

    EventLink onData;

    void doValue(TData& value, std::uint16_t index);
    void doClear(TData& value, std::uint16_t index);
    void getValue(TData& out, std::uint16_t index);

private:
    // Nothing written since the start or the last clear: the default is the value. Kept apart
    // so that a default set after construction is the value at start.
    std::optional<TData> written_;
};

}  // namespace kestrune::elements

#endif
