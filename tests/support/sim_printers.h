// The printers of printers.h, and those of the simulation's own types, for the native tests.
#ifndef KESTRUNE_TESTS_SUPPORT_SIM_PRINTERS_H
#define KESTRUNE_TESTS_SUPPORT_SIM_PRINTERS_H

#include <ostream>

#include "platform/sim/sim_platform.h"
#include "printers.h"

namespace kestrune::platform::sim {

inline void PrintTo(WindowKind k, std::ostream* os) {
    static const char* const names[] = {"TopLevel", "Child", "ListBox", "Button"};
    testing_support::printEnumerator(k, names, os);
}

}  // namespace kestrune::platform::sim

#endif
