// The one door to the operating system. The program entry creates the backend that is linked
// in (sim or win32) and hands it to the main form container.
#ifndef KESTRUNE_PLATFORM_PLATFORM_H
#define KESTRUNE_PLATFORM_PLATFORM_H

#include <memory>

#include "platform/application.h"
#include "platform/chance.h"
#include "platform/code_pages.h"
#include "platform/dialogs.h"
#include "platform/drop_target.h"
#include "platform/files.h"
#include "platform/handover.h"
#include "platform/media.h"
#include "platform/output_level.h"
#include "platform/popup_menu.h"
#include "platform/resources.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace kestrune::platform {

class Platform {
public:
    virtual ~Platform() = default;
    virtual Application& application() = 0;
    virtual WindowSystem& windows() = 0;
    virtual TimerService& timers() = 0;
    virtual Media& media() = 0;
    virtual OutputLevel& outputLevel() = 0;
    virtual FileSystem& files() = 0;
    virtual Dialogs& dialogs() = 0;
    virtual Menus& menus() = 0;
    virtual DropTargets& drops() = 0;
    virtual Handovers& handovers() = 0;
    virtual Resources& resources() = 0;
    virtual CodePages& codePages() = 0;
    virtual Chance& chance() = 0;
};

// Defined by the Windows backend (the simulation is built by the tests, with the resource table
// they hand it).
std::unique_ptr<Platform> createPlatform(int argc, char** argv);

}  // namespace kestrune::platform

#endif
