// Dropped files through the shell: DragAcceptFiles while registered, WM_DROPFILES read item
// by item in the shell's order, each path read whole (its length asked first, so a path longer
// than MAX_PATH arrives complete), DragFinish at the end. A registration goes before its
// window does.
#ifndef KESTRUNE_PLATFORM_WIN32_DROP_TARGET_WIN32_H
#define KESTRUNE_PLATFORM_WIN32_DROP_TARGET_WIN32_H

#include "platform/drop_target.h"

namespace kestrune::platform::win32 {

class Win32DropTargets final : public DropTargets {
public:
    std::unique_ptr<DropRegistration> registerWindow(
        Window& window, std::function<void(const std::string& path)> item) override;
};

}  // namespace kestrune::platform::win32

#endif
