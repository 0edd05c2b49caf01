// Owner-drawn popup menus. The element measures and draws every item through the callbacks;
// the backend only shows the menu, tracks it and reports the choice.
#ifndef KESTRUNE_PLATFORM_POPUP_MENU_H
#define KESTRUNE_PLATFORM_POPUP_MENU_H

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/types.h"

namespace kestrune::platform {

struct MenuItem {
    std::string caption1251;
    bool separator = false;   // cannot be chosen
};

struct MenuPainter {
    // Size of item `index`; `measure` gives text extents in any font.
    std::function<Size(int index, Canvas& measure)> measureItem;
    // Draws item `index` into `area` of the menu's canvas.
    std::function<void(int index, Canvas& canvas, Rect area, bool highlighted)> drawItem;
};

class PopupMenu {
public:
    virtual ~PopupMenu() = default;
    // Brings `owner` to the foreground, opens the menu with its top-left corner at `screen`,
    // and waits until it closes. The chosen item's index, or nothing (Escape, click outside).
    virtual std::optional<int> showAt(Point screen, NativeHandle owner) = 0;
};

class Menus {
public:
    virtual ~Menus() = default;
    virtual std::unique_ptr<PopupMenu> createPopupMenu(std::vector<MenuItem> items, MenuPainter painter) = 0;
};

}  // namespace kestrune::platform

#endif
