// Owner-drawn popup menus: every item is measured and drawn through the painter; the chosen
// item's index comes back, Escape gives nothing.
#include <set>

#include "driver.h"

namespace kestrune::contract {
namespace {

// Each test shows a popup over a visible owner window, while the painter's callbacks note in two
// sets which item indexes they were asked to measure and draw.
class MenusContract : public Contract {
protected:
    std::unique_ptr<platform::Window> owner;
    // Sets, because the same popup is shown several times and a repeated measure or draw of an
    // item must not count.
    std::set<int> measured, drawn;
    platform::MenuPainter painter;

    void SetUp() override {
        platform::TopLevelParams params;
        params.outer = {40, 40, 200, 150};
        params.caption1251 = "Contract";
        owner = os.windows().createTopLevel(params);
        owner->setVisible(true);
        driver->pass(100);
        painter.measureItem = [this](int index, platform::Canvas& measure) {
            measured.insert(index);
            // The width comes from a fixed text, so it is the same for each index, the separator
            // included.
            return platform::Size{measure.textExtent("Item", {}).width + 20, 18};
        };
        painter.drawItem = [this](int index, platform::Canvas& canvas, platform::Rect area, bool highlighted) {
            drawn.insert(index);
            canvas.fillRect(area, highlighted ? platform::rgb(0, 0, 128) : platform::rgb(212, 208, 200));
        };
    }
    std::unique_ptr<platform::PopupMenu> menu() {
        // The separator takes up index 1, so "Two" answers as 2 and "Three" as 3.
        return os.menus().createPopupMenu({{"One"}, {"", true}, {"Two"}, {"Three"}}, painter);
    }
};

TEST_F(MenusContract, TheChosenItemComesBackPastASeparator) {
    auto popup = menu();
    for (int index : {0, 2, 3}) {
        // Arranged before the show, since showAt itself returns the choice.
        driver->answerMenu(index, 100);
        EXPECT_EQ(popup->showAt({60, 60}, owner->handle()), index);
    }
    // Index 1 is never chosen, yet the separator must still pass through the painter.
    EXPECT_EQ(measured, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(MenusContract, EscapeGivesNothing) {
    auto popup = menu();
    driver->answerMenu(std::nullopt, 100);
    EXPECT_EQ(popup->showAt({60, 60}, owner->handle()), std::nullopt);
}

}  // namespace
}  // namespace kestrune::contract
