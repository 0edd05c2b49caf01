// Painting of invalid windows and composition of the pictures the tests read.
#include <algorithm>

#include "platform/sim/sim_canvas.h"
#include "platform/sim/sim_screen.h"

namespace kestrune::platform::sim {
namespace {

constexpr Rgb kDesktop = rgb(0, 128, 128);
constexpr Rgb kActiveCaption = rgb(0, 0, 128);
constexpr Rgb kInactiveCaption = rgb(128, 128, 128);
constexpr Rgb kDarkShadow = rgb(64, 64, 64);
constexpr Rgb kCaptionText = rgb(255, 255, 255);
constexpr Rgb kIconFace = rgb(160, 160, 160);

// Rectangles that do not meet give a size of 0, never a negative one: spans 0 to 10 and 20 to 30
// give left 20, width 0, and loops over the result do nothing.
Rect intersect(Rect a, Rect b) {
    int l = std::max(a.left, b.left), t = std::max(a.top, b.top);
    int r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    return {l, t, std::max(0, r - l), std::max(0, btm - t)};
}

Rect offset(Rect r, Point by) { return {r.left + by.x, r.top + by.y, r.width, r.height}; }

void captionButton(Canvas& c, Rect box, Rgb face, Rgb light, Rgb dark) {
    c.fillRect(box, face);
    c.bevel(box, light, dark, 1);
}

}  // namespace

// Brings the pictures of a visible window and its visible descendants up to date, parent first,
// because a transparent child copies its parent's picture. A hidden window is skipped with all its
// children and keeps its invalid area until it is painted after being shown.
void SimScreen::paintPending(WindowNode& n) {
    if (!n.visible) return;
    Rect c = clientInOuter(n);
    Rect whole{0, 0, c.width, c.height};
    // A new client size throws the old picture away, so the whole of it has to be painted,
    // whatever was marked invalid before.
    if (n.picture.width != c.width || n.picture.height != c.height) {
        n.picture = Bitmap(c.width, c.height, pixelOf(n.background));
        n.invalid = whole;
    }
    if (n.invalid) {
        Rect area = intersect(*n.invalid, whole);
        // Cleared before painting, so an area the paint callback marks invalid stays marked for
        // the next pass.
        n.invalid.reset();
        BitmapCanvas canvas(n.picture, area);
        ++n.paintCount;
        if (n.kind == WindowKind::ListBox) {
            paintListBox(n, canvas);
        } else {
            if (n.transparent) {
                paintParentBeneath(n, canvas);
            } else {
                canvas.fillRect(whole, n.background);
            }
            // Copied, so the function being run survives a change of the window's events from
            // inside it.
            auto paint = n.events.paint;
            if (paint) paint(canvas);
            if (n.kind == WindowKind::Button) drawFocusCue(n, area);
        }
    }
    // A copy of handles, each looked up again, since a paint callback may add or remove windows
    // while the loop runs.
    auto children = n.children;
    for (NativeHandle h : children)
        if (WindowNode* child = node(h)) paintPending(*child);
}

void SimScreen::drawFocusCue(WindowNode& button, Rect area) {
    const WindowNode* top = node(topLevelOf(button.handle));
    if (focus_ != button.handle || !top || !top->keyboardCues) return;
    // Every other pixel of a rectangle 2 pixels in from the edge, inverted, as the system's
    // dotted focus rectangle; only within `area`, the part just painted afresh.
    Bitmap& p = button.picture;
    // For a button 20 pixels wide, the cue covers columns 2 to 17. At 4 pixels or less in either
    // direction there is nothing to draw.
    const Rect cue{2, 2, p.width - 4, p.height - 4};
    for (int y = cue.top; y < cue.bottom(); ++y) {
        for (int x = cue.left; x < cue.right(); ++x) {
            const bool edge = x == cue.left || x == cue.right() - 1 || y == cue.top || y == cue.bottom() - 1;
            // Pixels outside `area` still carry the inversion of an earlier paint, and inverting
            // them again would erase the dots. The picture is written directly here, past the
            // canvas and its clip, so the test has to be made by hand.
            if (!edge || (x + y) % 2 != 0 || !area.contains({x, y})) continue;
            p.pixels[std::size_t(y) * std::size_t(p.width) + std::size_t(x)] ^= 0x00FFFFFFu;
        }
    }
}

void SimScreen::paintParentBeneath(const WindowNode& n, Canvas& canvas) {
    const WindowNode* parent = node(n.parent);
    if (!parent) return;
    const Rect c = clientInOuter(n);
    // Child bounds count from the parent's client corner, so the parent's picture is shifted back
    // by that much plus the child's own frame: a frameless child at left 30 draws it at -30.
    // Siblings beneath the child do not show through.
    canvas.drawBitmap({-(n.bounds.left + c.left), -(n.bounds.top + c.top)}, parent->picture);
}

void SimScreen::paintListBox(WindowNode& n, Canvas& canvas) {
    Size s = canvas.size();
    canvas.fillRect({0, 0, s.width, s.height}, n.background);
    const int ih = itemHeight(n);
    // Without a line source, -1 matches no row and nothing is bold.
    const int bold = n.list.lines ? n.list.lines->boldLine() : -1;
    FontParams boldFont = n.font;
    boldFont.bold = true;
    for (int i = n.topIndex, y = 0; i < int(n.lines.size()) && y < s.height; ++i, y += ih) {
        Rgb colour = n.list.textColour;
        if (i == n.selected) {
            canvas.fillRect({0, y, s.width, ih}, systemColour(SystemColour::Highlight));
            colour = systemColour(SystemColour::HighlightText);
        }
        canvas.text({1, y}, n.lines[std::size_t(i)], i == bold ? boldFont : n.font, colour);
        // The mark shows on which side of the selected row a dragged line would land. With
        // dropFrom 5, a selected row 2 is marked along its top and row 8 along its bottom; row 5
        // itself gets no mark.
        if (i == n.selected && n.dropFrom >= 0 && i != n.dropFrom)
            canvas.fillRect({0, i < n.dropFrom ? y : y + ih - kDropMarkHeight, s.width, kDropMarkHeight}, colour);
    }
}

// Draws what lies outside the client area, with `origin` the window's outer corner in `dst`. Kinds
// other than top-level windows and list boxes get nothing here.
void SimScreen::drawFrame(const WindowNode& n, Bitmap& dst, Point origin, Rect clip) {
    BitmapCanvas c(dst, clip);
    const Rgb face = systemColour(SystemColour::ButtonFace);
    const Rgb light = systemColour(SystemColour::ButtonHighlight);
    const Rgb shadow = systemColour(SystemColour::ButtonShadow);
    const Rect outer{origin.x, origin.y, n.bounds.width, n.bounds.height};
    if (n.kind == WindowKind::TopLevel) {
        // Fills the client area too, which is why composeOuter draws the frame before the client.
        c.fillRect(outer, face);
        c.bevel(outer, light, kDarkShadow, 1);
        Rect bar{origin.x + kFrameWidth, origin.y + kFrameWidth, n.bounds.width - 2 * kFrameWidth,
                 kCaptionHeight - 1};
        c.fillRect(bar, foreground_ == n.handle ? kActiveCaption : kInactiveCaption);
        int textLeft = bar.left + 2;
        if (!n.iconName.empty()) {
            Rect icon{bar.left + 1, bar.top + 1, 16, 16};
            c.fillRect(icon, kIconFace);
            c.bevel(icon, light, kDarkShadow, 1);
            // Past the icon the caption starts at bar.left + 19 instead of bar.left + 2.
            textLeft = icon.right() + 2;
        }
        FontParams captionFont;
        captionFont.bold = true;
        c.text({textLeft, bar.top + (bar.height - lineHeight(captionFont)) / 2}, n.caption, captionFont,
               kCaptionText);
        // Without a system menu no caption button is drawn, even if the style asks for a maximize
        // or minimize box.
        if (n.style && n.style->systemMenu) {
            Rect close = offset(closeBox(n), origin);
            captionButton(c, close, face, light, kDarkShadow);
            c.line({close.left + 4, close.top + 3}, {close.right() - 4, close.bottom() - 3}, 0);
            c.line({close.right() - 5, close.top + 3}, {close.left + 3, close.bottom() - 3}, 0);
            // The next free place, two pixels left of the close button. Maximize takes it and
            // moves it one width on, so minimize stands beside maximize, or in its place when
            // there is none.
            Rect box{close.left - 2 - kCaptionButtonWidth, close.top, kCaptionButtonWidth, kCaptionButtonHeight};
            if (n.style->maximizeBox) {
                captionButton(c, box, face, light, kDarkShadow);
                c.bevel({box.left + 3, box.top + 2, box.width - 6, box.height - 4}, 0, 0, 1);
                box.left -= kCaptionButtonWidth;
            }
            if (n.style->minimizeBox) {
                captionButton(c, box, face, light, kDarkShadow);
                c.fillRect({box.left + 4, box.bottom() - 5, 6, 2}, 0);
            }
        }
    } else if (n.kind == WindowKind::ListBox) {
        // Stays 0 without a sunken edge, letting the scroll bar reach the outer border.
        int e = 0;
        if (n.list.sunkenEdge) {
            c.bevel(outer, shadow, light, 1);
            c.bevel({outer.left + 1, outer.top + 1, outer.width - 2, outer.height - 2}, kDarkShadow, face, 1);
            e = kListEdge;
        }
        if (scrollBarShown(n)) {
            Rect bar{outer.right() - e - kScrollBarWidth, outer.top + e, kScrollBarWidth, outer.height - 2 * e};
            c.fillRect(bar, rgb(224, 224, 224));
            Rect up{bar.left, bar.top, kScrollBarWidth, kScrollBarWidth};
            Rect down{bar.left, bar.bottom() - kScrollBarWidth, kScrollBarWidth, kScrollBarWidth};
            captionButton(c, up, face, light, kDarkShadow);
            captionButton(c, down, face, light, kDarkShadow);
        }
    }
}

void SimScreen::composeClient(WindowNode& n, Bitmap& dst, Point origin, Rect clip) {
    // Cut to the picture and then to `dst`, so the copy below reads and writes within both
    // bitmaps. The same area clips the children, which therefore cannot show outside their
    // parent's client.
    Rect area = intersect(clip, {origin.x, origin.y, n.picture.width, n.picture.height});
    area = intersect(area, {0, 0, dst.width, dst.height});
    for (int y = area.top; y < area.bottom(); ++y)
        for (int x = area.left; x < area.right(); ++x) dst.at(x, y) = n.picture.at(x - origin.x, y - origin.y);
    // Children are listed top first: draw from the bottom up.
    for (auto it = n.children.rbegin(); it != n.children.rend(); ++it) {
        WindowNode* child = node(*it);
        if (!child || !child->visible) continue;
        composeOuter(*child, dst, {origin.x + child->bounds.left, origin.y + child->bounds.top}, area);
    }
}

// Alternates with composeClient down the window tree, each child's outer corner being worked out
// from its parent's client corner.
void SimScreen::composeOuter(WindowNode& n, Bitmap& dst, Point origin, Rect clip) {
    drawFrame(n, dst, origin, clip);
    Rect c = clientInOuter(n);
    Point clientOrigin{origin.x + c.left, origin.y + c.top};
    composeClient(n, dst, clientOrigin, intersect(clip, offset(c, origin)));
}

// The client area with its children but no frame; an unknown handle gives a default Bitmap. A
// hidden window is not painted first, so its picture is copied as it was last left.
Bitmap SimScreen::capture(NativeHandle h) {
    WindowNode* n = node(h);
    if (!n) return {};
    paintPending(*n);
    Rect c = clientInOuter(*n);
    Bitmap out(c.width, c.height);
    composeClient(*n, out, {0, 0}, {0, 0, c.width, c.height});
    return out;
}

Bitmap SimScreen::captureOuter(NativeHandle h) {
    WindowNode* n = node(h);
    if (!n) return {};
    paintPending(*n);
    Bitmap out(n->bounds.width, n->bounds.height);
    composeOuter(*n, out, {0, 0}, {0, 0, n->bounds.width, n->bounds.height});
    return out;
}

Bitmap SimScreen::captureScreen() {
    Bitmap out(kScreenWidth, kScreenHeight, pixelOf(kDesktop));
    // Copied because painting runs callbacks that may change the list. Walked backwards, so the
    // first window in it is drawn last and covers the others.
    auto order = topLevels_;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        WindowNode* n = node(*it);
        if (!n || !n->visible) continue;
        paintPending(*n);
        composeOuter(*n, out, {n->bounds.left, n->bounds.top}, {0, 0, kScreenWidth, kScreenHeight});
    }
    return out;
}

}  // namespace kestrune::platform::sim
