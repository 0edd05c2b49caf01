// Owner-drawn popup menus over TrackPopupMenu.
//
// Every item, separators included, is MFT_OWNERDRAW, with its index as item data and index+1
// as its command id (0 is TrackPopupMenu's "nothing chosen"). While a menu is tracked it is the
// backend's active menu: the owner window's WM_MEASUREITEM and WM_DRAWITEM reach it there.
// The HMENU is built on the first show and kept until the object goes.
#ifndef KESTRUNE_PLATFORM_WIN32_POPUP_MENU_WIN32_H
#define KESTRUNE_PLATFORM_WIN32_POPUP_MENU_WIN32_H

#include "platform/popup_menu.h"
#include "platform/win32/backend_context.h"

namespace kestrune::platform::win32 {

class Win32Menus final : public Menus {
public:
    explicit Win32Menus(BackendContext& context) : context_(context) {}
    std::unique_ptr<PopupMenu> createPopupMenu(std::vector<MenuItem> items, MenuPainter painter) override;

private:
    BackendContext& context_;
};

}  // namespace kestrune::platform::win32

#endif
