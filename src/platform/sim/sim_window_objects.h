// The Window, ListBox and Button objects of the simulation: each holds its window's handle and
// destroys the window when it is destroyed.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_WINDOW_OBJECTS_H
#define KESTRUNE_PLATFORM_SIM_SIM_WINDOW_OBJECTS_H

#include <memory>

#include "platform/window.h"

namespace kestrune::platform::sim {

class SimScreen;

std::unique_ptr<Window> makeWindowObject(SimScreen& screen, NativeHandle handle);
std::unique_ptr<ListBox> makeListBoxObject(SimScreen& screen, NativeHandle handle);
std::unique_ptr<Button> makeButtonObject(SimScreen& screen, NativeHandle handle);

}  // namespace kestrune::platform::sim

#endif
