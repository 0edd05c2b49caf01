// What the services of the Windows backend share: the module, the window classes, the fonts,
// the hidden message window and the popup menu being tracked.
//
// Created first and destroyed last by the platform: every window and timer of the program is
// gone before it goes.
#ifndef KESTRUNE_PLATFORM_WIN32_BACKEND_CONTEXT_H
#define KESTRUNE_PLATFORM_WIN32_BACKEND_CONTEXT_H

#include <windows.h>

#include <functional>

#include "platform/media.h"
#include "platform/win32/font_cache.h"

namespace kestrune::platform::win32 {

// Class names of our own windows.
inline constexpr const wchar_t* kTopLevelClass = L"KestruneTopLevel";
inline constexpr const wchar_t* kChildClass = L"KestruneChild";
inline constexpr const wchar_t* kDoubleClickChildClass = L"KestruneChildDblClk";
inline constexpr const wchar_t* kMessageClass = L"KestruneMessages";

// An owner-drawn popup menu while TrackPopupMenu runs: its owner window hands it these.
class MenuMessages {
public:
    virtual ~MenuMessages() = default;
    virtual void measure(MEASUREITEMSTRUCT& item) = 0;
    virtual void draw(const DRAWITEMSTRUCT& item) = 0;
};

struct BackendContext {
    BackendContext();
    ~BackendContext();
    BackendContext(const BackendContext&) = delete;
    BackendContext& operator=(const BackendContext&) = delete;

    HINSTANCE instance;
    FontCache fonts;
    // A hidden top-level window (not message-only, so that it can also own a popup menu): it
    // carries the window timers and takes the MCI completion notifications.
    HWND messageWindow = nullptr;
    std::function<void(UINT_PTR)> onTimer;
    std::function<void(MediaDevice, Notice)> onMediaNotice;
    MenuMessages* activeMenu = nullptr;
    // Wine sends a media key's WM_APPCOMMAND before the key's own WM_KEYDOWN (Windows makes
    // the command from the key that nobody took): the key of a command just delivered, so that
    // its WM_KEYDOWN is not taken for a second press.
    int appCommandKey = 0;

    // Owner-drawn menu items reach the menu being tracked, whichever of our windows owns it.
    bool routeMenuMessage(UINT message, LPARAM lParam);
};

}  // namespace kestrune::platform::win32

#endif
