// Index to channel: takes an integer index from the incoming value (using up its first value)
// and, if 0 <= index < the number of channels, fires that channel with what remains of the
// value; otherwise nothing happens. The number of channels is the size of onEvent.
#ifndef KESTRUNE_ELEMENTS_INDEX_TO_CHANNEL_H
#define KESTRUNE_ELEMENTS_INDEX_TO_CHANNEL_H

#include <cstddef>
#include <vector>

#include "elements/links.h"
#include "elements/wiring_map.h"

namespace kestrune::elements {

class THIIndexToChanel : public Element {
public:
    const char* kind() const override { return "THIIndexToChanel"; }
    explicit THIIndexToChanel(std::size_t channels = 0) : onEvent(channels) {}

    std::vector<EventLink> onEvent;
    // Joins the outputs, in the order they fire (`unjoined` leaves one free).
    template <class... Links>
    void outputs(const Links&... links) {
        joinInOrder(onEvent, links...);
        if (wiring::recording()) recordOutputs();
    }
    // Joins one channel of those the element was made with, for a switch whose channels are
    // named where their meaning is.
    void output(std::size_t channel, const EventLink& link) {
#if KESTRUNE_WIRING_MAP
        if (channel >= onEvent.size()) std::abort();
#endif
        onEvent[channel] = link;
        if (wiring::recording()) recordOutput(channel);
    }

    void doEvent(TData& value, std::uint16_t index);

private:
    void recordOutputs() const;
    void recordOutput(std::size_t channel) const;
};

}  // namespace kestrune::elements

#endif
