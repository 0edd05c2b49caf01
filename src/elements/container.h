// Containers, faces and hosts.
//
// A container is a class that creates its elements in a fixed order in its constructor, sets
// and links them, and frees them in creation order in its destructor. Each element is a
// Member, which enrols it with the container's members as it is made, so the order of the
// member declarations (which the constructor follows) is the one statement of that order; a
// member made with `freedLast` is freed after all the others instead. A nested container is
// owned by a host (THIMultiElementEx) in its parent; its outward points are carried by its
// face (THIEditMultiEx), named by four string lists (work, event, variable and data points;
// a point's index is its line number from 0).
//
//   host.doWork(v, i)      -> the inner operation joined to face work point i (dropped while
//                             the container does not exist or the entry is empty)
//   face.doEvent(v, i)     -> the host fires its own output onEvent[i] with the same value
//   host.getVar(out, i)    -> pulls the inner value joined to face variable point i (empty
//                             while the container does not exist)
//
// Points are typed by their list (WorkPoint, EventPoint, VariablePoint), so a container's
// header says each index once and no point of one list passes for a point of another.
//
// Every host here keeps one instance, built by an init-list step appended when its creator
// is set. The host takes its face only when the creator returns: until then calls on its
// work points are dropped, reads give empty, and face events go nowhere.
#ifndef KESTRUNE_ELEMENTS_CONTAINER_H
#define KESTRUNE_ELEMENTS_CONTAINER_H

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "elements/links.h"
#include "elements/wiring_map.h"

namespace kestrune::platform { class Platform; class Resources; }

namespace kestrune::elements {

// The elements a container owns, in the order they were made. When the members go, the
// elements are freed in that order, the one enrolled as freed last after all the others.
class Members {
public:
    Members() = default;
    ~Members();
    Members(const Members&) = delete;
    Members& operator=(const Members&) = delete;

    void enrol(std::unique_ptr<Element> element, bool freedLast);

private:
    std::vector<std::unique_ptr<Element>> elements_;
    std::unique_ptr<Element> freedLast_;
};

inline constexpr struct FreedLast {} freedLast;

// One element of a container: made by the member's own construction and enrolled with the
// container's members, which own it. The name, the member's own without its underscore, is
// what the wiring map calls it (wiring_map.h); the product keeps no names.
template <class T>
class Member {
public:
    template <std::size_t N, class... Args>
    Member(Members& members, const char (&name)[N], Args&&... args)
        : element_(make(members, false, std::forward<Args>(args)...)) {
        named(name);
    }
    template <std::size_t N, class... Args>
    Member(FreedLast, Members& members, const char (&name)[N], Args&&... args)
        : element_(make(members, true, std::forward<Args>(args)...)) {
        named(name);
    }
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;

    T& operator*() const { return *element_; }
    T* operator->() const { return element_; }
    T* get() const { return element_; }

private:
    void named([[maybe_unused]] const char* name) {
        if (wiring::recording()) wiring::place(element_, sizeof(T), element_, name);
    }
    template <class... Args>
    static T* make(Members& members, bool freedLast, Args&&... args) {
        auto element = std::make_unique<T>(std::forward<Args>(args)...);
        T* made = element.get();
        members.enrol(std::move(element), freedLast);
        return made;
    }

    T* element_;
};

// N elements of one kind, made in order with no arguments; the wiring map calls them
// name[0], name[1], ...
template <class T, std::size_t N>
class MemberArray {
public:
    template <std::size_t L>
    MemberArray(Members& members, [[maybe_unused]] const char (&name)[L]) {
        for (std::size_t k = 0; k < N; ++k) {
            auto element = std::make_unique<T>();
            elements_[k] = element.get();
            members.enrol(std::move(element), false);
#if KESTRUNE_WIRING_MAP
            if (wiring::recording())
                wiring::place(elements_[k], sizeof(T), elements_[k], std::string(name) + "[" + std::to_string(k) + "]");
#endif
        }
    }
    MemberArray(const MemberArray&) = delete;
    MemberArray& operator=(const MemberArray&) = delete;

