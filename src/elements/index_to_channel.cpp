/*
 * Routes an event by its leading integer, which is used up even when no channel matches.
 */
#include "elements/index_to_channel.h"

namespace kestrune::elements {

void THIIndexToChanel::doEvent(TData& value, std::uint16_t) {
    const std::int32_t channel = value.takeFirst().toInt();
    if (channel < 0 || std::size_t(channel) >= onEvent.size()) return;
    fire(onEvent[std::size_t(channel)], value);
}

}  // namespace kestrune::elements
