#include "elements/hub.h"

#include <string>

#include "elements/wiring_map.h"

namespace kestrune::elements {

void THIHub::doEvent(TData& value, std::uint16_t) {
    for (const EventLink& output : onEvent) {
        if (!output.joined()) continue;
        TData copy = value;
        fire(output, copy);
    }
}

void THIHub::recordOutputs() const {
#if KESTRUNE_WIRING_MAP
    for (std::size_t k = 0; k < onEvent.size(); ++k) recordOutput(k);
#endif
}

void THIHub::recordOutput(std::size_t k) const {
#if KESTRUNE_WIRING_MAP
    wiring::output(*this, "onEvent[" + std::to_string(k) + "]", onEvent[k]);
#else
    static_cast<void>(k);
#endif
}

}  // namespace kestrune::elements
