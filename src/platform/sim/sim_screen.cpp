/*
 * Keeps a model of a desktop: a map from handle to window node, with z-order held as lists of
 * handles, top first, one for the top-level windows and one in each node for its children. The
 * create functions fill a node, pass it to addNode for a handle, and return an object that knows
 * the window by that handle. Positions on the screen are worked out on demand by climbing the
 * parents, and hit testing and the info queries build on them. Nothing here paints: a change marks
 * client pixels invalid. Capture, focus, foreground and move state are handles, with 0 for no
 * window.
 */
#include "platform/sim/sim_screen.h"

#include <algorithm>
#include <utility>
#include <stdexcept>

#include "platform/sim/sim_canvas.h"
#include "platform/sim/sim_resources.h"
#include "platform/sim/sim_window_objects.h"

namespace kestrune::platform::sim {
namespace {

// The low four bits of a system command are not part of its kind, so they are masked off before
// comparing: 0xF012 & 0xFFF0 gives 0xF010, a move.
constexpr unsigned kSysCommandMask = 0xFFF0;
constexpr unsigned kScMove = 0xF010;
constexpr unsigned kScClose = 0xF060;

// Bounding box of both, so it may cover pixels in neither: {0, 0, 10, 10} and {20, 5, 10, 10} give
// {0, 0, 30, 15}. An empty rectangle adds nothing, wherever it lies.
Rect unite(Rect a, Rect b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    int l = std::min(a.left, b.left), t = std::min(a.top, b.top);
    int r = std::max(a.right(), b.right()), btm = std::max(a.bottom(), b.bottom());
    return {l, t, r - l, btm - t};
}

}  // namespace

// Face names go into missingFaces_ in lower case, since hasGlyphs lowers the face it is asked
// about and then compares exactly.
SimScreen::SimScreen(SimResources& resources)
    : resources_(resources), missingFaces_{"webdings", "wingdings", "marlett"} {}
SimScreen::~SimScreen() = default;

// Takes ownership of the node and gives it the next handle. Counting starts above 0, which leaves
// 0 free to mean "no parent" or "no window".
NativeHandle SimScreen::addNode(std::unique_ptr<WindowNode> n) {
    n->handle = nextHandle_;
    nextHandle_ += 2;
    NativeHandle h = n->handle;
    const bool topLevel = n->parent == 0;
    if (topLevel) {
        topLevels_.insert(topLevels_.begin(), h);
    } else if (auto* p = node(n->parent)) {
        // A new child goes to the bottom of its siblings, so creation order is z-order.
        p->children.push_back(h);
    }
    // Far larger than a window's client area, so the first paint covers all of it even if the
    // bounds are set after this, as createListBox does.
    n->invalid = Rect{0, 0, 1 << 20, 1 << 20};
    nodes_[h] = std::move(n);
    // Must follow the store into nodes_: the topmost test looks each handle up there and would
    // take a window it can't find for an ordinary one.
    if (topLevel) keepTopmostOnTop();
    return h;
}

std::unique_ptr<Window> SimScreen::createTopLevel(const TopLevelParams& params) {
    // The node keeps its default of not visible, so a new top-level window stays hidden, and does
    // not become the foreground window, until setVisible shows it.
    auto n = std::make_unique<WindowNode>();
    n->kind = WindowKind::TopLevel;
    n->bounds = params.outer;
    n->caption = params.caption1251;
    n->background = params.background;
    n->font = params.font;
    n->style = params;
    // The name is kept only if the resources have such an icon group; otherwise iconName stays
    // empty.
    if (!params.iconResource.empty() && resources_.hasIconGroup(params.iconResource))
        n->iconName = params.iconResource;
    NativeHandle h = addNode(std::move(n));
    return makeWindowObject(*this, h);
}

namespace {

// A plain child or a push button: placed in its parent, with the parent's font.
std::unique_ptr<WindowNode> childNode(WindowKind kind, NativeHandle parent, const WindowNode* parentNode,
                                      const ChildParams& params) {
    auto n = std::make_unique<WindowNode>();
    n->kind = kind;
    n->parent = parent;
    n->bounds = params.bounds;
    n->background = params.background;
    n->doubleClicks = params.doubleClicks;
    n->transparent = params.transparent;
    n->visible = params.visible;
    // The font is copied once, at creation. A later setFont on the parent does not reach its
    // children.
    if (parentNode) n->font = parentNode->font;
    return n;
}

}  // namespace

std::unique_ptr<Window> SimScreen::createChild(Window& parent, const ChildParams& params) {
    auto n = childNode(WindowKind::Child, parent.handle(), node(parent.handle()), params);
    return makeWindowObject(*this, addNode(std::move(n)));
}

std::unique_ptr<ListBox> SimScreen::createListBox(Window& parent, const ListBoxParams& params) {
    auto n = std::make_unique<WindowNode>();
    n->kind = WindowKind::ListBox;
    n->parent = parent.handle();
    n->background = params.background;
    n->font = params.font;
    n->list = params;
    n->visible = true;
    n->doubleClicks = true;   // the system list box class takes double clicks
    // The node itself stays where it is when its unique_ptr moves into the map, so this reference
    // remains good after addNode.
    WindowNode& ref = *n;
    NativeHandle h = addNode(std::move(n));
    // Goes through setBounds, not a plain assignment, so that integralHeight can round the height.
    // That needs the font and the list parameters, which is why they are filled in first.
    setBounds(ref, params.bounds);
    return makeListBoxObject(*this, h);
}

std::unique_ptr<Button> SimScreen::createButton(Window& parent, const ChildParams& params) {
    auto n = childNode(WindowKind::Button, parent.handle(), node(parent.handle()), params);
    return makeButtonObject(*this, addNode(std::move(n)));
}

// Fixed colours, so a picture does not depend on the colour scheme of the machine that runs the
// model.
Rgb SimScreen::systemColour(SystemColour which) const {
    switch (which) {
        case SystemColour::ButtonFace: return rgb(192, 192, 192);
        case SystemColour::ButtonHighlight: return rgb(255, 255, 255);
        case SystemColour::ButtonShadow: return rgb(128, 128, 128);
        case SystemColour::Highlight: return rgb(0, 0, 128);
        case SystemColour::HighlightText: return rgb(255, 255, 255);
        case SystemColour::Window: return rgb(255, 255, 255);
        case SystemColour::WindowText: return rgb(0, 0, 0);
    }
    return 0;
}

Size SimScreen::textExtent(std::string_view text1251, const FontParams& font) const {
    return modelTextExtent(text1251, font);
}

void SimScreen::sendSystemCommand(NativeHandle target, unsigned command) {
    // Recorded before the checks below, so commands that have no effect, such as one sent to a
    // child or a hidden window, are listed too.
    commands_.push_back({target, command});
    WindowNode* n = node(target);
    if (!n || n->kind != WindowKind::TopLevel || !showing(*n)) return;
    const unsigned kind = command & kSysCommandMask;
    if (kind == kScMove) {
        // The system's move loop owns the mouse from here; without a held button it would wait
        // for keys, which the model leaves out.
        if (!buttonsDown_[int(MouseButton::Left)]) return;
        setCapture(0);
        heldButton_ = 0;
        moving_ = target;
        // Where the pointer holds the window, measured from its outer corner: cursor (150, 60) on
        // a window at (100, 50) gives (50, 10).
        grab_ = {cursor_.x - n->bounds.left, cursor_.y - n->bounds.top};
    } else if (kind == kScClose) {
        closeWindow(target);
    }
}

void SimScreen::bringToForeground(Window& window) { raiseTopLevelOf(window.handle()); }

// Raises the top-level window that h belongs to, even when it is already in the foreground; the
// focus moves only if the foreground changes. A handle with no window does nothing.
void SimScreen::raiseTopLevelOf(NativeHandle h) {
    NativeHandle top = topLevelOf(h);
    if (WindowNode* n = node(top)) {
        raise(*n);
        if (foreground_ == top) return;
        // The focus leaves with the old foreground window and comes back with the new one.
        if (WindowNode* old = node(foreground_); old && topLevelOf(focus_) == foreground_ && focus_ != foreground_)
            old->lastFocus = focus_;
        foreground_ = top;
        // The remembered child gets the focus only if it still exists inside this window. For a
        // destroyed one topLevelOf returns 0, and the top-level window takes the focus itself.
        setFocus(n->lastFocus && topLevelOf(n->lastFocus) == top ? n->lastFocus : top);
    }
}

void SimScreen::setFocus(NativeHandle h) {
    if (focus_ == h) return;
    const NativeHandle old = std::exchange(focus_, h);
    // Of the two windows concerned, only buttons are marked for painting again. Handle 0 finds no
    // node and is skipped.
    for (NativeHandle changed : {old, h})
        if (WindowNode* n = node(changed); n && n->kind == WindowKind::Button) invalidate(*n);
}

void SimScreen::setCapture(NativeHandle h) {
    const NativeHandle old = capture_;
    // The new holder is stored before the old one is told, so a captureLost callback that asks who
    // has the capture sees the new state and can take it back.
    capture_ = h;
    if (old == h) return;
    if (WindowNode* n = node(old)) {
        auto lost = n->events.captureLost;
        if (lost) lost();
    }
}

namespace {

// Changes only A to Z. Other bytes, including those above 127, pass through whatever the locale.
std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

}  // namespace

// The symbol faces the Wine prefix lacks start missing; every other face is there, with a
// glyph for every character (the text model draws them all alike).
void SimScreen::setFontInstalled(const std::string& face, bool installed) {
    const std::string key = lowerAscii(face);
    // Removing the name first keeps it in the list at most once, however often a face is marked as
    // missing.
    std::erase(missingFaces_, key);
    if (!installed) missingFaces_.push_back(key);
}

// Answers for the face as a whole: the text is not looked at.
bool SimScreen::hasGlyphs(const FontParams& font, std::string_view) const {
    return std::find(missingFaces_.begin(), missingFaces_.end(), lowerAscii(font.face)) == missingFaces_.end();
}

WindowNode* SimScreen::node(NativeHandle h) {
    auto it = nodes_.find(h);
    return it == nodes_.end() ? nullptr : it->second.get();
}

const WindowNode* SimScreen::node(NativeHandle h) const {
    auto it = nodes_.find(h);
    return it == nodes_.end() ? nullptr : it->second.get();
}

void SimScreen::destroy(NativeHandle h) {
    WindowNode* n = node(h);
    if (!n) return;
    // Works on a copy because each destroyed child erases itself from n->children, which would
    // upset a loop over that list. Children therefore come before their parent in destroyed_.
    auto children = n->children;
    for (NativeHandle c : children) destroy(c);
    auto& siblings = n->parent == 0 ? topLevels_ : node(n->parent)->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), h), siblings.end());
    // Clears the handles directly instead of through setCapture or setFocus, so no captureLost
    // callback runs for a window that is going away.
    for (NativeHandle* held : {&capture_, &moving_, &hover_, &heldButton_, &closeBoxDown_, &foreground_, &focus_})
        if (*held == h) *held = 0;
    nodes_.erase(h);
    destroyed_.push_back(h);
}

