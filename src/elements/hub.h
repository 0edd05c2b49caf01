// Fan-out: whichever input is hit, outputs 0, 1, 2, ... fire in order, each with its own copy
// of the incoming value, and each output's whole chain finishes before the next one fires.
// Unjoined outputs are skipped.
#ifndef KESTRUNE_ELEMENTS_HUB_H
#define KESTRUNE_ELEMENTS_HUB_H

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "elements/links.h"

namespace kestrune::elements {

class THIHub : public Element {
public:
    const char* kind() const override { return "THIHub"; }
    explicit THIHub(std::size_t outputs = 0) : onEvent(outputs) {}

    std::vector<EventLink> onEvent;
    // Joins every output, in the order they fire (an empty link leaves one unjoined).
    void outputs(std::initializer_list<EventLink> links);

    // Any input index; the incoming value itself is left as it came.
    void doEvent(TData& value, std::uint16_t index);
};

}  // namespace kestrune::elements

#endif
