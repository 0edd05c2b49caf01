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

void THIHub::outputs(std::initializer_list<EventLink> links) {
    onEvent.assign(links);
    if (wiring::recording())
        for (std::size_t k = 0; k < onEvent.size(); ++k) wiring::output(*this, "onEvent[" + std::to_string(k) + "]", onEvent[k]);
}

}  // namespace kestrune::elements
