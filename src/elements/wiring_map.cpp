#include "elements/wiring_map.h"

#if KESTRUNE_WIRING_MAP

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "elements/container.h"

namespace kestrune::elements::wiring {
namespace {

// Where a join leads from: an element's own output or input, a face's work point (led to by
// its host's work point), a host's event point (raised by its face), or a face's variable.
enum class Port { Field, Work, HostEvent, Variable };

struct Place {
    const char* begin;
    std::size_t size;
    const void* element;   // the address links hold it by
    std::string label;
};

struct Edge {
    const void* owner;   // the element whose output (or input) this is
    Port port;
    std::uint16_t slot;  // the point's index, for the ports of hosts and faces
    std::string point;
    const void* other;      // the element the output fires, or the input reads
    const void* function;   // its operation or getter
    std::uint16_t index;
};

// Outputs the system fires (a press, a tick, the end of a track) rather than an operation of
// their element: each starts a road of its own even when its element is reached by others.
bool firedBySystem(std::string_view point) {
    for (std::string_view name : {"onMouse", "onDblClick", "onClick", "onTimer", "onEndPlay", "onDropFile", "onDropLine"})
        if (point.starts_with(name)) return true;
    return false;
}

// Operations that fire none of their element's outputs (the element fires them from another).
bool firesNothing(std::string_view operation) {
    for (std::string_view name : {"THIEntryRemover::doIndexWritten", "THIVolume::doSetVolume", "THIMainForm::doHoldMediaKeys"})
        if (operation == name) return true;
    return false;
}

struct Map {
    std::vector<Place> places;
    std::map<const void*, std::string> names;
    std::vector<Edge> events;
    std::vector<Edge> reads;
    std::map<const void*, const THIEditMultiEx*> faceOfHost;
    std::map<const void*, const void*> hostOfFace;
    std::map<const void*, std::string> kinds;   // of the elements joined to, for those with no place
};

Map* current = nullptr;

// The element whose storage holds `object`, or the object itself when no place holds it.
const void* ownerOf(const void* object) {
    const char* at = static_cast<const char*>(object);
    const Place* best = nullptr;
    for (const Place& p : current->places)
        if (at >= p.begin && at < p.begin + p.size && (!best || p.size < best->size)) best = &p;
    return best ? best->element : object;
}

std::string fieldName(std::string_view expression) {
    const std::size_t arrow = expression.rfind("->");
    const std::size_t dot = expression.rfind('.');
    std::size_t from = 0;
    if (arrow != std::string_view::npos) from = arrow + 2;
    if (dot != std::string_view::npos && dot + 1 > from) from = dot + 1;
    return std::string(expression.substr(from));
}

class Writer {
public:
    explicit Writer(const Map& map) : map_(map) {}

    std::string roads() {
        std::set<const void*> targets;
        for (const Edge& e : map_.events) targets.insert(e.other);
        std::set<const void*> readers;
        for (const Edge& e : map_.reads) readers.insert(e.owner);
        for (const Edge& e : map_.events) {
            if (e.port != Port::Field) continue;
            if (targets.count(e.owner) && !firedBySystem(e.point)) continue;
            if (!started_.insert(key(e)).second) continue;
            out_ += "road " + label(e.owner) + "." + e.point + "\n";
            seen_.clear();
            seen_.insert(e.owner);
            follow(e, 1);
            out_ += "\n";
        }
        // What an owner that nothing fires or reads reads itself (the keys, the state keeper).
        std::set<const void*> sources;
        for (const Edge& e : map_.reads) sources.insert(e.other);
        std::set<const void*> done;
        for (const Edge& e : map_.reads) {
            if (e.port != Port::Field || targets.count(e.owner) || sources.count(e.owner)) continue;
            if (!done.insert(e.owner).second) continue;
            out_ += "road " + label(e.owner) + " reads\n";
            seen_.clear();
            readsOf(e.owner, 1);
            out_ += "\n";
        }
        return out_;
    }

private:
    static std::string key(const Edge& e) {
        return std::to_string(reinterpret_cast<std::uintptr_t>(e.owner)) + e.point;
    }

