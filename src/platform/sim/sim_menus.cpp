/*
 * Answers popup menus from a queue and records every show with a picture. A menu keeps its items
 * and painter and passes them to show(), which settles the answer first and paints afterwards, so
 * the chosen item can be drawn highlighted. Menus refer back to the SimMenus that made them, which
 * must outlive them.
 */
#include "platform/sim/sim_menus.h"

#include <algorithm>

#include "platform/sim/sim_canvas.h"
#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_screen.h"

namespace kestrune::platform::sim {
namespace {

class SimPopupMenu : public PopupMenu {
public:
    SimPopupMenu(SimMenus& menus, std::vector<MenuItem> items, MenuPainter painter)
        : menus_(menus), items_(std::move(items)), painter_(std::move(painter)) {}
    std::optional<int> showAt(Point screen, NativeHandle owner) override {
        return menus_.show(items_, painter_, screen, owner);
    }

private:
    SimMenus& menus_;
    std::vector<MenuItem> items_;
    MenuPainter painter_;
};

}  // namespace

std::unique_ptr<PopupMenu> SimMenus::createPopupMenu(std::vector<MenuItem> items, MenuPainter painter) {
    return std::make_unique<SimPopupMenu>(*this, std::move(items), std::move(painter));
}

std::optional<int> SimMenus::show(const std::vector<MenuItem>& items, const MenuPainter& painter, Point at,
                                  NativeHandle owner) {
    screen_.raiseTopLevelOf(owner);
    std::optional<int> chosen;
    if (!answers_.empty()) {
        const Answer next = answers_.front();
        // Removed before the clock moves: a timer that opens another menu meanwhile then takes the
        // next answer, not this one.
        answers_.pop_front();
        clock_.advance(next.afterMs);
        chosen = next.index;
    }
    // An unusable answer has still used up its queue entry and its time.
    if (chosen && (*chosen < 0 || *chosen >= int(items.size()) || items[std::size_t(*chosen)].separator))
        chosen.reset();

    MenuShow show;
    show.items = items;
    show.at = at;
    show.owner = owner;
    show.answer = chosen;
    // The painter needs a canvas to measure on before the picture's size is known.
    Bitmap scratch(1, 1);
    BitmapCanvas measure(scratch);
    int width = 0, height = 0;
    for (int i = 0; i < int(items.size()); ++i) {
        Size s = painter.measureItem ? painter.measureItem(i, measure) : Size{};
        // Heights of 20, 5 and 20 give tops of 0, 20 and 25 and a picture 45 high. The widths are
        // evened out in the second loop, once the widest is known.
        show.itemAreas.push_back({0, height, s.width, s.height});
        width = std::max(width, s.width);
        height += s.height;
    }
    show.picture = Bitmap(width, height, pixelOf(screen_.systemColour(SystemColour::ButtonFace)));
    BitmapCanvas canvas(show.picture);
    for (int i = 0; i < int(items.size()); ++i) {
        Rect& area = show.itemAreas[std::size_t(i)];
        area.width = width;
        if (painter.drawItem) painter.drawItem(i, canvas, area, chosen && *chosen == i);
    }
    shows_.push_back(std::move(show));
    return chosen;
}

}  // namespace kestrune::platform::sim
