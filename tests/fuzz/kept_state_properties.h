// What must hold for the state read from any bytes of a state file: the places read are places
// in the list read (the index -1 .. count - 1, or 0 with no entries; the selection -1 .. count - 1),
// the volume is a level (0 .. 65535), a whole state written from what was read reads back the
// same, and no bytes cut short of a state whose list reads give a list, which is what lets a
// start tell a killed write's copy from a whole one. The fuzz target and the corpus replay
// test both check it.
#ifndef KESTRUNE_TESTS_FUZZ_KEPT_STATE_PROPERTIES_H
#define KESTRUNE_TESTS_FUZZ_KEPT_STATE_PROPERTIES_H

#include <string>
#include <string_view>

#include "app/kept_state.h"
#include "platform/sim/sim_code_pages.h"

namespace kestrune::app::fuzz {

// Empty when the bytes read soundly, else what went wrong.
inline std::string keptStateFault(std::string_view bytes) {
    for (const unsigned page : {1252u, 1251u}) {
        platform::sim::SimCodePages pages;
        pages.setLegacyCodePage(page);
        const std::string system = "code page " + std::to_string(page) + ": ";
        const auto state = readKeptState(bytes, pages);
        if (!state) continue;
        if (state->level && (*state->level < 0 || *state->level > 65535)) return system + "a level out of range";
        if (!state->entries) {
            if (state->currentIndex || state->selectedLine) return system + "places without a list";
            continue;
        }
        const auto count = std::int64_t(state->entries->size());
        if (state->currentIndex && (*state->currentIndex < -1 || *state->currentIndex >= std::max<std::int64_t>(count, 1)))
            return system + "an index outside the list";
        if (state->selectedLine && (*state->selectedLine < -1 || *state->selectedLine >= count))
            return system + "a selection outside the list";

        const std::int32_t index = state->currentIndex.value_or(0), selected = state->selectedLine.value_or(-1),
                           level = state->level.value_or(65535);
        const std::string written = keptStateBytes(*state->entries, index, selected, level, pages);
        const auto again = readKeptState(written, pages);
        if (!again || again->entries != state->entries || again->currentIndex != index ||
            again->selectedLine != selected || again->level != level)
            return system + "a state written from what was read reads back otherwise";

        // Cut anywhere short, a state gives no list: every cut of a small one, a few of a large.
        const std::size_t step = bytes.size() < 512 ? 1 : bytes.size() / 61 + 1;
        for (std::size_t cut = bytes.size(); cut-- > 0;) {
            const auto part = readKeptState(bytes.substr(0, cut), pages);
            if (part && part->entries) return system + "cut to " + std::to_string(cut) + " bytes, it still gives a list";
            if (cut >= step) cut -= step - 1;
        }
    }
    return {};
}

}  // namespace kestrune::app::fuzz

#endif
