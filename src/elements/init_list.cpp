#include "elements/init_list.h"

#include <utility>
#include <vector>

namespace kestrune::elements {

namespace {
std::vector<std::function<void()>>& steps() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void appendInitStep(std::function<void()> step) {
    steps().push_back(std::move(step));
}

void runInitList() {
    auto& list = steps();
    // Indexing, not iterators: a step may append to the list while it runs, and the appended
    // steps run in their turn.
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::function<void()> step = std::move(list[i]);
        if (step) step();
    }
    list.clear();
}

void discardInitList() {
    steps().clear();
}

}  // namespace kestrune::elements
