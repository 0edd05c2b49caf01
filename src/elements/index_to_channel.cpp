#include "elements/index_to_channel.h"

#include <string>

#include "elements/wiring_map.h"

namespace kestrune::elements {

void THIIndexToChanel::doEvent(TData& value, std::uint16_t) {
    const std::int32_t channel = value.takeFirst().toInt();
    if (channel < 0 || std::size_t(channel) >= onEvent.size()) return;
    fire(onEvent[std::size_t(channel)], value);
}

void THIIndexToChanel::outputs(std::initializer_list<EventLink> links) {
    onEvent.assign(links);
    if (wiring::recording())
        for (std::size_t k = 0; k < onEvent.size(); ++k) wiring::output(*this, "onEvent[" + std::to_string(k) + "]", onEvent[k]);
}

void THIIndexToChanel::output(std::size_t channel, EventLink link) {
    if (onEvent.size() <= channel) onEvent.resize(channel + 1);
    onEvent[channel] = link;
    if (wiring::recording()) wiring::output(*this, "onEvent[" + std::to_string(channel) + "]", link);
}

}  // namespace kestrune::elements
