/*
 * Runs the top-level window: builds it from the form's settings, adds closing and media keys to
 * the base class's events, and routes key presses. Tab moves the focus here, and other keys go to
 * the keyboard element when one is set. Closing fires onClose, then turns delivery off and posts
 * the quit.
 */
#include "app/main_form.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "app/move_window.h"
#include "elements/init_list.h"

namespace kestrune::app {

THIMainForm::THIMainForm(platform::Platform& platform) : THIWin(platform, nullptr) {
    // The step keeps a bare `this`, so the form must still be alive when the init steps run.
    elements::appendInitStep([this] { elements::fire(onStart); });
}

THIMainForm::~THIMainForm() {
    if (window()) platform().application().postQuit();
}

std::unique_ptr<platform::Window> THIMainForm::createWindow(platform::Window*) {
    platform::TopLevelParams params;
    params.outer = settingsBounds();
    params.caption1251 = caption;
    params.iconResource = icon;
    params.background = backgroundRgb();
    params.font = font.params();
    params.systemMenu = systemMenu;
    params.minimizeBox = minimizeBox;
    params.maximizeBox = maximizeBox;
    params.resizable = resizable;
    params.taskbarEntry = taskbarEntry;
    params.topmost = stayOnTop;
    params.toolWindow = toolWindow;
    params.mediaHotKeys = mediaHotKeys;
    return platform().windows().createTopLevel(params);
}

platform::WindowEvents THIMainForm::makeEvents() {
    // The base class's events are taken first and added to, so its own handlers stay in place.
    platform::WindowEvents events = THIWin::makeEvents();
    events.closeQuery = [] { return true; };
    events.closed = [this] { accepted(); };
    events.mediaKey = [this](platform::MediaKey key) {
        if (keyboard) keyboard->mediaKey(key);
    };
    return events;
}

void THIMainForm::show() {
    if (!window()) return;
    window()->setVisible(visible);
    std::vector<THIWin*> focusable;
    collectFocusable(focusable);
    // The first in collectFocusable's order gets the focus, which need not be the first in the
    // screen order Tab follows.
    if (!focusable.empty()) focusable.front()->focus();
}

void THIMainForm::doHoldMediaKeys(elements::TData& value, std::uint16_t) {
    if (window()) window()->holdMediaHotKeys(value.toInt() != 0);
}

bool THIMainForm::keyDown(const platform::KeyPress& key, elements::THIWin& origin) {
    // Shift is not tested here because it picks the direction; Ctrl+Tab and Alt+Tab go on to the
    // keyboard element.
    if (key.virtualKey == platform::keys::kTab && !key.ctrl && !key.alt) {
        moveFocus(origin, key.shift);
        return true;
    }
    // With no listWindow set the comparison is false, and the list's own keys stay off.
    return keyboard && keyboard->keyDown(key, &origin == keyboard->listWindow);
}

void THIMainForm::moveFocus(elements::THIWin& from, bool backwards) {
    std::vector<THIWin*> candidates;
    collectFocusable(candidates);
    // Screen order: by the top edge, then the left; backwards, the order read from the end.
    auto place = [backwards](const THIWin* w) {
        const platform::Point p = w->window()->clientToScreen({0, 0});
        // The top edge outweighs the left as long as x stays below 65536: (300, 20) gives 1311020
        // and comes before (10, 40) with 2621450. Negating the key lets the one search below serve
        // both directions.
        const std::int64_t key = std::int64_t(p.y) * 65536 + p.x;
        return backwards ? -key : key;
    };
    const bool fromListed = std::find(candidates.begin(), candidates.end(), &from) != candidates.end();
    // A window outside the list sorts before all candidates, so the search then lands on the first
    // one in the chosen direction.
    const std::int64_t here = fromListed ? place(&from) : INT64_MIN;
    THIWin* next = nullptr;    // the nearest after `here`
    THIWin* first = nullptr;   // round the end: the very first
    for (THIWin* w : candidates) {
        const std::int64_t key = place(w);
        if (key > here && (!next || key < place(next))) next = w;
        if (!first || key < place(first)) first = w;
    }
    // Past the last window the focus wraps round to `first`; with no candidates it stays where it
    // is.
    if (THIWin* target = next ? next : first) target->focus();
}

void THIMainForm::accepted() {
    // Fired while delivery is still on; once it is off, THIKeyboard ignores keys as well.
    elements::fire(onClose);
    elements::setDeliveryEnabled(false);
    platform().application().postQuit();
}

void THIMainForm::mouseDown(platform::MouseButton button, platform::Point at) {
    THIWin::mouseDown(button, at);
    if (dragByClientArea && button == platform::MouseButton::Left && window()) {
        // The capture is let go first, so that the system's own window move can take over the
        // mouse.
        platform().windows().releaseCapture();
        platform().windows().sendSystemCommand(window()->handle(), kMoveByCaption);
    }
}

}  // namespace kestrune::app
