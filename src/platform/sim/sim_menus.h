// Popup menus that answer from the test's queue. A show brings the owner to the foreground,
// measures every item through the painter, draws them stacked top down into a picture (the
// menu is as wide as its widest item, on the button-face colour; the item that the answer
// names is drawn highlighted, as the pointer was on it) and records it. An empty queue, an
// index out of range and a separator answer nothing.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_MENUS_H
#define KESTRUNE_PLATFORM_SIM_SIM_MENUS_H

#include <deque>
#include <vector>

#include "platform/popup_menu.h"
#include "platform/sim/sim_platform.h"

namespace kestrune::platform::sim {

class SimScreen;

class SimMenus : public Menus {
public:
    explicit SimMenus(SimScreen& screen) : screen_(screen) {}
    std::unique_ptr<PopupMenu> createPopupMenu(std::vector<MenuItem> items, MenuPainter painter) override;

    void queueAnswer(std::optional<int> index) { answers_.push_back(index); }
    std::optional<int> show(const std::vector<MenuItem>& items, const MenuPainter& painter, Point at,
                            NativeHandle owner);
    const std::vector<MenuShow>& shows() const { return shows_; }

private:
    SimScreen& screen_;
    std::deque<std::optional<int>> answers_;
    std::vector<MenuShow> shows_;
};

}  // namespace kestrune::platform::sim

#endif
