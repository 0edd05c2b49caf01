// A test element that writes every call it receives into a shared log, so tests can assert
// what arrived, with which value and index, and in which order.
#ifndef KESTRUNE_TESTS_UNIT_ELEMENTS_RECORDER_H
#define KESTRUNE_TESTS_UNIT_ELEMENTS_RECORDER_H

#include <string>
#include <vector>

#include "elements/links.h"

namespace kestrune::elements::testing {

struct Call {
    std::string who;
    TData value;
    std::uint16_t index = 0;
};

class Recorder : public Element {
public:
    Recorder(std::vector<Call>& log, std::string name) : log_(log), name_(std::move(name)) {}

    void doRecord(TData& value, std::uint16_t index) { log_.push_back({name_, value, index}); }
    // Records and then uses the value up, as an element that consumes its input would.
    void doConsume(TData& value, std::uint16_t index) {
        log_.push_back({name_, value, index});
        value = TData();
    }

    EventLink link(std::uint16_t index = 0) { return eventLink<&Recorder::doRecord>(*this, index); }
    EventLink consumer(std::uint16_t index = 0) { return eventLink<&Recorder::doConsume>(*this, index); }

private:
    std::vector<Call>& log_;
    std::string name_;
};

// A data source with a settable value that counts how often it was read.
class Source : public Element {
public:
    explicit Source(TData value = TData()) : value(std::move(value)) {}
    void get(TData& out, std::uint16_t) {
        ++reads;
        out = value;
    }
    DataLink link() { return dataLink<&Source::get>(*this); }

    TData value;
    int reads = 0;
};

inline std::vector<std::string> names(const std::vector<Call>& log) {
    std::vector<std::string> out;
    for (const auto& c : log) out.push_back(c.who);
    return out;
}

}  // namespace kestrune::elements::testing

#endif
