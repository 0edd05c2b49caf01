// Event links, data links, firing and the global delivery switch.
//
// A link is a plain record of three fields: what to call, on which element, with which index
// (a host uses the index to pick the outward point). Links are typed at the point where they
// are made: eventLink<&THIHub::doEvent>(hub, 0) checks the operation against the element's
// class; the stored thunk calls it without casts at the call site.
//
// Firing order: fire() runs the target operation to its end, with everything it sets off,
// before it returns, so an element that fires several outputs in turn gets depth-first order.
// While delivery is off, fire() does nothing.
//
// Depth: a cascade nested deeper than kMaxFiringDepth firings (a loop of links joined by
// mistake; the program's own cascades stay a few dozen deep) stops there. The firing that
// would pass the limit is dropped and named on the debug output (the target's kind, its
// address and the point), and every further firing of that cascade is dropped until the
// outermost one has returned, so the stack never overflows.
#ifndef KESTRUNE_ELEMENTS_LINKS_H
#define KESTRUNE_ELEMENTS_LINKS_H

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "elements/data.h"

namespace kestrune::elements {

// Base of every element kind. Links hold elements by address, so elements are never copied
// or moved once made.
class Element {
public:
    Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element() = default;

    // The element kind's name, for the debug output.
    virtual const char* kind() const { return "element"; }
};

struct EventLink {
    void (*operation)(Element& element, TData& value, std::uint16_t index) = nullptr;
    Element* element = nullptr;
    std::uint16_t index = 0;

    bool joined() const { return operation != nullptr; }
};

struct DataLink {
    void (*getter)(Element& element, TData& out, std::uint16_t index) = nullptr;
    Element* element = nullptr;
    std::uint16_t index = 0;

    bool joined() const { return getter != nullptr; }
};

// The native build records the wiring for review (wiring_map.h); the product records nothing.
#if defined(_WIN32)
#define KESTRUNE_WIRING_MAP 0
#else
#define KESTRUNE_WIRING_MAP 1
#endif

#if KESTRUNE_WIRING_MAP
namespace wiring {
bool recording();
void name(const void* function, std::string_view signature);
}  // namespace wiring
#endif

namespace detail {
template <class T> struct MemberClass;
template <class C> struct MemberClass<void (C::*)(TData&, std::uint16_t)> { using type = C; };
template <class C> struct MemberClass<void (C::*)(TData&, std::uint16_t) const> { using type = C; };
}  // namespace detail

// An output joined to nothing, where an ordered list of outputs leaves one free.
inline constexpr EventLink unjoined{};

// Joins `outputs` in order, the first link to output 0: no more links than outputs were made,
// which the native build checks.
template <class... Links>
void joinInOrder(std::vector<EventLink>& outputs, const Links&... links) {
#if KESTRUNE_WIRING_MAP
    if (sizeof...(Links) > outputs.size()) std::abort();
#endif
    EventLink* output = outputs.data();
    ((*output++ = links), ...);
}

// An event link to operation `Op` (void Op(TData& value, uint16_t index)) of `target`.
template <auto Op>
EventLink eventLink(typename detail::MemberClass<decltype(Op)>::type& target, std::uint16_t index = 0) {
    using C = typename detail::MemberClass<decltype(Op)>::type;
#if KESTRUNE_WIRING_MAP
    const EventLink link{[](Element& e, TData& v, std::uint16_t i) { (static_cast<C&>(e).*Op)(v, i); }, &target,
                         index};
    if (wiring::recording()) wiring::name(reinterpret_cast<const void*>(link.operation), __PRETTY_FUNCTION__);
    return link;
#else
    return EventLink{[](Element& e, TData& v, std::uint16_t i) { (static_cast<C&>(e).*Op)(v, i); }, &target, index};
#endif
}

// A data link to getter `Get` (void Get(TData& out, uint16_t index)) of `source`.
template <auto Get>
DataLink dataLink(typename detail::MemberClass<decltype(Get)>::type& source, std::uint16_t index = 0) {
    using C = typename detail::MemberClass<decltype(Get)>::type;
#if KESTRUNE_WIRING_MAP
    const DataLink link{[](Element& e, TData& out, std::uint16_t i) { (static_cast<C&>(e).*Get)(out, i); }, &source,
                        index};
    if (wiring::recording()) wiring::name(reinterpret_cast<const void*>(link.getter), __PRETTY_FUNCTION__);
    return link;
#else
    return DataLink{[](Element& e, TData& out, std::uint16_t i) { (static_cast<C&>(e).*Get)(out, i); }, &source, index};
#endif
}

// The global event delivery switch (off while the main form is being built and from the
// accepted close on). It is on when the process starts; the program entry turns it off
// before it builds the main form.
bool deliveryEnabled();
void setDeliveryEnabled(bool on);

inline constexpr int kMaxFiringDepth = 1000;

// Fires `link` with `value` (which the target may use up). Unjoined links, a switched-off
// delivery and a cascade past its depth limit do nothing.
void fire(const EventLink& link, TData& value);
void fire(const EventLink& link, TData&& value = TData());

// Reads a data link: the pulled value, or empty when the link is not joined.
TData read(const DataLink& link);
// The same as an integer (0 when the link is not joined): one copy of the reading for every
// element that wants only a number.
std::int32_t readInt(const DataLink& link);

// The input-reading rule: a joined link is pulled; otherwise a zero or empty default takes
// (and uses up) the value carried by the event, if it carries one; otherwise the default.
TData readInput(const DataLink& link, TData& incoming, const TData& fallback);

}  // namespace kestrune::elements

#endif
