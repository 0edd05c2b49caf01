/*
 * Keeps a label's window in step with its text and its neighbours. A new text or a new window
 * leads to applyText(), which sizes the label, and on to place(), which positions it and fires
 * onPlaced for the next label. Without a window these steps do nothing, but doText still keeps the
 * caption for when one is created.
 */
#include "display/label.h"

namespace kestrune::display {

void THILabel::doText(elements::TData& value, std::uint16_t) {
    std::string text = value.toText();
    if (text == caption) return;
    caption = std::move(text);
    applyText();
}

std::unique_ptr<platform::Window> THILabel::createWindow(platform::Window* parentWindow) {
    if (!parentWindow) return nullptr;
    platform::ChildParams params = childParams();
    params.transparent = transparent;
    return platform().windows().createChild(*parentWindow, params);
}

void THILabel::doPlace(elements::TData&, std::uint16_t) { place(); }

void THILabel::windowCreated() {
    // place() overwrites left, so without this copy a label once pushed aside could not come back.
    ownLeft_ = left;
    applyText();
}

void THILabel::applyText() {
    platform::Window* w = window();
    if (!w) return;
    w->setCaption(caption);
    if (autoSize) {
        const platform::Size extent = platform().windows().textExtent(caption, font.params());
        width = extent.width + 1;
        height = extent.height + 1;
    }
    place();
    w->repaint();
}

void THILabel::place() {
    platform::Window* w = window();
    if (!w) return;
    left = ownLeft_;
    if (keepClearOf && meetsAnyBefore(settingsBounds())) left = keepClearOf->left + keepClearOf->width;
    const platform::Rect wanted = settingsBounds();
    if (!(w->bounds() == wanted)) w->setBounds(wanted);
    // Fired even when the bounds are unchanged, so the labels further on are still checked.
    elements::fire(onPlaced);
}

bool THILabel::meetsAnyBefore(const platform::Rect& at) const {
    for (const THILabel* before = keepClearOf; before; before = before->keepClearOf) {
        const platform::Rect b = before->settingsBounds();
        // The comparisons are strict, so labels may touch: one starting at 45 does not meet one
        // that ends at 45.
        if (at.left < b.right() && b.left < at.right() && at.top < b.bottom() && b.top < at.bottom()) return true;
    }
    return false;
}

void THILabel::paint(platform::Canvas& canvas) {
    canvas.text({0, 0}, caption, font.params(), elements::resolveColour(font.colour, platform().windows()));
}

}  // namespace kestrune::display
