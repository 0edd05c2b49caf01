// The wiring as a map, for review.
//
// Every join in a network is written KESTRUNE_JOIN(element.onSomething, link) (an event output
// or a data input of an element), or goes through a fan-out's outputs(), a host's joinEvent()
// or a face's joinWork() and joinVariable(). In the product that is a plain assignment. In the
// native build, while a Recording exists, each join is also recorded: which element's output
// or input, to which element's operation or getter, with which index, in the order joined.
// roads() then writes the whole network as text: one road for each output that nothing in
// the network fires (a click, a timer's tick, a key, a dialog's choice), followed through
// every element it reaches, with what each of them reads. tests/roads.txt is that text for the
// running program, and a test fails when the code no longer makes it, so a change in wiring
// shows in review as a change of that file.
//
// The map tells what is joined, not what happens: a branch shows both of its outputs.
#ifndef KESTRUNE_ELEMENTS_WIRING_MAP_H
#define KESTRUNE_ELEMENTS_WIRING_MAP_H

#include <cstddef>
#include <string>
#include <string_view>

#include "elements/array_access.h"
#include "elements/links.h"

#if KESTRUNE_WIRING_MAP
#define KESTRUNE_JOIN(field, link) ::kestrune::elements::wiring::join((field), (link), #field)
#else
#define KESTRUNE_JOIN(field, link) static_cast<void>((field) = (link))
#endif

namespace kestrune::elements {

class THIEditMultiEx;

namespace wiring {

#if KESTRUNE_WIRING_MAP
// While one exists, joins are recorded; made before the network is built, it holds the map.
class Recording {
public:
    Recording();
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    std::string roads() const;
};

// The element (or other owner of links) that occupies `size` bytes at `object`; links hold it
// as `element` (null for an owner that is not an element).
void place(const void* object, std::size_t size, const Element* element, std::string_view label);

void join(EventLink& field, const EventLink& link, std::string_view expression);
void join(DataLink& field, const DataLink& link, std::string_view expression);
void join(const ArrayAccess*& field, const ArrayAccess* array, std::string_view expression);
// An output or input whose name the caller gives (a fan-out's slot, a face's point).
void output(const Element& from, std::string point, const EventLink& to);
void input(const Element& to, std::string point, const DataLink& from);
// A face's work point or a host's event point, joined to `to`; a face's variable point.
enum class FacePoint { Work, HostEvent };
void facePoint(const Element& owner, FacePoint kind, std::uint16_t index, const EventLink& to);
void faceVariable(const THIEditMultiEx& face, std::uint16_t index, const DataLink& from);
// A host took its face: the host's points lead to the face's and back.
void hostFace(const Element& host, const THIEditMultiEx& face);
#else
constexpr bool recording() { return false; }
inline void place(const void*, std::size_t, const Element*, std::string_view) {}
inline void output(const Element&, std::string_view, const EventLink&) {}
inline void input(const Element&, std::string_view, const DataLink&) {}
enum class FacePoint { Work, HostEvent };
inline void facePoint(const Element&, FacePoint, std::uint16_t, const EventLink&) {}
inline void faceVariable(const THIEditMultiEx&, std::uint16_t, const DataLink&) {}
inline void hostFace(const Element&, const THIEditMultiEx&) {}
#endif

}  // namespace wiring
}  // namespace kestrune::elements

#endif