    std::string label(const void* element) const {
        for (const Place& p : map_.places)
            if (p.element == element) return p.label;
        const auto kind = map_.kinds.find(element);
        return kind != map_.kinds.end() ? "(" + kind->second + ")" : std::string("(?)");
    }

    std::string function(const void* f) const {
        const auto named = map_.names.find(f);
        return named != map_.names.end() ? named->second : std::string("?");
    }

    std::string target(const Edge& e) const {
        std::string text = label(e.other) + ": " + function(e.function);
        if (e.index != 0) text += "[" + std::to_string(e.index) + "]";
        return text;
    }

    void line(int depth, const std::string& text) { out_ += std::string(std::size_t(depth) * 2, ' ') + text + "\n"; }

    // The edges a firing of `e`'s target goes on to.
    std::vector<const Edge*> onward(const Edge& e) const {
        std::vector<const Edge*> next;
        const std::string f = function(e.function);
        auto from = [&](const void* owner, Port port, std::uint16_t slot) {
            for (const Edge& x : map_.events)
                if (x.owner == owner && x.port == port && (port == Port::Field || x.slot == slot)) next.push_back(&x);
        };
        if (f == "THIMultiElementEx::doWork") {
            const auto face = map_.faceOfHost.find(e.other);
            if (face != map_.faceOfHost.end()) from(face->second, Port::Work, e.index);
        } else if (f == "THIMultiElementEx::fireEvent") {
            from(e.other, Port::HostEvent, e.index);
        } else if (f == "THIEditMultiEx::doEvent") {
            const auto host = map_.hostOfFace.find(e.other);
            if (host != map_.hostOfFace.end()) from(host->second, Port::HostEvent, e.index);
        } else if (!firesNothing(f)) {
            for (const Edge& x : map_.events)
                if (x.owner == e.other && x.port == Port::Field && !firedBySystem(x.point)) next.push_back(&x);
        }
        return next;
    }

    void follow(const Edge& e, int depth) {
        line(depth, e.point + " -> " + target(e));
        const bool passOn = function(e.function).rfind("THIMultiElementEx::", 0) == 0 ||
                            function(e.function) == "THIEditMultiEx::doEvent";
        if (!passOn) {
            if (!seen_.insert(e.other).second) {
                line(depth + 1, "(as above)");
                return;
            }
            readsOf(e.other, depth + 1);
        }
        for (const Edge* next : onward(e)) follow(*next, depth + 1);
    }

    void readsOf(const void* reader, int depth) {
        for (const Edge& r : map_.reads)
            if (r.owner == reader && r.port == Port::Field) read(r, depth);
    }

    void read(const Edge& r, int depth) {
        line(depth, r.point + " <- " + target(r));
        if (depth > 40) return;
        const std::string f = function(r.function);
        if (f == "THIMultiElementEx::getVar") {
            const auto face = map_.faceOfHost.find(r.other);
            if (face == map_.faceOfHost.end()) return;
            for (const Edge& v : map_.reads)
                if (v.owner == face->second && v.port == Port::Variable && v.slot == r.index) read(v, depth + 1);
        } else if (seen_.insert(r.other).second) {
            readsOf(r.other, depth + 1);   // what the value read is made of
        }
    }

