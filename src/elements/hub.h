// Fan-out: whichever input is hit, outputs 0, 1, 2, ... fire in order, each with its own copy
// of the incoming value, and each output's whole chain finishes before the next one fires.
// Unjoined outputs are skipped.
#ifndef KESTRUNE_ELEMENTS_HUB_H
#define KESTRUNE_ELEMENTS_HUB_H

#include <cstddef>
#include <vector>

#include "elements/links.h"
#include "elements/wiring_map.h"

namespace kestrune::elements {

class THIHub : public Element {
public:
    const char* kind() const override { return "THIHub"; }
    explicit THIHub(std::size_t outputs = 0) : onEvent(outputs) {}

    std::vector<EventLink> onEvent;
    // Joins the outputs, in the order they fire (`unjoined` leaves one free).
    template <class... Links>
    void outputs(const Links&... links) {
        joinInOrder(onEvent, links...);
        if (wiring::recording()) recordOutputs();
    }

    // Joins one output of those the element was made with, for one that another network
    // fills in later than the rest.
    void output(std::size_t k, const EventLink& link) {
#if KESTRUNE_WIRING_MAP
        if (k >= onEvent.size()) std::abort();
#endif
        onEvent[k] = link;
        if (wiring::recording()) recordOutput(k);
    }

    // Any input index; the incoming value itself is left as it came.
    void doEvent(TData& value, std::uint16_t index);

private:
    void recordOutputs() const;
    void recordOutput(std::size_t k) const;
};

}  // namespace kestrune::elements

#endif
