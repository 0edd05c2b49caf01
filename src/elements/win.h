// THIWin: the common window element that every visual element kind builds on.
//
// Settings are plain fields the container sets before it calls init(). init() creates the
// platform window (as a child of the parent element's window, or a top-level window for a
// kind that overrides createWindow) with those settings; nothing is created before it, and
// init() on an element whose window exists does nothing.
//
// Docking: a parent lays out its docked children inside its client area less its margin()
// (0 for a plain window; the frame width for a panel): top and bottom children first, then
// left and right, then the fill children, each group in creation order; only visible children
// take part. Children that are not docked keep their own left and top, measured from the
// client area's corner, margin or not. The layout is redone whenever a docked child creates
// its window, so a child that arrives later (a panel built at start) squeezes the fill child
// that was there before it. The docked rectangle replaces the child's own left, top, width
// and height fields. Removing a child does not lay the others out again: children go away
// only when the whole window goes.
//
// Keys: a key pressed while an element's window has the focus goes to its keyDown, which by
// default hands it to the parent element, so a key that no kind on the way takes reaches the
// top-level form; true means taken (the window's own handling of the key is skipped). The
// elements a user can give the focus to say so through focusable().
//
// Accessible name: a window that shows no text of its own can still be named for assistive
// technology. An accessibleName (UTF-8, as the sources spell it) becomes the window's text, in
// Windows-1251 as every text of the system's own, when init() creates it; nothing draws that
// text, and the system's accessibility interface reads it as the control's name.
//
// Colours are 32-bit values: an RGB word (red in the lowest byte), or a system colour, a
// negative value with the system colour's index in its low byte.
#ifndef KESTRUNE_ELEMENTS_WIN_H
#define KESTRUNE_ELEMENTS_WIN_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "elements/links.h"
#include "platform/platform.h"

namespace kestrune::elements {

// Docking modes, numbered as the designer stores them.
enum class Align { None = 0, Left = 1, Top = 2, Right = 3, Bottom = 4, Client = 5 };

// System colour indices as a colour value carries them in its low byte.
enum SystemColourIndex : std::int32_t {
    kColorWindow = 5,
    kColorWindowText = 8,
    kColorHighlight = 13,
    kColorHighlightText = 14,
    kColorButtonFace = 15,
    kColorButtonShadow = 16,
    kColorButtonHighlight = 20,
};

// The colour value that names system colour `index`.
constexpr std::int32_t systemColourValue(std::int32_t index) {
    return std::int32_t(0xFF000000u | std::uint32_t(index & 0xFF));
}

// The RGB word a colour value stands for; a system colour is asked of the window system (an
// index the skin does not use is shown as the button face).
platform::Rgb resolveColour(std::int32_t colour, const platform::WindowSystem& windows);

// A font record as the elements store it: the face, size and style of the text, and its colour.
struct TFontRec {
    std::string name = "MS Sans Serif";
    int size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::int32_t colour = 0;
    int charset = 1;

    platform::FontParams params() const;
};

class THIWin : public Element {
public:
    const char* kind() const override { return "THIWin"; }
    // `parent` is the element whose window this one's window is a child of (nullptr for a
    // top-level window); the parent must outlive this element or be freed after it.
    THIWin(platform::Platform& platform, THIWin* parent);
    ~THIWin() override;

    THIWin(const THIWin&) = delete;
    THIWin& operator=(const THIWin&) = delete;

    // Settings.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Align align = Align::None;
    std::int32_t color = systemColourValue(kColorButtonFace);
    TFontRec font;
    bool visible = true;
    bool enabled = true;
    const char* accessibleName = nullptr;   // see Accessible name at the top

    // Outputs: the button pressed or released, 0 left, 1 right, 2 middle.
    EventLink onMouseDown;
    EventLink onMouseUp;

    // Getters: the x of the last mouse event in client pixels (0 before any); the window
    // handle as an integer (0 before init).
    void getMouseX(TData& out, std::uint16_t index);
    void getHandle(TData& out, std::uint16_t index);

    // Creates the platform window with the settings above; see the contract at the top.
    void init();

    // See Keys at the top. `origin` is the element whose window has the focus.
    virtual bool keyDown(const platform::KeyPress& key, THIWin& origin);
    virtual bool focusable() const { return false; }
    void focus();
    // This element and its descendants that are focusable and shown, in creation order.
    void collectFocusable(std::vector<THIWin*>& out);

    platform::Window* window() const { return window_.get(); }
    THIWin* parentElement() const { return parent_; }
    platform::Platform& platform() const { return platform_; }

    // The rectangle, inside the client area, in which docked children are laid out.
    platform::Rect dockArea() const;
    // Lays out the docked children again (see the contract at the top).
    void realign();

    int lastMouseX() const { return lastMouseX_; }
    platform::Rgb backgroundRgb() const;

protected:
    // The platform window for the current settings; the default is a plain child window.
    virtual std::unique_ptr<platform::Window> createWindow(platform::Window* parentWindow);
    // The callbacks given to the window; kinds extend the base set.
    virtual platform::WindowEvents makeEvents();
    // Pixels between the client edge and the docking area.
    virtual int margin() const { return 0; }
    // Runs at the end of init(), once the window exists.
    virtual void windowCreated() {}

    virtual void paint(platform::Canvas& canvas);
    virtual void mouseDown(platform::MouseButton button, platform::Point at);
    virtual void mouseUp(platform::MouseButton button, platform::Point at);
    virtual void mouseMove(platform::Point at);

    // Outer rectangle from the settings, in parent client coordinates (screen for top-level).
    platform::Rect settingsBounds() const { return {left, top, width, height}; }
    // A plain child window's parameters from the settings.
    platform::ChildParams childParams() const;

private:
    platform::Platform& platform_;
    THIWin* parent_;
    std::vector<THIWin*> children_;
    std::unique_ptr<platform::Window> window_;
    int lastMouseX_ = 0;
};

}  // namespace kestrune::elements

#endif
