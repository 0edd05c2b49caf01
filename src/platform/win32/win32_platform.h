// The Windows backend: every platform service over the Win32 API, sharing one context.
// createPlatform() of this backend returns it.
#ifndef KESTRUNE_PLATFORM_WIN32_WIN32_PLATFORM_H
#define KESTRUNE_PLATFORM_WIN32_WIN32_PLATFORM_H

#include "platform/platform.h"
#include "platform/win32/application_win32.h"
#include "platform/win32/backend_context.h"
#include "platform/win32/code_pages_win32.h"
#include "platform/win32/dialogs_win32.h"
#include "platform/win32/drop_target_win32.h"
#include "platform/win32/files_win32.h"
#include "platform/win32/handovers_win32.h"
#include "platform/win32/media_win32.h"
#include "platform/win32/output_level_win32.h"
#include "platform/win32/popup_menu_win32.h"
#include "platform/win32/resources_win32.h"
#include "platform/win32/timers_win32.h"
#include "platform/win32/window_system_win32.h"

namespace kestrune::platform::win32 {

class Win32Platform final : public Platform {
public:
    Win32Platform(int argc, char** argv);

    Application& application() override { return application_; }
    WindowSystem& windows() override { return windows_; }
    TimerService& timers() override { return timers_; }
    Media& media() override { return media_; }
    OutputLevel& outputLevel() override { return outputLevel_; }
    FileSystem& files() override { return files_; }
    Dialogs& dialogs() override { return dialogs_; }
    Menus& menus() override { return menus_; }
    DropTargets& drops() override { return drops_; }
    Handovers& handovers() override { return handovers_; }
    Resources& resources() override { return resources_; }
    CodePages& codePages() override { return codePages_; }
    Chance& chance() override { return chance_; }

private:
    BackendContext context_;   // first: the services below use it until they go
    Win32OutputLevel outputLevel_;
    Win32Application application_;
    Win32WindowSystem windows_;
    Win32Timers timers_;
    Win32Media media_;
    Win32FileSystem files_;
    Win32Dialogs dialogs_;
    Win32Menus menus_;
    Win32DropTargets drops_;
    Win32Resources resources_;
    Win32CodePages codePages_;
    Win32Handovers handovers_;   // after the code pages it converts with
    SeededChance chance_;        // seeded from the clock
};

}  // namespace kestrune::platform::win32

#endif