    const Map& map_;
    std::string out_;
    std::set<std::string> started_;
    std::set<const void*> seen_;
};

std::string pointName(const std::vector<std::string>& names, std::uint16_t index, const char* list) {
    std::string text = std::string(list) + " " + std::to_string(index);
    if (index < names.size()) text += " \"" + names[index] + "\"";
    return text;
}

void recordEvent(const void* owner, Port port, std::uint16_t slot, std::string point, const EventLink& link) {
    if (!current || !link.joined()) return;
    current->kinds.emplace(link.element, link.element->kind());
    current->events.push_back({ownerOf(owner), port, slot, std::move(point), link.element,
                               reinterpret_cast<const void*>(link.operation), link.index});
}

void recordRead(const void* owner, Port port, std::uint16_t slot, std::string point, const DataLink& link) {
    if (!current || !link.joined()) return;
    current->kinds.emplace(link.element, link.element->kind());
    current->reads.push_back({ownerOf(owner), port, slot, std::move(point), link.element,
                              reinterpret_cast<const void*>(link.getter), link.index});
}

// Work and variable joins are recorded by faces only.
const THIEditMultiEx& face(const void* owner) {
    return static_cast<const THIEditMultiEx&>(*static_cast<const Element*>(owner));
}

}  // namespace

Recording::Recording() { current = new Map(); }

Recording::~Recording() {
    delete current;
    current = nullptr;
}

std::string Recording::roads() const {
    if (!current) return {};
    // The names of host and face points come from the faces' lists, known once built.
    Map map = *current;
    for (Edge& e : map.events) {
        if (e.port == Port::Work) {
            e.point = pointName(face(e.owner).workPoints(), e.slot, "work");
        } else if (e.port == Port::HostEvent) {
            const auto face = map.faceOfHost.find(e.owner);
            e.point = pointName(face != map.faceOfHost.end() ? face->second->eventPoints() : std::vector<std::string>(),
                                e.slot, "event");
        }
    }
    for (Edge& e : map.reads)
        if (e.port == Port::Variable)
            e.point = pointName(face(e.owner).variablePoints(), e.slot, "variable");
    return Writer(map).roads();
}

bool recording() { return current != nullptr; }

void place(const void* object, std::size_t size, const Element* element, std::string_view label) {
    if (!current) return;
    std::string name(label);
    std::size_t twins = 0;
    for (const Place& p : current->places)
        if (p.label == name || p.label.rfind(name + "#", 0) == 0) ++twins;
    if (twins > 0) name += "#" + std::to_string(twins + 1);
    current->places.push_back({static_cast<const char*>(object), size, element ? element : object, std::move(name)});
}

void name(const void* function, std::string_view signature) {
    if (!current || current->names.count(function)) return;
    // "... [with auto Op = &kestrune::elements::THIHub::doEvent; ...]": the last two parts.
    std::size_t from = signature.find(" = &");
    if (from == std::string_view::npos) return;
    from += 4;
    const std::size_t to = signature.find_first_of(";]", from);
    std::string_view full = signature.substr(from, to - from);
    const std::size_t last = full.rfind("::");
    const std::size_t before = last == std::string_view::npos ? std::string_view::npos : full.rfind("::", last - 1);
    if (before != std::string_view::npos) full = full.substr(before + 2);
    current->names[function] = std::string(full);
}

void join(EventLink& field, const EventLink& link, std::string_view expression) {
    field = link;
    recordEvent(&field, Port::Field, 0, fieldName(expression), link);
}

void join(DataLink& field, const DataLink& link, std::string_view expression) {
    field = link;
    recordRead(&field, Port::Field, 0, fieldName(expression), link);
}

void join(const ArrayAccess*& field, const ArrayAccess* array, std::string_view expression) {
    field = array;
    if (!current || !array) return;
    // The array is a part of the element that holds the entries; name it by that element.
    current->reads.push_back({ownerOf(&field), Port::Field, 0, fieldName(expression), ownerOf(array), nullptr, 0});
    current->names[nullptr] = "its entries";
}

void output(const Element& from, std::string point, const EventLink& to) {
    recordEvent(&from, Port::Field, 0, std::move(point), to);
}

void input(const Element& to, std::string point, const DataLink& from) {
    recordRead(&to, Port::Field, 0, std::move(point), from);
}

void facePoint(const Element& owner, FacePoint kind, std::uint16_t index, const EventLink& to) {
    recordEvent(&owner, kind == FacePoint::Work ? Port::Work : Port::HostEvent, index, {}, to);
}

void faceVariable(const THIEditMultiEx& face, std::uint16_t index, const DataLink& from) {
    recordRead(&face, Port::Variable, index, {}, from);
}

void hostFace(const Element& host, const THIEditMultiEx& face) {
    if (!current) return;
    current->faceOfHost[&host] = &face;
    current->hostOfFace[&face] = &host;
}

}  // namespace kestrune::elements::wiring

#endif
