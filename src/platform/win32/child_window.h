// A plain child window of ours: paints through its callback over its background colour (or,
// when transparent, over what its parent paints beneath it) and reports the mouse. Double
// clicks come only when its settings ask for the class that has them.
#ifndef KESTRUNE_PLATFORM_WIN32_CHILD_WINDOW_H
#define KESTRUNE_PLATFORM_WIN32_CHILD_WINDOW_H

#include "platform/win32/native_window.h"

namespace kestrune::platform::win32 {

class ChildWindow final : public WindowOf<Window> {
public:
    ChildWindow(BackendContext& context, HWND parent, const ChildParams& params);
};

}  // namespace kestrune::platform::win32

#endif
