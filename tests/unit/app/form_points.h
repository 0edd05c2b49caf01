// Where a test's user presses on the main form in the sim: screen points of its client area and
// of the list view's lines (13 pixels high, as the sim's font makes them).
#ifndef KESTRUNE_TESTS_UNIT_APP_FORM_POINTS_H
#define KESTRUNE_TESTS_UNIT_APP_FORM_POINTS_H

#include "app/main_form_container.h"
#include "platform/sim/sim_platform.h"

namespace kestrune::app::testing {

inline platform::Point clientPoint(platform::sim::SimPlatform& sim, TClassMainForm_107D66C& form, platform::Point p) {
    const auto c = sim.info(form.mainForm().window()->handle()).screenClient;
    return {c.left + p.x, c.top + p.y};
}

inline platform::NativeHandle listViewOf(TClassMainForm_107D66C& form) {
    return form.playlist().listView().listBox()->handle();
}

inline platform::Point linePoint(platform::sim::SimPlatform& sim, TClassMainForm_107D66C& form, int i) {
    const auto c = sim.info(listViewOf(form)).screenClient;
    return {c.left + 10, c.top + i * 13 + 6};
}

}  // namespace kestrune::app::testing

#endif
