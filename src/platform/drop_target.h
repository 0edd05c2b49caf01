// Files dropped from the shell on a window.
#ifndef KESTRUNE_PLATFORM_DROP_TARGET_H
#define KESTRUNE_PLATFORM_DROP_TARGET_H

#include <functional>
#include <memory>
#include <string>

#include "platform/window.h"

namespace kestrune::platform {

// While it lives, `window` accepts dropped files. A drop reads the items in the system's
// order and calls `item` with each full path (ANSI, read whole) before reading the next.
class DropRegistration {
public:
    virtual ~DropRegistration() = default;   // withdraws the registration
};

class DropTargets {
public:
    virtual ~DropTargets() = default;
    virtual std::unique_ptr<DropRegistration> registerWindow(
        Window& window, std::function<void(const std::string& path)> item) = 0;
};

}  // namespace kestrune::platform

#endif
