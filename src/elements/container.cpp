/*
 * Owns a container's elements and carries calls across its border. A call from the parent goes
 * from the host to the face's list and on to the inner target; an event from inside goes from the
 * face to the host and on to the parent's target. Inward calls and reads pass only once build()
 * has stored the face; before that, or at an index past the list, calls are dropped and reads give
 * empty. Joins grow the lists on demand, so they do not depend on the build or on the name lists.
 */
#include "elements/container.h"

#include <utility>

#include "elements/init_list.h"
#include "platform/resources.h"

namespace kestrune::elements {

// The explicit resets fix the order. Left to the language, freedLast_ would go first, because
// members are destroyed in reverse order of declaration.
Members::~Members() {
    for (auto& element : elements_) element.reset();
    freedLast_.reset();
}

// There is one freed-last place: a second such element would replace and free the first while its
// Member still pointed to it.
void Members::enrol(std::unique_ptr<Element> element, bool freedLast) {
    if (freedLast) {
        freedLast_ = std::move(element);
    } else {
        elements_.push_back(std::move(element));
    }
}

// Blank lines inside the text are kept, since a point's index is its line number: "a", CR LF, CR
// LF, "b" gives "a", "" and "b", so "b" stays at index 2.
std::vector<std::string> splitStringList(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text, start, i - start);
            // CR LF is stepped over as one break; taken singly, its LF would add an empty line and
            // shift the later indices.
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) lines.emplace_back(text, start, text.size() - start);
    return lines;
}

void THIEditMultiEx::setNameLists(platform::Resources& resources, std::string_view workList,
                                  std::string_view eventList, std::string_view variableList,
                                  std::string_view dataList) {
    auto names = [&resources](std::string_view list) {
        return list.empty() ? std::vector<std::string>() : splitStringList(resources.loadStringList(list));
    };
    workNames_ = names(workList);
    eventNames_ = names(eventList);
    variableNames_ = names(variableList);
    dataNames_ = names(dataList);
    // The lists only grow here, so targets joined earlier are kept.
    if (workTargets.size() < workNames_.size()) workTargets.resize(workNames_.size());
    if (variableSources.size() < variableNames_.size()) variableSources.resize(variableNames_.size());
}

// A second join of the same point replaces the first.
void THIEditMultiEx::joinWork(WorkPoint point, const EventLink& target) {
    if (workTargets.size() <= point.index) workTargets.resize(std::size_t(point.index) + 1);
    workTargets[point.index] = target;
    if (wiring::recording()) wiring::facePoint(*this, wiring::FacePoint::Work, point.index, target);
}

void THIEditMultiEx::joinVariable(VariablePoint point, const DataLink& source) {
    if (variableSources.size() <= point.index) variableSources.resize(std::size_t(point.index) + 1);
    variableSources[point.index] = source;
    if (wiring::recording()) wiring::faceVariable(*this, point.index, source);
}

void THIEditMultiEx::doEvent(TData& value, std::uint16_t index) {
    if (host_ != nullptr) host_->fireEvent(value, index);
}

// self_ is made from new, not make_shared (cmake/kestrune.cmake says why).
THIMultiElementEx::THIMultiElementEx() : self_(new THIMultiElementEx*(this)) {}

THIMultiElementEx::~THIMultiElementEx() {
    // Whatever the inner elements do while they are freed must not reach a half-destroyed face.
    face_ = nullptr;
    container_.reset();
}

void THIMultiElementEx::setCreator(Creator creator) {
    creator_ = std::move(creator);
    // The step may outlive this host, so it holds a weak reference and does nothing once self_ is
    // gone. Setting a creator twice adds two steps, but the second finds the container built.
    std::weak_ptr<THIMultiElementEx*> weak = self_;
    appendInitStep([weak] {
        if (auto self = weak.lock()) (*self)->build();
    });
}

void THIMultiElementEx::build() {
    if (container_ || !creator_) return;
    THIEditMultiEx* face = nullptr;
    // Both results stay in locals until the creator returns, so a work call made during
    // construction finds no face and is dropped.
    std::unique_ptr<Container> container = creator_(*this, face);
    container_ = std::move(container);
    face_ = face;
    if (face_ != nullptr) face_->setHost(this);
    if (face_ != nullptr && wiring::recording()) wiring::hostFace(*this, *face_);
}

void THIMultiElementEx::joinEvent(EventPoint point, const EventLink& target) {
    if (onEvent.size() <= point.index) onEvent.resize(std::size_t(point.index) + 1);
    onEvent[point.index] = target;
    if (wiring::recording()) wiring::facePoint(*this, wiring::FacePoint::HostEvent, point.index, target);
}

void THIMultiElementEx::doWork(TData& value, std::uint16_t index) {
    if (face_ == nullptr || index >= face_->workTargets.size()) return;
    fire(face_->workTargets[index], value);
}

// The output is overwritten on both paths, so a caller never gets its old value back as if it had
// been read.
void THIMultiElementEx::getVar(TData& out, std::uint16_t index) {
    if (face_ == nullptr || index >= face_->variableSources.size()) {
        out = TData();
        return;
    }
    out = read(face_->variableSources[index]);
}

// No face is needed here, so a link from raising() works even before the container is built.
void THIMultiElementEx::fireEvent(TData& value, std::uint16_t index) {
    if (index < onEvent.size()) fire(onEvent[index], value);
}

}  // namespace kestrune::elements
