#include "elements/index_to_channel.h"

#include <string>

#include "elements/wiring_map.h"

namespace kestrune::elements {

void THIIndexToChanel::doEvent(TData& value, std::uint16_t) {
    const std::int32_t channel = value.takeFirst().toInt();
    if (channel < 0 || std::size_t(channel) >= onEvent.size()) return;
    fire(onEvent[std::size_t(channel)], value);
}

void THIIndexToChanel::recordOutputs() const {
    for (std::size_t k = 0; k < onEvent.size(); ++k) recordOutput(k);
}

void THIIndexToChanel::recordOutput([[maybe_unused]] std::size_t channel) const {
#if KESTRUNE_WIRING_MAP
    wiring::output(*this, "onEvent[" + std::to_string(channel) + "]", onEvent[channel]);
#endif
}

}  // namespace kestrune::elements