Rect SimScreen::clientInOuter(const WindowNode& n) const {
    const int w = n.bounds.width, h = n.bounds.height;
    switch (n.kind) {
        case WindowKind::TopLevel:
            return {kFrameWidth, kFrameWidth + kCaptionHeight, std::max(0, w - 2 * kFrameWidth),
                    std::max(0, h - 2 * kFrameWidth - kCaptionHeight)};
        case WindowKind::ListBox: {
            int e = n.list.sunkenEdge ? kListEdge : 0;
            // A shown scroll bar takes its width from the client area: a list box 100 wide with
            // sunken edges has 100 - 4 - 16 = 80 pixels left for its lines.
            int bar = scrollBarShown(n) ? kScrollBarWidth : 0;
            return {e, e, std::max(0, w - 2 * e - bar), std::max(0, h - 2 * e)};
        }
        default:
            return {0, 0, std::max(0, w), std::max(0, h)};
    }
}

// A child's bounds are relative to its parent's client area, so this and screenClient call each
// other up to the top-level window. A child at (10, 20) in a client area that starts at (103, 72)
// lies at (113, 92).
Rect SimScreen::screenOuter(const WindowNode& n) const {
    if (n.parent == 0) return n.bounds;
    const WindowNode* p = node(n.parent);
    if (!p) return n.bounds;
    Rect pc = screenClient(*p);
    return {pc.left + n.bounds.left, pc.top + n.bounds.top, n.bounds.width, n.bounds.height};
}

