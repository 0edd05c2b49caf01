// The texts on the main form's display strip (the plain child window at the top of the main
// window), left to right, read from the label windows as a user's tools read them.
#ifndef KESTRUNE_TESTS_UNIT_APP_DISPLAY_STRIP_H
#define KESTRUNE_TESTS_UNIT_APP_DISPLAY_STRIP_H

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_form_container.h"
#include "platform/sim/sim_platform.h"

namespace kestrune::app::testing {

inline std::vector<std::string> stripTexts(platform::sim::SimPlatform& sim, TClassMainForm_107D66C& form) {
    std::vector<platform::sim::WindowInfo> windows;
    for (auto h : sim.info(form.mainForm().window()->handle()).children) {
        const auto panel = sim.info(h);
        if (panel.kind != platform::sim::WindowKind::Child || panel.bounds.top != 0) continue;
        for (auto c : panel.children) windows.push_back(sim.info(c));
    }
    std::sort(windows.begin(), windows.end(), [](const auto& a, const auto& b) { return a.bounds.left < b.bounds.left; });
    std::vector<std::string> out;
    for (const auto& w : windows)
        if (!w.caption.empty()) out.push_back(w.caption);
    return out;
}

}  // namespace kestrune::app::testing

#endif
