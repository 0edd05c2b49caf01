/*
 * Sends one event to several outputs, copying per output because a target may consume its value.
 */
#include "elements/hub.h"

namespace kestrune::elements {

void THIHub::doEvent(TData& value, std::uint16_t) {
    for (const EventLink& output : onEvent) {
        if (!output.joined()) continue;
        TData copy = value;
        fire(output, copy);
    }
}

}  // namespace kestrune::elements
