/*
 * Pulls through the data link on each call and keeps nothing.
 */
#include "elements/get_data.h"

namespace kestrune::elements {

void THIGetData::getData(TData& out, std::uint16_t) {
    out = read(data);
}

}  // namespace kestrune::elements
