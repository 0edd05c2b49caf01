/*
 * Draws a push button from three pictures, choosing one at each paint from the system button's
 * pressed state and a hover flag kept here. Mouse moves and leaves go through setHovered, which
 * repaints only on a change. Clicks come from the system button and are passed straight to
 * onClick.
 */
#include "panels/img_btn.h"

namespace kestrune::panels {

void THIImgBtn::loadPictures(std::string_view normal, std::string_view hover, std::string_view held) {
    platform::Resources& resources = platform().resources();
    normal_ = resources.loadBitmap(normal).value_or(platform::Bitmap());
    hover_ = resources.loadBitmap(hover).value_or(platform::Bitmap());
    held_ = resources.loadBitmap(held).value_or(platform::Bitmap());
    // Before the window exists there is nothing to repaint; the first paint uses the pictures
    // stored above.
    if (window()) window()->repaint();
}

std::unique_ptr<platform::Window> THIImgBtn::createWindow(platform::Window* parentWindow) {
    if (!parentWindow) return nullptr;
    std::unique_ptr<platform::Button> button = platform().windows().createButton(*parentWindow, childParams());
    // Ownership goes to the caller as a plain Window, so this non-owning pointer is kept for
    // pressed().
    button_ = button.get();
    return button;
}

platform::WindowEvents THIImgBtn::makeEvents() {
    platform::WindowEvents events = THIWin::makeEvents();
    // The base handler is saved and called after the hover update, so replacing mouseMove does not
    // lose what THIWin does with it.
    auto move = events.mouseMove;
    events.mouseMove = [this, move](platform::Point at) {
        // While the button holds the mouse, moves arrive from outside it too.
        const platform::Size size = window()->clientSize();
        setHovered(platform::Rect{0, 0, size.width, size.height}.contains(at));
        move(at);
    };
    events.mouseLeave = [this] { setHovered(false); };
    events.click = [this] { fire(onClick); };
    return events;
}

void THIImgBtn::setHovered(bool on) {
    if (hovered_ == on) return;
    hovered_ = on;
    if (window()) window()->repaint();
}

bool THIImgBtn::pressed() const { return button_ && button_->pressed(); }

void THIImgBtn::paint(platform::Canvas& canvas) {
    // Pressed is tested first, so the held picture wins while the pointer is also over the button.
    const platform::Bitmap& picture = pressed() ? held_ : hovered_ ? hover_ : normal_;
    canvas.drawBitmap({0, 0}, picture);
}

}  // namespace kestrune::panels