    T& operator[](std::size_t k) const { return *elements_[k]; }
    static constexpr std::size_t size() { return N; }

private:
    std::array<T*, N> elements_{};
};

// Base of every container class: only the destructor is virtual. The members, made before
// the container's own and gone after them, free the elements.
class Container {
public:
    virtual ~Container() = default;

protected:
    Members members;
};

// A part of a container's network that enrols its elements with the container's members,
// built on its own (as tests and benchmarks build one), with members of its own that free its
// elements when it goes.
struct OwnMembers {
    Members members;
};

template <class Part>
class Standalone : private OwnMembers, public Part {
public:
    template <class... Args>
    explicit Standalone(Args&&... args) : Part(OwnMembers::members, std::forward<Args>(args)...) {}
};

// A point of a face, by its line in the face's work, event or variable list.
struct WorkPoint {
    std::uint16_t index;
    friend bool operator==(WorkPoint, WorkPoint) = default;
};
struct EventPoint {
    std::uint16_t index;
    friend bool operator==(EventPoint, EventPoint) = default;
};
struct VariablePoint {
    std::uint16_t index;
    friend bool operator==(VariablePoint, VariablePoint) = default;
};

class THIMultiElementEx;

class THIEditMultiEx : public Element {
public:
    const char* kind() const override { return "THIEditMultiEx"; }
    // Splits the four type-100 lists by name into point names; the empty name gives none.
    void setNameLists(platform::Resources& resources, std::string_view workList, std::string_view eventList,
                      std::string_view variableList, std::string_view dataList);

    const std::vector<std::string>& workPoints() const { return workNames_; }
    const std::vector<std::string>& eventPoints() const { return eventNames_; }
    const std::vector<std::string>& variablePoints() const { return variableNames_; }
    const std::vector<std::string>& dataPoints() const { return dataNames_; }

    // Filled by the container: what each work point runs and what each variable point reads.
    // Sized to the name lists by setNameLists; an unjoined entry does nothing / reads empty.
    std::vector<EventLink> workTargets;
    std::vector<DataLink> variableSources;

    // Join one entry, growing the list when the entry lies past its end.
    void joinWork(WorkPoint point, const EventLink& target);
    void joinVariable(VariablePoint point, const DataLink& source);

    // Inner elements fire into this operation; index = event point.
    void doEvent(TData& value, std::uint16_t index);
    EventLink eventPoint(EventPoint point) { return eventLink<&THIEditMultiEx::doEvent>(*this, point.index); }

    void setHost(THIMultiElementEx* host) { host_ = host; }

private:
    std::vector<std::string> workNames_, eventNames_, variableNames_, dataNames_;
    THIMultiElementEx* host_ = nullptr;
};

class THIMultiElementEx : public Element {
public:
    const char* kind() const override { return "THIMultiElementEx"; }
    // Builds the nested container; returns it and sets `face` to its face.
    using Creator = std::function<std::unique_ptr<Container>(THIMultiElementEx& host, THIEditMultiEx*& face)>;

    THIMultiElementEx();
    ~THIMultiElementEx() override;

    // Sets the creator and appends this host's build step to the init list.
    void setCreator(Creator creator);
    // Builds the one instance (the init-list step); a second call does nothing.
    void build();
    bool built() const { return container_ != nullptr; }

    // Outputs fired for the face's event points; the parent container joins them (before the
    // nested container exists, so it sizes the list itself or uses joinEvent).
    std::vector<EventLink> onEvent;
    void joinEvent(EventPoint point, const EventLink& target);

    void doWork(TData& value, std::uint16_t index);
    void getVar(TData& out, std::uint16_t index);
    EventLink workPoint(WorkPoint point) { return eventLink<&THIMultiElementEx::doWork>(*this, point.index); }
    DataLink variablePoint(VariablePoint point) { return dataLink<&THIMultiElementEx::getVar>(*this, point.index); }

    // Called by the face.
    void fireEvent(TData& value, std::uint16_t index);
    // A link that raises event point `point` as the face does (for a road that stands in for a
    // click inside the container).
    EventLink raising(EventPoint point) { return eventLink<&THIMultiElementEx::fireEvent>(*this, point.index); }

private:
    Creator creator_;
    std::unique_ptr<Container> container_;
    THIEditMultiEx* face_ = nullptr;
    // The init-list step holds a weak reference, so a host freed before the list runs (a main
    // form that never started) is skipped instead of called.
    std::shared_ptr<THIMultiElementEx*> self_;
};

// The creator of a host's one instance of container class C, built as
// C(platform, host, context...); C hands out its face through face().
template <class C, class... Context>
THIMultiElementEx::Creator creatorFor(platform::Platform& platform, Context&... context) {
    return [&platform, &context...](THIMultiElementEx& host, THIEditMultiEx*& face) -> std::unique_ptr<Container> {
        auto container = std::make_unique<C>(platform, host, context...);
        face = &container->face();
        return container;
    };
}

// Splits a string list into its lines at CR LF (a lone LF or CR also ends a line); the empty
// text gives no items, and a final line break does not add an empty item.
std::vector<std::string> splitStringList(const std::string& text);

}  // namespace kestrune::elements

#endif
