// A test element that notes each call it gets, with a snapshot of whatever the test wants to
// know at that moment.
#ifndef KESTRUNE_TESTS_UNIT_APP_PROBE_H
#define KESTRUNE_TESTS_UNIT_APP_PROBE_H

#include <functional>
#include <string>
#include <vector>

#include "elements/links.h"

namespace kestrune::app::testing {

class Probe : public elements::Element {
public:
    std::function<std::string()> snapshot = [] { return std::string(); };
    std::vector<std::string> calls;

    void doNote(elements::TData&, std::uint16_t) { calls.push_back(snapshot()); }
    elements::EventLink link() { return elements::eventLink<&Probe::doNote>(*this); }
};

}  // namespace kestrune::app::testing

#endif
