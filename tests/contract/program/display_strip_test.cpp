// The display strip with each backend's own font: "из" and the length stay where they were
// designed while the label before each leaves room, and otherwise stand just right of it, so
// that a long time never runs into the word.
#include <algorithm>
#include <string>

#include "app/main_form_container.h"
#include "driver.h"
#include "elements/links.h"

namespace kestrune::contract {
namespace {

bool meet(const platform::Rect& a, const platform::Rect& b) {
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

class DisplayStrip : public Contract {
protected:
    std::unique_ptr<app::TClassMainForm_107D66C> form;

    void SetUp() override {
        form = std::make_unique<app::TClassMainForm_107D66C>(os);
        form->start();
        driver->pass(100);
    }
    void TearDown() override {
        form.reset();
        elements::setDeliveryEnabled(true);
    }
    void show(elements::WorkPoint point, const std::string& text) {
        elements::fire(form->displayPanelHost().workPoint(point), elements::TData(text));
    }
    platform::Rect labelShowing(const std::string& text) {
        const auto all = driver->windowsIn(*form->mainForm().window());
        const auto found = std::find_if(all.begin(), all.end(), [&](const Driver::Shown& w) { return w.text == text; });
        EXPECT_TRUE(found != all.end()) << "no window shows " << text;
        return found == all.end() ? platform::Rect{} : found->screen;
    }
};

TEST_F(DisplayStrip, TheWordAndTheLengthKeepClearOfALongTime) {
    const std::string length = "3 : 7";
    show(display::display_points::kLengthText, length);
    for (const std::string time : {"10 : 32", "100 : 0", "-1 : -1", "1000 : 0", "0 : 0"}) {
        SCOPED_TRACE(time);
        // Read at once: the formatter's own second would write the time over.
        show(display::display_points::kTime, time);
        const platform::Rect current = labelShowing(time);
        const platform::Rect of = labelShowing("из");
        const platform::Rect total = labelShowing(length);
        const int strip = current.left - 5;   // the current time's designed left
        EXPECT_FALSE(meet(current, of));
        EXPECT_FALSE(meet(of, total));
        EXPECT_FALSE(meet(current, total));
        const int ofLeft = meet(current, {strip + 35, of.top, of.width, of.height}) ? current.right() : strip + 35;
        EXPECT_EQ(of.left, ofLeft);
        const platform::Rect designedTotal{strip + 60, total.top, total.width, total.height};
        EXPECT_EQ(total.left, meet(current, designedTotal) || meet(of, designedTotal) ? of.right() : strip + 60);
        EXPECT_EQ(of.top, current.top);
        EXPECT_EQ(total.top, current.top);
    }
}

}  // namespace
}  // namespace kestrune::contract
