// Popup menus that answer from the test's queue. The menu is modal: each answer comes after its
// `afterMs` of the virtual clock have passed with the menu open, and the timers tick meanwhile.
// A show brings the owner to the foreground,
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

class SimClock;
class SimScreen;

class SimMenus : public Menus {
public:
    SimMenus(SimScreen& screen, SimClock& clock) : screen_(screen), clock_(clock) {}
    std::unique_ptr<PopupMenu> createPopupMenu(std::vector<MenuItem> items, MenuPainter painter) override;

    void queueAnswer(std::optional<int> index, int afterMs) { answers_.push_back({index, afterMs}); }
    std::optional<int> show(const std::vector<MenuItem>& items, const MenuPainter& painter, Point at,
                            NativeHandle owner);
    const std::vector<MenuShow>& shows() const { return shows_; }

private:
    struct Answer {
        std::optional<int> index;
        int afterMs = 0;
    };
    SimScreen& screen_;
    SimClock& clock_;
    std::deque<Answer> answers_;
    std::vector<MenuShow> shows_;
};

}  // namespace kestrune::platform::sim

#endif