Rect SimScreen::screenClient(const WindowNode& n) const {
    Rect o = screenOuter(n), c = clientInOuter(n);
    return {o.left + c.left, o.top + c.top, c.width, c.height};
}

bool SimScreen::showing(const WindowNode& n) const {
    for (const WindowNode* p = &n; p; p = p->parent ? node(p->parent) : nullptr)
        if (!p->visible) return false;
    return true;
}

NativeHandle SimScreen::topLevelOf(NativeHandle h) const {
    const WindowNode* n = node(h);
    while (n && n->parent) n = node(n->parent);
    return n ? n->handle : 0;
}

void SimScreen::setBounds(WindowNode& n, Rect bounds) {
    if (n.kind == WindowKind::ListBox && n.list.integralHeight) {
        int e = n.list.sunkenEdge ? kListEdge : 0;
        int ih = itemHeight(n);
        int inner = std::max(0, bounds.height - 2 * e);
        // Cuts the height down to whole lines plus the edges. With edges of 2 and lines of 16, a
        // height of 103 leaves 99 inside, room for 6 lines, and becomes 96 + 4 = 100.
        bounds.height = 2 * e + inner / ih * ih;
    }
    const bool resized = bounds.width != n.bounds.width || bounds.height != n.bounds.height;
    n.bounds = bounds;
    // A move alone leaves the client picture valid, so only a change of size asks for a paint.
    if (resized) invalidate(n);
}

