#include "elements/links.h"

#include <cstdint>
#include <string_view>

#include "platform/debug_output.h"

namespace kestrune::elements {

namespace {
// On from the start of the process: the program entry switches it off before it builds the
// main form, so element networks built by tests deliver without ceremony.
bool deliveryOn = true;

// How many firings are under way, one inside the other, and whether the cascade they belong to
// passed the depth limit.
int firingDepth = 0;
bool cascadeStopped = false;

// Appends `number` in `base` (10 or 16) at `at`; returns the end.
char* appendNumber(char* at, std::uintptr_t number, unsigned base) {
    char digits[2 * sizeof number];
    int n = 0;
    do {
        digits[n++] = "0123456789abcdef"[number % base];
        number /= base;
    } while (number != 0);
    while (n > 0) *at++ = digits[--n];
    return at;
}

char* appendText(char* at, const char* text) {
    while (*text != '\0') *at++ = *text++;
    return at;
}

void reportStoppedCascade(const EventLink& link) {
    char text[192];   // the longest kind name is under 20 characters
    char* at = appendText(text, "Kestrune: a cascade of events passed ");
    at = appendNumber(at, kMaxFiringDepth, 10);
    at = appendText(at, " nested firings and was stopped at ");
    at = appendText(at, link.element->kind());
    at = appendText(at, " 0x");
    at = appendNumber(at, reinterpret_cast<std::uintptr_t>(link.element), 16);
    at = appendText(at, ", point ");
    at = appendNumber(at, link.index, 10);
    *at++ = '\n';
    platform::debugOutput(std::string_view(text, std::size_t(at - text)));
}
}  // namespace

bool deliveryEnabled() { return deliveryOn; }

void setDeliveryEnabled(bool on) { deliveryOn = on; }

void fire(const EventLink& link, TData& value) {
    if (!deliveryOn || link.operation == nullptr || cascadeStopped) return;
    if (firingDepth == kMaxFiringDepth) {
        cascadeStopped = true;
        reportStoppedCascade(link);
        return;
    }
    ++firingDepth;
    link.operation(*link.element, value, link.index);
    if (--firingDepth == 0) cascadeStopped = false;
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
