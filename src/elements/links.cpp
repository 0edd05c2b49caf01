#include "elements/links.h"

#include <cstdint>
#include <string_view>

#include "platform/debug_output.h"

namespace kestrune::elements {

namespace {
// What keeps firing from reaching anything: delivery switched off (it is on from the start of
// the process; the program entry switches it off before it builds the main form, so element
// networks built by tests deliver without ceremony) and a stopped cascade still unwinding.
// One byte, so firing tests both at once.
enum : std::uint8_t { kDeliveryOff = 1, kCascadeStopped = 2 };
std::uint8_t firingBlocked = 0;

// How many more firings may nest inside the ones under way; kMaxFiringDepth when none is.
int depthLeft = kMaxFiringDepth;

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

[[gnu::noinline]] void stopCascade(const EventLink& link) {
    firingBlocked |= kCascadeStopped;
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

// A stopped cascade is over once no firing is under way.
[[gnu::noinline]] bool blockedAfterAll() {
    if (firingBlocked != kCascadeStopped || depthLeft != kMaxFiringDepth) return true;
    firingBlocked = 0;
    return false;
}

}  // namespace

bool deliveryEnabled() { return (firingBlocked & kDeliveryOff) == 0; }

void setDeliveryEnabled(bool on) {
    firingBlocked = on ? std::uint8_t(firingBlocked & ~kDeliveryOff) : std::uint8_t(firingBlocked | kDeliveryOff);
}

void fire(const EventLink& link, TData& value) {
    if ((firingBlocked != 0 && blockedAfterAll()) || link.operation == nullptr) return;
    const int left = depthLeft;
    if (left == 0) {
        stopCascade(link);
        return;
    }
    depthLeft = left - 1;
    link.operation(*link.element, value, link.index);
    depthLeft = left;
}

void fire(const EventLink& link, TData&& value) {
    fire(link, value);
}

TData read(const DataLink& link) {
    TData out;
    if (link.getter != nullptr) link.getter(*link.element, out, link.index);
    return out;
}

std::int32_t readInt(const DataLink& link) { return read(link).toInt(); }

TData readInput(const DataLink& link, TData& incoming, const TData& fallback) {
    if (link.getter != nullptr) return read(link);
    if (fallback.isZeroOrEmpty() && !incoming.isEmpty()) return incoming.takeFirst();
    return fallback;
}

}  // namespace kestrune::elements
