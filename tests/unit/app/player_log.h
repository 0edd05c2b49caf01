// What the main form's media player did, as the sim's media log and devices tell it.
#ifndef KESTRUNE_TESTS_UNIT_APP_PLAYER_LOG_H
#define KESTRUNE_TESTS_UNIT_APP_PLAYER_LOG_H

#include <algorithm>
#include <optional>
#include <string>

#include "app/main_form_container.h"
#include "platform/sim/sim_platform.h"

namespace kestrune::app::testing {

inline bool isOpen(const std::string& logLine) { return logLine.rfind("open ", 0) == 0; }

// The file of the last open the player sent; empty before any.
inline std::string lastOpened(const platform::sim::SimPlatform& sim) {
    std::string out;
    for (const auto& l : sim.mediaLog())
        if (isOpen(l)) out = l.substr(5);
    return out;
}

inline int opens(const platform::sim::SimPlatform& sim) {
    return int(std::count_if(sim.mediaLog().begin(), sim.mediaLog().end(), isOpen));
}

inline std::optional<platform::MediaMode> playerMode(platform::sim::SimPlatform& sim, TClassMainForm_107D66C& form) {
    auto d = form.playback().mediaPlayer().device();
    return d ? sim.media().mode(*d) : std::nullopt;
}

}  // namespace kestrune::app::testing

#endif
