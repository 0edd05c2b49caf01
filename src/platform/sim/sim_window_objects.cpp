/*
 * Implements the window, list box and button interfaces as thin objects that hold a screen
 * reference and a handle. Each call looks the node up by that handle, then reads or changes it or
 * passes it to SimScreen, which owns the nodes and the rules for geometry, z-order and capture. If
 * the node is gone, queries return a neutral value and changes do nothing. The list box methods
 * edit the node's lines directly, so they must also keep its selection and scroll position in step
 * and mark it for painting. The screen must outlive the objects, whose destructors call it.
 */
#include "platform/sim/sim_window_objects.h"

#include <algorithm>

#include "platform/sim/sim_screen.h"

namespace kestrune::platform::sim {
namespace {

// Base is the interface to implement, so the list box and button objects inherit one shared set of
// window methods.
template <class Base>
class WindowObject : public Base {
public:
    WindowObject(SimScreen& screen, NativeHandle handle) : screen_(screen), handle_(handle) {}
    // Takes the child windows' nodes along. The object of such a child may be destroyed later, as
    // destroy ignores a handle it can't find.
    ~WindowObject() override { screen_.destroy(handle_); }

    NativeHandle handle() const override { return handle_; }
    // Replaces the whole set: callbacks left empty in the new one are no longer called.
    void setEvents(WindowEvents events) override {
        if (auto* n = node()) n->events = std::move(events);
    }
    void setBounds(Rect bounds) override {
        // A list box may end up lower than asked, because the screen can round its height to whole
        // lines; bounds() returns the result.
        if (auto* n = node()) screen_.setBounds(*n, bounds);
    }
    Rect bounds() const override {
        auto* n = node();
        return n ? n->bounds : Rect{};
    }
    Size clientSize() const override {
        auto* n = node();
        if (!n) return {};
        Rect c = screen_.clientInOuter(*n);
        return {c.width, c.height};
    }
    Point clientToScreen(Point p) const override {
        auto* n = node();
        if (!n) return p;
        Rect c = screen_.screenClient(*n);
        return {c.left + p.x, c.top + p.y};
    }
    void setVisible(bool visible) override {
        if (auto* n = node()) screen_.setVisible(*n, visible);
    }
    bool visible() const override {
        auto* n = node();
        return n && n->visible;
    }
    void setEnabled(bool enabled) override {
        if (auto* n = node()) n->enabled = enabled;
    }
    void raiseToTop() override {
        // The raise changes only the z-order. Making the window the foreground one is left to
        // setVisible, which does it only for a hidden top-level window.
        if (auto* n = node()) {
            screen_.raise(*n);
            screen_.setVisible(*n, true);
        }
    }
    void repaint() override {
        if (auto* n = node()) screen_.invalidate(*n);
    }
    void repaint(Rect area) override {
        if (auto* n = node()) screen_.invalidate(*n, area);
    }
    void setCaption(std::string_view text1251) override {
        if (auto* n = node()) n->caption = std::string(text1251);
    }
    std::string caption() const override {
        auto* n = node();
        return n ? n->caption : std::string();
    }
    void setBackground(Rgb colour) override {
        if (auto* n = node()) {
            n->background = colour;
            screen_.invalidate(*n);
        }
    }
    void setFont(const FontParams& font) override {
        if (auto* n = node()) {
            n->font = font;
            // A list box takes its line height from the font, so its picture is out of date at
            // once.
            if (n->kind == WindowKind::ListBox) screen_.invalidate(*n);
        }
    }
    void captureMouse() override {
        if (node()) screen_.setCapture(handle_);
    }
    void releaseMouse() override {
        // Only the holder may let go, so a late call can't take the capture from another window.
        if (screen_.capture() == handle_) screen_.releaseCapture();
    }
    void confinePointer() override {
        if (auto* n = node()) screen_.confine(*n);
    }
    void unconfinePointer() override { screen_.unconfine(); }
    void setFocus() override {
        if (node()) screen_.setFocus(handle_);
    }
    bool hasFocus() const override { return screen_.focus() == handle_; }
    void holdMediaHotKeys(bool hold) override {
        // Only a top-level window created with mediaHotKeys can hold them; a child has no style,
        // so for it the flag stays false.
        if (auto* n = node()) n->holdsMediaHotKeys = hold && n->style && n->style->mediaHotKeys;
    }

protected:
    // Looked up afresh on each call and not stored, because the node may be destroyed between
    // calls.
    WindowNode* node() { return screen_.node(handle_); }
    const WindowNode* node() const { return screen_.node(handle_); }
    SimScreen& screen_;
    NativeHandle handle_;
};

class ListBoxObject : public WindowObject<ListBox> {
public:
    using WindowObject::WindowObject;

