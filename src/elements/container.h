// Containers, faces and hosts.
//
// A container is a class that creates its elements in a fixed order in its constructor, sets
// and links them, and frees them in creation order in its destructor. A nested container is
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
// Every host here keeps one instance, built by an init-list step appended when its creator
// is set. The host takes its face only when the creator returns: until then calls on its
// work points are dropped, reads give empty, and face events go nowhere.
#ifndef KESTRUNE_ELEMENTS_CONTAINER_H
#define KESTRUNE_ELEMENTS_CONTAINER_H

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "elements/links.h"

namespace kestrune::platform { class Platform; class Resources; }

namespace kestrune::elements {

// Base of every container class: only the destructor is virtual.
class Container {
public:
    virtual ~Container() = default;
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
    void joinWork(std::uint16_t index, EventLink target);
    void joinVariable(std::uint16_t index, DataLink source);

    // Inner elements fire into this operation; index = event point.
    void doEvent(TData& value, std::uint16_t index);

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
    void joinEvent(std::uint16_t index, EventLink target);

    void doWork(TData& value, std::uint16_t index);
    void getVar(TData& out, std::uint16_t index);

    // Called by the face.
    void fireEvent(TData& value, std::uint16_t index);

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