// Acts only on a change: showing a window that is already visible neither repaints nor activates
// it.
void SimScreen::setVisible(WindowNode& n, bool visible) {
    if (visible && !n.visible) {
        n.visible = true;
        // Everything that comes into view is painted afresh.
        std::vector<WindowNode*> todo{&n};
        while (!todo.empty()) {
            WindowNode* w = todo.back();
            todo.pop_back();
            invalidate(*w);
            for (NativeHandle c : w->children)
                if (WindowNode* cn = node(c)) todo.push_back(cn);
        }
        // Showing a top-level window activates it.
        if (n.parent == 0) raiseTopLevelOf(n.handle);
    } else if (!visible && n.visible) {
        n.visible = false;
        if (n.parent == 0 && foreground_ == n.handle) foreground_ = 0;
    }
}

void SimScreen::raise(WindowNode& n) {
    auto& siblings = n.parent == 0 ? topLevels_ : node(n.parent)->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), n.handle), siblings.end());
    siblings.insert(siblings.begin(), n.handle);
    if (n.parent == 0) keepTopmostOnTop();
}

// Topmost windows go ahead of the others and each group keeps its order. If A is topmost and C was
// just put in front, C, A, B becomes A, C, B.
void SimScreen::keepTopmostOnTop() {
    std::stable_partition(topLevels_.begin(), topLevels_.end(), [this](NativeHandle h) {
        const WindowNode* t = node(h);
        return t && t->style && t->style->topmost;
    });
}

// The area is in client coordinates, and none means the whole client area. Requests add up to one
// bounding rectangle until it is painted.
void SimScreen::invalidate(WindowNode& n, std::optional<Rect> area) {
    Rect c = clientInOuter(n);
    Rect whole{0, 0, c.width, c.height};
    Rect add = area ? *area : whole;
    n.invalid = n.invalid ? unite(*n.invalid, add) : add;
}

void SimScreen::confine(const WindowNode& n) {
    // Stores the rectangle as it is now, in screen coordinates; setBounds does not update it when
    // the window moves.
    confinement_ = screenOuter(n);
    cursor_ = clamp(cursor_);
}

int SimScreen::itemHeight(const WindowNode& n) const { return lineHeight(n.font); }

// Counts whole lines from the height alone. Using clientInOuter here would never end, since that
// asks scrollBarShown, which calls this.
int SimScreen::visibleLines(const WindowNode& n) const {
    int e = n.list.sunkenEdge ? kListEdge : 0;
    return std::max(0, n.bounds.height - 2 * e) / itemHeight(n);
}

