/*
 * Shows a self-drawn popup menu at the cursor or at the list's selected line, and fires the chosen
 * item's caption, then its index. Both ways in meet in popUpAt, which asks the links which items
 * to show and rebuilds the menu only when that set has changed. The menu counts visible lines
 * while captions, checks and fired indexes count all items, so painting and choosing both
 * translate through itemOfLine and the hidden_ mask.
 */
#include "playlist/popup_menu.h"

#include <algorithm>

#include "elements/container.h"

namespace kestrune::playlist {

using elements::TData;
using platform::Canvas;
using platform::Rect;
using platform::Rgb;

namespace {

bool isSeparator(const std::string& caption) { return caption == "-"; }

// Channel `step` of `steps + 1` columns from `from` to `to`, both ends included.
std::uint8_t between(std::uint8_t from, std::uint8_t to, int step, int steps) {
    // Worked in int because the difference may be negative: from 200 to 100, step 1 of 4 gives
    // 175. steps must not be 0.
    return std::uint8_t(int(from) + (int(to) - int(from)) * step / steps);
}

}  // namespace

void ThiPopupMenuEx::doPopUpAtSelection(TData&, std::uint16_t) {
    if (!list || !list->window()) return;
    platform::ListBox* box = list->listBox();
    const platform::Size client = box->clientSize();
    const int selected = box->selectedIndex();
    platform::Point corner{0, 0};
    if (selected >= 0) {
        const platform::Rect line = box->lineArea(selected);
        // A selected line scrolled out of view would put the menu outside the list, so the list's
        // top left corner stands in.
        if (line.top >= 0 && line.top < client.height) corner = {line.left, line.top};
    }
    popUpAt(box->clientToScreen(corner));
}

Rgb ThiPopupMenuEx::darkened(Rgb colour, int amount) {
    // Stops at 0, as 100 less 150 would otherwise wrap round to 206.
    auto down = [amount](std::uint8_t c) { return std::uint8_t(std::max(0, int(c) - amount)); };
    return platform::rgb(down(platform::redOf(colour)), down(platform::greenOf(colour)), down(platform::blueOf(colour)));
}

Rgb ThiPopupMenuEx::rgbOf(std::int32_t colour) const { return elements::resolveColour(colour, platform_.windows()); }

platform::Size ThiPopupMenuEx::measureItem(int index, Canvas& canvas) const {
    const std::string& caption = captions_[std::size_t(index)];
    const platform::FontParams fontParams = font.params();
    const int lineHeight = canvas.textExtent("W", fontParams).height + 4;
    const int height = !isSeparator(caption) ? lineHeight : lineHeight > 20 ? 11 : 5;
    // drawItem starts the text at height + 9 (a band of height + 4, then 5), so the 15 leaves 6
    // pixels to its right.
    return {canvas.textExtent(caption, fontParams).width + height + 15, height};
}

void ThiPopupMenuEx::drawItem(int index, Canvas& canvas, Rect area, bool highlighted) const {
    const std::string& caption = captions_[std::size_t(index)];
    const platform::FontParams fontParams = font.params();
    const int textHeight = canvas.textExtent("W", fontParams).height;
    const bool separator = isSeparator(caption);
    // A separator's row is lower than an item's, so its band is worked out from the text height:
    // textHeight + 4 for an item's row, and 4 more, which keeps the band equally wide down the
    // menu.
    const int band = separator ? textHeight + 8 : area.height + 4;

    if (highlighted && !separator) {
        canvas.fillRect(area, darkened(rgbOf(highlightFrameBase), 150));
        canvas.fillRect({area.left + 1, area.top + 1, area.width - 2, area.height - 2}, rgbOf(highlightColour));
    } else {
        const Rgb start = rgbOf(bandStartColour);
        const Rgb end = rgbOf(bandEndColour);
        // At least 1, since between divides by it; a band of 24 has 23 steps, so its last column
        // gets the end colour exactly.
        const int steps = std::max(band - 1, 1);
        for (int column = 0; column < band; ++column) {
            const Rgb colour = platform::rgb(between(platform::redOf(start), platform::redOf(end), column, steps),
                                             between(platform::greenOf(start), platform::greenOf(end), column, steps),
                                             between(platform::blueOf(start), platform::blueOf(end), column, steps));
            canvas.fillRect({area.left + column, area.top, 1, area.height}, colour);
        }
        canvas.fillRect({area.left + band, area.top, area.width - band, area.height}, rgbOf(itemColour));
    }
    if (separator) {
        const int y = area.top + area.height / 2;
        canvas.line({area.left + band + 5, y}, {area.right() - 2, y}, darkened(rgbOf(bandEndColour), 40));
        return;
    }
    const Rgb textColour = rgbOf(font.colour);
    canvas.text({area.left + band + 5, area.top + (area.height - textHeight) / 2}, caption, fontParams, textColour);
    // The mark is read at each drawing, so a changed state shows without rebuilding the menu.
    if (std::size_t(index) < kMaxCheckItems && elements::readInt(checks[std::size_t(index)]) != 0) {
        // A tick two pixels thick: down to the right from the left, then up to the top right.
        const int x = area.left + band / 2 - 4;
        const int y = area.top + area.height / 2 - 1;
        for (int thick = 0; thick < 2; ++thick) {
            canvas.line({x, y + thick}, {x + 3, y + 3 + thick}, textColour);
            canvas.line({x + 3, y + 3 + thick}, {x + 9, y - 3 + thick}, textColour);
        }
    }
}

void ThiPopupMenuEx::doPopUp(TData&, std::uint16_t) { popUpAt(platform_.windows().cursorPos()); }

std::size_t ThiPopupMenuEx::itemOfLine(int line) const {
    for (std::size_t k = 0;; ++k)
        if (!(k < kMaxCheckItems && (hidden_ >> k & 1)) && line-- == 0) return k;
}

void ThiPopupMenuEx::popUpAt(platform::Point screen) {
    if (captions_.empty()) captions_ = elements::splitStringList(items1251);
    std::uint32_t hidden = 0;
    // An item whose link is not joined stays visible.
    for (std::size_t k = 0; k < kMaxCheckItems; ++k)
        if (shows[k].joined() && elements::read(shows[k]).toInt() == 0) hidden |= 1u << k;
    if (!menu_ || hidden != hidden_) {
        // Set before the menu is created, because the painter's callbacks read it through
        // itemOfLine; they also hold this, so the menu must not outlive the element.
        hidden_ = hidden;
        std::vector<platform::MenuItem> items;
        for (std::size_t k = 0; k < captions_.size(); ++k)
            if (!(k < kMaxCheckItems && (hidden >> k & 1))) items.push_back({captions_[k], isSeparator(captions_[k])});
        platform::MenuPainter painter;
        painter.measureItem = [this](int index, Canvas& canvas) { return measureItem(int(itemOfLine(index)), canvas); };
        painter.drawItem = [this](int index, Canvas& canvas, Rect area, bool highlighted) {
            drawItem(int(itemOfLine(index)), canvas, area, highlighted);
        };
        menu_.reset();
        menu_ = platform_.menus().createPopupMenu(std::move(items), std::move(painter));
    }
    const platform::Window* owner = ownerForm != nullptr ? ownerForm->window() : nullptr;
    const auto chosen = menu_->showAt(screen, owner != nullptr ? owner->handle() : 0);
    if (!chosen || *chosen < 0) return;
    const std::size_t item = itemOfLine(*chosen);
    if (item >= captions_.size() || isSeparator(captions_[item])) return;
    elements::fire(onCaption, TData(captions_[item]));
    elements::fire(onItem, TData(std::int32_t(item)));
}

}  // namespace kestrune::playlist