    void addLine(std::string_view ansiText) override {
        if (auto* n = node()) {
            // The new line is neither selected nor scrolled into view.
            n->lines.emplace_back(ansiText);
            screen_.invalidate(*n);
        }
    }
    void clear() override {
        if (auto* n = node()) {
            n->lines.clear();
            n->selected = -1;
            n->topIndex = 0;
            screen_.invalidate(*n);
        }
    }
    void selectLine(int index) override {
        if (auto* n = node()) screen_.selectLine(*n, index);
    }
    void removeLine(int index) override {
        auto* n = node();
        if (!n || index < 0 || index >= int(n->lines.size())) return;
        n->lines.erase(n->lines.begin() + index);
        if (n->selected == index) n->selected = -1;
        else if (n->selected > index) --n->selected;
        // Keeps the box from showing blank space below the last line when it could scroll back.
        // With 9 lines left and 4 shown, the last useful top is 5, so a topIndex of 6 becomes 5.
        const int lastTop = std::max(0, int(n->lines.size()) - std::max(1, screen_.visibleLines(*n)));
        n->topIndex = std::min(n->topIndex, lastTop);
        screen_.invalidate(*n);
    }
    void insertLine(int index, std::string_view ansiText) override {
        auto* n = node();
        // An index equal to the count is allowed and appends.
        if (!n || index < 0 || index > int(n->lines.size())) return;
        n->lines.emplace(n->lines.begin() + index, ansiText);
        if (n->selected >= index) ++n->selected;
        screen_.invalidate(*n);
    }
    Rect lineArea(int index) const override {
        auto* n = node();
        if (!n) return {};
        const int h = screen_.itemHeight(*n);
        return {0, (index - n->topIndex) * h, screen_.clientInOuter(*n).width, h};
    }
    void markDrop(int fromLine) override {
        if (auto* n = node()) {
            n->dropFrom = fromLine;
            screen_.invalidate(*n);
        }
    }
    void showLine(int index) override {
        auto* n = node();
        if (!n || index < 0 || index >= int(n->lines.size())) return;
        // Scrolls by the same rule as selectLine, just far enough, but leaves the selection alone.
        const int shown = std::max(1, screen_.visibleLines(*n));
        if (index < n->topIndex) n->topIndex = index;
        if (index >= n->topIndex + shown) n->topIndex = index - shown + 1;
        screen_.invalidate(*n);
    }
    int selectedIndex() const override {
        auto* n = node();
        return n ? n->selected : -1;
    }
    std::string lineText(int index) const override {
        auto* n = node();
        if (!n || index < 0 || index >= int(n->lines.size())) return {};
        return n->lines[std::size_t(index)];
    }
    int count() const override {
        auto* n = node();
        return n ? int(n->lines.size()) : 0;
    }
};

class ButtonObject : public WindowObject<Button> {
public:
    using WindowObject::WindowObject;
    bool pressed() const override {
        auto* n = node();
        return n && n->pressed;
    }
};

}  // namespace

// The returned object controls the window's life: dropping it destroys the node.
std::unique_ptr<Window> makeWindowObject(SimScreen& screen, NativeHandle handle) {
    return std::make_unique<WindowObject<Window>>(screen, handle);
}
std::unique_ptr<ListBox> makeListBoxObject(SimScreen& screen, NativeHandle handle) {
    return std::make_unique<ListBoxObject>(screen, handle);
}
std::unique_ptr<Button> makeButtonObject(SimScreen& screen, NativeHandle handle) {
    return std::make_unique<ButtonObject>(screen, handle);
}

}  // namespace kestrune::platform::sim
