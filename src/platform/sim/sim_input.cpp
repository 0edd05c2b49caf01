// Input as a user makes it, routed as the system routes it.
#include <algorithm>
#include <optional>

#include "platform/sim/sim_screen.h"

namespace kestrune::platform::sim {
namespace {

// Empty for a key outside these four, which tells keyDown() to route it as an ordinary key.
std::optional<MediaKey> mediaKeyOf(int virtualKey) {
    switch (virtualKey) {
    case keys::kMediaPlayPause: return MediaKey::PlayPause;
    case keys::kMediaStop: return MediaKey::Stop;
    case keys::kMediaNext: return MediaKey::Next;
    case keys::kMediaPrevious: return MediaKey::Previous;
    default: return std::nullopt;
    }
}

Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point originOf(Rect r) { return {r.left, r.top}; }

}  // namespace

// The screen limits come first and the confinement last, so the confinement wins. Right and bottom
// are exclusive: a confinement at left 100 with width 50 lets x run from 100 to 149. One without
// width or height is passed over, since std::clamp needs a lower bound that is not above the upper
// one.
Point SimScreen::clamp(Point p) const {
    p.x = std::clamp(p.x, 0, kScreenWidth - 1);
    p.y = std::clamp(p.y, 0, kScreenHeight - 1);
    if (confinement_ && confinement_->width > 0 && confinement_->height > 0) {
        p.x = std::clamp(p.x, confinement_->left, confinement_->right() - 1);
        p.y = std::clamp(p.y, confinement_->top, confinement_->bottom() - 1);
    }
    return p;
}

// hover_ changes before the handler runs, so input made from inside the handler already meets the
// new state. The handler is copied out of the node first, so that the call outlives a handler that
// destroys its window.
void SimScreen::leaveHover(NativeHandle newHover) {
    if (hover_ == newHover) return;
    NativeHandle old = hover_;
    hover_ = newHover;
    if (WindowNode* n = node(old)) {
        auto leave = n->events.mouseLeave;
        if (leave) leave();
    }
}

// The comparison comes after the clamp, so pushing on against an edge delivers no further moves.
void SimScreen::mouseMove(Point screen) {
    Point p = clamp(screen);
    if (p == cursor_) return;
    cursor_ = p;
    deliverMove(p);
}

void SimScreen::deliverMove(Point p) {
    if (moving_) {
        if (WindowNode* n = node(moving_)) {
            n->bounds.left = p.x - grab_.x;
            n->bounds.top = p.y - grab_.y;
        }
        return;
    }
    NativeHandle target = capture_ ? capture_ : windowAt(p);
    WindowNode* n = node(target);
    const bool client = n && (capture_ || screenClient(*n).contains(p));
    if (!capture_) leaveHover(client ? target : 0);
    if (!client) return;
    const WindowNode* top = node(topLevelOf(target));
    if (!top || !top->enabled) return;
    if (n->kind == WindowKind::Button && heldButton_ == target) {
        const bool inside = screenOuter(*n).contains(p);
        if (inside != n->pressed) {
            n->pressed = inside;
            invalidate(*n);
        }
    }
    const Point local = minus(p, originOf(screenClient(*n)));
    auto move = n->events.mouseMove;
    if (move) move(local);
    n = node(target);
    if (n && n->kind == WindowKind::ListBox && capture_ == target && buttonsDown_[0]) followDrag(*n, local.y);
}

// The control, holding the mouse after a left press, selects the line under the pointer, and
// while the pointer is above or below it, the line beyond its first or last line shown. The
// system repeats that scroll on a timer while the pointer is held still; here each move does
// it once.
void SimScreen::followDrag(WindowNode& n, int y) {
    const int shown = std::max(1, visibleLines(n));
    const int line = y < 0 ? n.topIndex - 1 : y >= shown * itemHeight(n) ? n.topIndex + shown : n.topIndex + y / itemHeight(n);
    selectLine(n, std::clamp(line, 0, int(n.lines.size()) - 1));
}

void SimScreen::mouseDown(Point screen, MouseButton button) {
    Point p = clamp(screen);
    if (!(p == cursor_)) {
        cursor_ = p;
        deliverMove(p);
    }
    buttonsDown_[int(button)] = true;
    if (moving_) return;
    NativeHandle target = capture_ ? capture_ : windowAt(p);
    WindowNode* n = node(target);
    if (!n) return;
    raiseTopLevelOf(target);
    const WindowNode* top = node(topLevelOf(target));
    if (!top || !top->enabled) return;

    if (!capture_ && !screenClient(*n).contains(p)) {
        // Non-client parts: the caption bar starts the system's move loop, the close box closes
        // on release over it. The list box's edge and scroll bar take no part in the model.
        leaveHover(0);
        if (n->kind != WindowKind::TopLevel || button != MouseButton::Left) return;
        Point local = minus(p, originOf(n->bounds));
        if (n->style && n->style->systemMenu && closeBox(*n).contains(local)) {
            closeBoxDown_ = target;
        } else if (local.y >= kFrameWidth && local.y < kFrameWidth + kCaptionHeight &&
                   local.x >= kFrameWidth && local.x < n->bounds.width - kFrameWidth) {
            moving_ = target;
            grab_ = local;
        }
        return;
    }

    if (!capture_) leaveHover(target);
    Point local = minus(p, originOf(screenClient(*n)));
    // Our callback sees the press before the control's own handling, as a subclassed control
    // passes it on only afterwards.
    auto down = n->events.mouseDown;
    if (down) down(button, local);
    n = node(target);
    if (!n || button != MouseButton::Left) return;
    if (n->kind == WindowKind::Button) {
        // The push button keeps the mouse until the release, and takes the focus.
        heldButton_ = target;
        setCapture(target);
        n->pressed = true;
        invalidate(*n);
        setFocus(target);
    } else if (n->kind == WindowKind::ListBox && local.y >= 0) {
        int line = n->topIndex + local.y / itemHeight(*n);
        if (line < int(n->lines.size())) selectLine(*n, line);
        setCapture(target);
        setFocus(target);
    }
}

void SimScreen::mouseUp(Point screen, MouseButton button) {
    Point p = clamp(screen);
    if (!(p == cursor_)) {
        cursor_ = p;
        deliverMove(p);
    }
    buttonsDown_[int(button)] = false;
    if (moving_) {
        // The move loop ends with the release and swallows it.
        if (button == MouseButton::Left) moving_ = 0;
        return;
    }
    if (closeBoxDown_ && button == MouseButton::Left) {
        NativeHandle h = closeBoxDown_;
        closeBoxDown_ = 0;
        if (WindowNode* t = node(h); t && closeBox(*t).contains(minus(p, originOf(t->bounds))))
            closeWindow(h);
        return;
    }
    if (heldButton_ && button == MouseButton::Left) {
        NativeHandle h = heldButton_;
        heldButton_ = 0;
        WindowNode* b = node(h);
        if (!b) return;
        const bool inside = screenOuter(*b).contains(p);
        b->pressed = false;
        invalidate(*b);
        if (capture_ == h) setCapture(0);
        auto up = b->events.mouseUp;
        auto click = b->events.click;
        if (up) up(button, minus(p, originOf(screenClient(*b))));
        if (inside && click) click();
        return;
    }
    NativeHandle target = capture_ ? capture_ : windowAt(p);
    WindowNode* n = node(target);
    if (!n) return;
    const WindowNode* top = node(topLevelOf(target));
    if (!top || !top->enabled) return;
    if (!capture_ && !screenClient(*n).contains(p)) return;
    auto up = n->events.mouseUp;
    if (up) up(button, minus(p, originOf(screenClient(*n))));
    // The list box lets the mouse go after the release is reported.
    n = node(target);
    if (n && n->kind == WindowKind::ListBox && capture_ == target && button == MouseButton::Left) setCapture(0);
}

// A window that takes double clicks sees down, up, double click, up; another sees two plain
// clicks.
void SimScreen::doubleClick(Point screen, MouseButton button) {
    mouseDown(screen, button);
    mouseUp(screen, button);
    Point p = cursor_;
    // Looked up afresh, since the first click's handlers may have opened, closed or disabled
    // windows.
    NativeHandle target = capture_ ? capture_ : windowAt(p);
    WindowNode* n = node(target);
    const WindowNode* top = node(topLevelOf(target));
    const bool client = n && (capture_ || screenClient(*n).contains(p));
    // A window without double clicks sees a plain second press (a push button is pressed and
    // clicked again by it, as the product backend hands such a button a press).
    const bool asDouble = n && n->doubleClicks;
    if (client && top && top->enabled && asDouble && !moving_) {
        // This path goes around mouseDown(), so the button state is set here for the mouseUp()
        // below to clear.
        buttonsDown_[int(button)] = true;
        auto dbl = n->events.doubleClick;
        if (dbl) dbl(button, minus(p, originOf(screenClient(*n))));
    } else {
        mouseDown(p, button);
    }
    mouseUp(p, button);
}

// True means that the close was not refused, even if the query handler destroyed the window
// itself. Nothing is destroyed here; that is left to the handlers.
bool SimScreen::closeWindow(NativeHandle h) {
    WindowNode* n = node(h);
    if (!n || n->kind != WindowKind::TopLevel) return false;
    auto query = n->events.closeQuery;
    if (query && !query()) return false;
    if (WindowNode* still = node(h)) {
        auto closed = still->events.closed;
        if (closed) closed();
    }
    return true;
}

NativeHandle SimScreen::mediaHotKeyOwner() const {
    for (const auto& [handle, n] : nodes_)
        if (n->parent == 0 && n->holdsMediaHotKeys) return handle;
    return 0;
}

void SimScreen::deliverMediaKey(NativeHandle window, MediaKey key) {
    WindowNode* top = node(topLevelOf(window));
    if (!top) return;
    auto media = top->events.mediaKey;
    if (media) media(key);
}

bool SimScreen::keyDown(NativeHandle window, const KeyPress& key) {
    const std::optional<MediaKey> media = mediaKeyOf(key.virtualKey);
    if (NativeHandle owner = media ? mediaHotKeyOwner() : 0) {
        deliverMediaKey(owner, *media);   // a hot key never reaches the focus
        return true;
    }
    WindowNode* n = node(window);
    if (!n) return false;
    if (WindowNode* top = node(topLevelOf(window)); top && !top->keyboardCues) {
        top->keyboardCues = true;
        if (WindowNode* f = node(focus_); f && f->kind == WindowKind::Button) invalidate(*f);
    }
    auto handler = n->events.keyDown;
    if (handler && handler(key)) return true;
    n = node(window);
    if (!n) return false;
    if (media) {
        deliverMediaKey(window, *media);   // the application command, up to the top level
        return true;
    }
    if (n->kind == WindowKind::Button) {
        // Space holds a push button as a press does; its release clicks it.
        if (key.virtualKey == keys::kSpace && !n->pressed) {
            n->pressed = true;
            invalidate(*n);
        }
        return false;
    }
    if (n->kind != WindowKind::ListBox || n->lines.empty()) return false;
    const int last = int(n->lines.size()) - 1;
    int sel = n->selected;
    switch (key.virtualKey) {
        // A list of one column moves by lines for the left and right arrows too.
        case keys::kUp:
        case keys::kLeft: sel = sel <= 0 ? 0 : sel - 1; break;
        case keys::kDown:
        case keys::kRight: sel = sel < 0 ? 0 : std::min(sel + 1, last); break;
        case keys::kHome: sel = 0; break;
        case keys::kEnd: sel = last; break;
        default: return false;
    }
    selectLine(*n, sel);
    return false;
}

void SimScreen::character(NativeHandle window, char32_t c) {
    WindowNode* n = node(window);
    if (!n) return;
    // A list box does nothing of its own with a character (list_box_window.h).
    if (auto handler = n->events.character) handler(c);
}

void SimScreen::keyUp(NativeHandle window, int virtualKey) {
    WindowNode* n = node(window);
    // While the mouse holds the button, releasing Space does nothing; the mouse release decides
    // about the click.
    if (!n || n->kind != WindowKind::Button || virtualKey != keys::kSpace || !n->pressed || heldButton_ == window) return;
    n->pressed = false;
    invalidate(*n);
    auto click = n->events.click;
    if (click) click();
}

}  // namespace kestrune::platform::sim
