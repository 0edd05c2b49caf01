/*
 * Keeps the last written value in an optional that a clear empties again, and fires onData with a
 * local copy instead of the held value itself.
 */
#include "elements/memory.h"

namespace kestrune::elements {

void THIMemory::doValue(TData& value, std::uint16_t) {
    written_ = value.takeFirst();
    if (!onData.joined()) return;   // no copy for nobody
    TData out = *written_;
    fire(onData, out);
}

void THIMemory::doClear(TData&, std::uint16_t) {
    written_.reset();
    TData out = defaultValue;
    fire(onData, out);
}

void THIMemory::getValue(TData& out, std::uint16_t) {
    out = written_ ? *written_ : defaultValue;
}

}  // namespace kestrune::elements
