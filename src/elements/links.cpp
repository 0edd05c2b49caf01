#include "elements/links.h"

namespace kestrune::elements {

namespace {
// On from the start of the process: the program entry switches it off before it builds the
// main form, so element networks built by tests deliver without ceremony.
bool deliveryOn = true;
}  // namespace

bool deliveryEnabled() { return deliveryOn; }

void setDeliveryEnabled(bool on) { deliveryOn = on; }

void fire(const EventLink& link, TData& value) {
    if (!deliveryOn || link.operation == nullptr) return;
    link.operation(*link.element, value, link.index);
}

void fire(const EventLink& link, TData&& value) {
    fire(link, value);
}

TData read(const DataLink& link) {
    TData out;
    if (link.getter != nullptr) link.getter(*link.element, out, link.index);
    return out;
}

TData readInput(const DataLink& link, TData& incoming, const TData& fallback) {
    if (link.getter != nullptr) return read(link);
    if (fallback.isZeroOrEmpty() && !incoming.isEmpty()) return incoming.takeFirst();
    return fallback;
}

}  // namespace kestrune::elements
