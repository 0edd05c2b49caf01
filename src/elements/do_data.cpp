/*
 * Reads its input into a local and fires onData with it.
 */
#include "elements/do_data.h"

namespace kestrune::elements {

void THIDoData::doData(TData& value, std::uint16_t) {
    TData out = readInput(data, value, defaultValue);
    fire(onData, out);
}

}  // namespace kestrune::elements
