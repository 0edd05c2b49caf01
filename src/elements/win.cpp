/*
 * Gives each element of a window tree its platform window, routes that window's input into event
 * links and lays out docked children. Construction only links an element to its parent; init()
 * later creates the window, so a parent must be initialised before its children. From then on
 * window callbacks enter through the handlers wired in makeEvents(): mouse presses and releases
 * fire links, while keys climb the parent chain. Layout runs downwards from realign(), which
 * writes each docked child's bounds fields and moves its window if it has one. Parent and child
 * hold plain pointers to each other, which the destructor unhooks at both ends.
 */
#include "elements/win.h"

#include <algorithm>

#include "platform/cp1251.h"

namespace kestrune::elements {

namespace {

// A system colour has its top bit set, which makes it negative as a signed 32-bit number.
bool isSystemColour(std::int32_t colour) { return colour < 0; }

platform::SystemColour systemColourOf(std::int32_t index) {
    switch (index) {
    case kColorWindow: return platform::SystemColour::Window;
    case kColorWindowText: return platform::SystemColour::WindowText;
    case kColorHighlight: return platform::SystemColour::Highlight;
    case kColorHighlightText: return platform::SystemColour::HighlightText;
    case kColorButtonShadow: return platform::SystemColour::ButtonShadow;
    case kColorButtonHighlight: return platform::SystemColour::ButtonHighlight;
    default: return platform::SystemColour::ButtonFace;
    }
}

}  // namespace

platform::Rgb resolveColour(std::int32_t colour, const platform::WindowSystem& windows) {
    // The low byte is the index: 0x80000005 is negative, so 5 is looked up. An index without a
    // case falls back to the button face colour.
    if (isSystemColour(colour)) return windows.systemColour(systemColourOf(colour & 0xFF));
    return platform::Rgb(std::uint32_t(colour) & 0x00FFFFFFu);
}

platform::FontParams TFontRec::params() const {
    platform::FontParams s;
    s.face = name;
    s.pointSize = size;
    s.bold = bold;
    s.italic = italic;
    s.underline = underline;
    s.strikeOut = strikeOut;
    s.charset = charset;
    return s;
}

THIWin::THIWin(platform::Platform& platform, THIWin* parent) : platform_(platform), parent_(parent) {
    // Creation order is kept here, and both docking and the focus walk follow it.
    if (parent_) parent_->children_.push_back(this);
}

THIWin::~THIWin() {
    // Children normally go first; one that outlives us must not reach back into a freed parent.
    for (THIWin* child : children_) child->parent_ = nullptr;
    // Unlinked so that no later layout or focus walk of the parent reaches a freed element.
    if (parent_) std::erase(parent_->children_, this);
    window_.reset();
}

void THIWin::getMouseX(TData& out, std::uint16_t) { out = TData(std::int32_t(lastMouseX_)); }

void THIWin::getHandle(TData& out, std::uint16_t) {
    out = TData(std::int32_t(window_ ? window_->handle() : 0));
}

platform::Rgb THIWin::backgroundRgb() const { return resolveColour(color, platform_.windows()); }

void THIWin::init() {
    if (window_) return;
    platform::Window* parentWindow = parent_ ? parent_->window() : nullptr;
    // window_ stays null, so init() can be called again once the parent has its window.
    if (parent_ && !parentWindow) return;   // nothing to attach to yet
    // This element has no window yet, so the parent's pass only writes its docked left, top, width
    // and height, ahead of createWindow().
    if (parent_ && align != Align::None) parent_->realign();
    window_ = createWindow(parentWindow);
    if (!window_) return;
    window_->setEvents(makeEvents());
    window_->setFont(font.params());
    window_->setEnabled(enabled);
    if (accessibleName) window_->setCaption(platform::win1251(accessibleName));
    // Children created before us (none in practice) and our own layout start from here.
    realign();
    windowCreated();
}

platform::ChildParams THIWin::childParams() const {
    platform::ChildParams params;
    params.bounds = settingsBounds();
    params.background = backgroundRgb();
    params.visible = visible;
    return params;
}

// Makes child windows only: without a parent window it returns null, and init() then stops before
// wiring anything.
std::unique_ptr<platform::Window> THIWin::createWindow(platform::Window* parentWindow) {
    if (!parentWindow) return nullptr;
    return platform_.windows().createChild(*parentWindow, childParams());
}

platform::WindowEvents THIWin::makeEvents() {
    platform::WindowEvents events;
    events.paint = [this](platform::Canvas& canvas) { paint(canvas); };
    events.mouseDown = [this](platform::MouseButton b, platform::Point p) { mouseDown(b, p); };
    events.mouseUp = [this](platform::MouseButton b, platform::Point p) { mouseUp(b, p); };
    events.mouseMove = [this](platform::Point p) { mouseMove(p); };
    events.keyDown = [this](const platform::KeyPress& key) { return keyDown(key, *this); };
    return events;
}

// An unhandled key climbs to the parent with `origin` unchanged, so an ancestor still knows where
// it was pressed; at the root it counts as not handled.
bool THIWin::keyDown(const platform::KeyPress& key, THIWin& origin) {
    return parent_ != nullptr && parent_->keyDown(key, origin);
}

void THIWin::focus() {
    if (window_) window_->setFocus();
}

void THIWin::collectFocusable(std::vector<THIWin*>& out) {
    // Returning here leaves out the whole subtree, not just this element.
    if (!window_ || !window_->visible() || !enabled) return;
    if (focusable()) out.push_back(this);
    for (THIWin* child : children_) child->collectFocusable(out);
}

void THIWin::paint(platform::Canvas&) {}

void THIWin::mouseDown(platform::MouseButton button, platform::Point at) {
    // Stored before firing, because operations run inside fire() and may read the position through
    // getMouseX().
    lastMouseX_ = at.x;
    fire(onMouseDown, TData(std::int32_t(button)));
}

void THIWin::mouseUp(platform::MouseButton button, platform::Point at) {
    lastMouseX_ = at.x;
    fire(onMouseUp, TData(std::int32_t(button)));
}

void THIWin::mouseMove(platform::Point at) { lastMouseX_ = at.x; }

platform::Rect THIWin::dockArea() const {
    platform::Size client = window_ ? window_->clientSize() : platform::Size{width, height};
    int m = margin();
    // A 200 by 100 client with margin 2 gives {2, 2, 196, 96}; a margin too big for the client
    // gives size 0, not a negative one.
    return {m, m, std::max(0, client.width - 2 * m), std::max(0, client.height - 2 * m)};
}

void THIWin::realign() {
    platform::Rect area = dockArea();
    auto place = [](THIWin& child, platform::Rect r) {
        r.width = std::max(0, r.width);
        r.height = std::max(0, r.height);
        child.left = r.left;
        child.top = r.top;
        child.width = r.width;
        child.height = r.height;
        if (child.window_) {
            child.window_->setBounds(r);
            child.realign();
        }
    };
    // Passes run by side, so a top child spans the full width even if created after a left one. In
    // a 200 by 100 area, a top child 20 high and a left child 50 wide leave {50, 20, 150, 80} for
    // the client pass.
    for (Align pass : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client}) {
        for (THIWin* child : children_) {
            if (child->align != pass || !child->visible) continue;
            switch (pass) {
            case Align::Top: {
                int h = std::min(child->height, area.height);
                place(*child, {area.left, area.top, area.width, h});
                area.top += h;
                area.height -= h;
                break;
            }
            case Align::Bottom: {
                int h = std::min(child->height, area.height);
                // Only the height shrinks, so the next bottom child lands directly above this one.
                place(*child, {area.left, area.bottom() - h, area.width, h});
                area.height -= h;
                break;
            }
            case Align::Left: {
                int w = std::min(child->width, area.width);
                place(*child, {area.left, area.top, w, area.height});
                area.left += w;
                area.width -= w;
                break;
            }
            case Align::Right: {
                int w = std::min(child->width, area.width);
                place(*child, {area.right() - w, area.top, w, area.height});
                area.width -= w;
                break;
            }
            // The area is not reduced, so several client children share the same rectangle.
            case Align::Client: place(*child, area); break;
            case Align::None: break;
            }
        }
    }
}

}  // namespace kestrune::elements
