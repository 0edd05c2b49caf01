// A test element that keeps what reaches it, in order.
#ifndef KESTRUNE_TESTS_UNIT_PLAYLIST_SINK_H
#define KESTRUNE_TESTS_UNIT_PLAYLIST_SINK_H

#include <string>
#include <vector>

#include "elements/links.h"

namespace kestrune::playlist::testing {

class Sink : public elements::Element {
public:
    // Stores a copy, so a later change to the sender's value does not alter what was recorded.
    void doTake(elements::TData& value, std::uint16_t) { values.push_back(value); }
    // The link calls back into this object, so the sink must outlive its use.
    elements::EventLink link() { return elements::eventLink<&Sink::doTake>(*this); }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& v : values) out.push_back(v.toText());
        return out;
    }

    std::vector<elements::TData> values;
};

}  // namespace kestrune::playlist::testing

#endif