bool SimScreen::scrollBarShown(const WindowNode& n) const {
    return n.list.verticalScroll && int(n.lines.size()) > visibleLines(n);
}

void SimScreen::selectLine(WindowNode& n, int index) {
    const int count = int(n.lines.size());
    if (index == -1) {
        n.selected = -1;
    } else if (index < 0 || index >= count) {
        return;   // refused, as LB_SETCURSEL refuses it
    } else {
        n.selected = index;
        const int shown = std::max(1, visibleLines(n));
        if (index < n.topIndex) n.topIndex = index;
        if (index >= n.topIndex + shown) n.topIndex = index - shown + 1;
    }
    invalidate(n);
}

NativeHandle SimScreen::windowAt(Point p) const {
    for (NativeHandle t : topLevels_) {
        const WindowNode* n = node(t);
        if (!n || !n->visible || !n->bounds.contains(p)) continue;
        // Walk down to the deepest showing, enabled child under the point.
        for (;;) {
            // On the frame, caption or scroll bar the window itself is hit. This also keeps a
            // child that sticks out of its parent's client area from being found there.
            if (!screenClient(*n).contains(p)) return n->handle;
            const WindowNode* hit = nullptr;
            for (NativeHandle c : n->children) {
                const WindowNode* cn = node(c);
                // A disabled child is passed over, so the point falls to a sibling below it or to
                // the parent.
                if (cn && cn->visible && cn->enabled && screenOuter(*cn).contains(p)) {
                    hit = cn;
                    break;
                }
            }
            if (!hit) return n->handle;
            n = hit;
        }
    }
    return 0;
}

WindowInfo SimScreen::info(NativeHandle h) const {
    const WindowNode* n = node(h);
    if (!n) throw std::out_of_range("no window with handle " + std::to_string(h));
    WindowInfo i;
    i.handle = n->handle;
    i.parent = n->parent;
    i.kind = n->kind;
    i.bounds = n->bounds;
    i.screenOuter = screenOuter(*n);
    i.screenClient = screenClient(*n);
    i.caption = n->caption;
    i.visible = n->visible;
    i.showing = showing(*n);
    i.enabled = n->enabled;
    i.background = n->background;
    i.font = n->font;
    i.doubleClicks = n->doubleClicks;
    i.transparent = n->transparent;
    i.style = n->style;
    i.iconName = n->iconName;
    i.holdsMediaHotKeys = n->holdsMediaHotKeys;
    i.children = n->children;
    i.hasCapture = capture_ == h;
    // The screen stores only the confining rectangle, not whose it is, so the answer comes from
    // comparing it with this window's outer rectangle.
    i.confinesPointer = confinement_ && *confinement_ == i.screenOuter;
    i.dropTarget = n->dropTarget;
    i.paintCount = n->paintCount;
    return i;
}

ListBoxInfo SimScreen::listBoxInfo(NativeHandle h) const {
    const WindowNode* n = node(h);
    if (!n || n->kind != WindowKind::ListBox)
        throw std::out_of_range("no list box with handle " + std::to_string(h));
    return {n->lines, n->selected, n->topIndex, visibleLines(*n), scrollBarShown(*n),
            n->list.lines ? n->list.lines->boldLine() : -1};
}

std::string SimScreen::listBoxHint(NativeHandle h, int line) const {
    // Called first because it throws for a handle that is not a list box; after it, the node is
    // known to exist.
    const ListBoxInfo box = listBoxInfo(h);
    const WindowNode* n = node(h);
    return line >= 0 && line < int(box.lines.size()) && n->list.lines ? n->list.lines->lineHint(line) : std::string();
}

// In outer coordinates, 2 pixels in from the frame at the top and on the right.
Rect SimScreen::closeBox(const WindowNode& t) const {
    return {t.bounds.width - kFrameWidth - 2 - kCaptionButtonWidth, kFrameWidth + 2,
            kCaptionButtonWidth, kCaptionButtonHeight};
}

}  // namespace kestrune::platform::sim
