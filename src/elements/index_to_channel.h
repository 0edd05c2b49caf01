// Index to channel: takes an integer index from the incoming value (using up its first value)
// and, if 0 <= index < the number of channels, fires that channel with what remains of the
// value; otherwise nothing happens. The number of channels is the size of onEvent.
#ifndef KESTRUNE_ELEMENTS_INDEX_TO_CHANNEL_H
#define KESTRUNE_ELEMENTS_INDEX_TO_CHANNEL_H

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "elements/links.h"

namespace kestrune::elements {

class THIIndexToChanel : public Element {
public:
    const char* kind() const override { return "THIIndexToChanel"; }
    explicit THIIndexToChanel(std::size_t channels = 0) : onEvent(channels) {}

    std::vector<EventLink> onEvent;
    // Joins every output, in the order they fire (an empty link leaves one unjoined).
    void outputs(std::initializer_list<EventLink> links);
    // Joins one channel, for a switch whose channels are named where their meaning is.
    void output(std::size_t channel, EventLink link);

    void doEvent(TData& value, std::uint16_t index);
};

}  // namespace kestrune::elements

#endif
