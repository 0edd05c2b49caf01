// Windows: top-level and child windows, the list box control and the push button.
//
// Callbacks run on the user-interface thread from inside the message loop; each runs to its end
// before the next message is taken. A window object owns its OS window: destroying the object
// destroys the window (children first). Coordinates of bounds are relative to the parent's
// client area (screen pixels for a top-level window).
#ifndef KESTRUNE_PLATFORM_WINDOW_H
#define KESTRUNE_PLATFORM_WINDOW_H

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/types.h"

namespace kestrune::platform {

struct WindowEvents {
    std::function<void(Canvas&)> paint;
    std::function<void(MouseButton, Point)> mouseDown;
    std::function<void(MouseButton, Point)> mouseUp;
    std::function<void(Point)> mouseMove;
    std::function<void()> mouseLeave;                      // pointer left the window
    std::function<void(MouseButton, Point)> doubleClick;   // only with `doubleClicks` set
    std::function<void()> click;                           // push buttons: a completed click
    // The window held the mouse capture and no longer does: it released it, another window
    // took it, or the system ended it. Runs once per loss, also for the window's own release.
    std::function<void()> captureLost;
    // A key pressed (or repeated while held) while this window has the keyboard focus; true
    // keeps it from the window's own handling (a list box's arrows, a push button's Space).
    // A key the callback leaves is handled as the system does: a media key becomes the top-level
    // window's mediaKey.
    std::function<bool(const KeyPress&)> keyDown;
    // A character typed while this window has the focus, as the system translates a key the
    // keyDown callback left (never the character of a taken key); true keeps it from the
    // window's own handling. A list box has none: it does not search its lines by letter.
    std::function<bool(char32_t)> character;
    // Top-level: a media key pressed while one of its windows has the focus (the system's
    // application command) or, with `mediaHotKeys`, while any window has it.
    std::function<void(MediaKey)> mediaKey;
    std::function<bool()> closeQuery;                      // top-level: false refuses the close
    std::function<void()> closed;                          // top-level: the close was accepted
};

class Window {
public:
    virtual ~Window() = default;

    virtual NativeHandle handle() const = 0;
    virtual void setEvents(WindowEvents events) = 0;

    virtual void setBounds(Rect bounds) = 0;
    virtual Rect bounds() const = 0;         // outer rectangle, in parent client coordinates
    virtual Size clientSize() const = 0;
    virtual Point clientToScreen(Point p) const = 0;

    virtual void setVisible(bool visible) = 0;
    virtual bool visible() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // Top of the z-order among its siblings and shown, without moving, sizing or activating it.
    virtual void raiseToTop() = 0;
    virtual void repaint() = 0;              // invalidate the whole client area
    virtual void repaint(Rect area) = 0;

    virtual void setCaption(std::string_view text1251) = 0;
    virtual std::string caption() const = 0;  // Windows-1251 bytes
    virtual void setBackground(Rgb colour) = 0;
    virtual void setFont(const FontParams& font) = 0;

    virtual void captureMouse() = 0;
    virtual void releaseMouse() = 0;
    // Confines the pointer to this window's screen rectangle until unconfinePointer().
    virtual void confinePointer() = 0;
    virtual void unconfinePointer() = 0;

    // The keyboard focus. A top-level window gives it back, when activated again, to the
    // child of its own that had it when it was deactivated.
    virtual void setFocus() = 0;
    virtual bool hasFocus() const = 0;

    // A top-level window made with mediaHotKeys: true takes each media key no other program
    // holds as the system's hot key, false gives them back. Others have none to hold.
    virtual void holdMediaHotKeys(bool hold) { (void)hold; }
};

struct TopLevelParams {
    Rect outer;                    // screen position and outer size, frame and caption included
    std::string caption1251;
    std::string iconResource;      // icon group name; empty or missing gives no icon
    Rgb background = 0;
    FontParams font;
    bool systemMenu = true;
    bool minimizeBox = false;
    bool maximizeBox = false;
    bool resizable = false;
    bool taskbarEntry = true;
    bool topmost = false;
    bool toolWindow = false;
    // The window may take the media keys as the system's hot keys (holdMediaHotKeys): while it
    // holds them they reach its mediaKey whichever window has the focus. Made without them.
    bool mediaHotKeys = false;
};

struct ChildParams {
    Rect bounds;
    Rgb background = 0;
    bool doubleClicks = false;     // the window class has the double-click style
    bool visible = true;
    // Instead of its background, the window shows what its parent paints beneath it (the
    // parent's own painting, not its other children); its paint callback draws over that.
    bool transparent = false;
};

class ListBox : public Window {
public:
    virtual void addLine(std::string_view ansiText) = 0;   // appends; never changes the selection
    virtual void clear() = 0;
    // -1 removes the selection; any other index out of range is refused and changes nothing.
    virtual void selectLine(int index) = 0;
    // Removes line `index` (an index out of range changes nothing). What is selected afterwards
    // is the system's affair: a caller that cares selects a line itself.
    virtual void removeLine(int index) = 0;
    // Inserts a line before line `index` (at the count: after the last; out of range, nothing);
    // the selected line stays the selected one.
    virtual void insertLine(int index, std::string_view ansiText) = 0;
    // Line `index`'s rectangle in client coordinates, also when it is scrolled out of view.
    virtual Rect lineArea(int index) const = 0;
    // While `fromLine` is not -1, the selected line shows, at its edge away from `fromLine`,
    // where a line taken from there would land (nothing while it is `fromLine` itself).
    virtual void markDrop(int fromLine) = 0;
    // Scrolls line `index` into view when it is not; the selection stays as it is.
    virtual void showLine(int index) = 0;
    virtual int selectedIndex() const = 0;                  // -1 when none
    virtual std::string lineText(int index) const = 0;      // empty when out of range
    virtual int count() const = 0;
};

// What a list's lines show besides their text, asked as they are drawn and when the pointer
// has rested on one.
class ListBoxLines {
public:
    // The line drawn in bold (in the list's own face, size and colours); -1 for none.
    virtual int boldLine() = 0;
    // The tooltip's text for a line; empty shows none.
    virtual std::string lineHint(int line) = 0;

protected:
    ~ListBoxLines() = default;
};

struct ListBoxParams {
    Rect bounds;
    Rgb background = 0;
    Rgb textColour = 0;
    FontParams font;
    bool sunkenEdge = true;        // client edge, no single-line border
    bool verticalScroll = true;    // shown only when the lines do not fit
    bool integralHeight = false;
    // Without them no line is bold and none has a tooltip. The lines keep their strings either way.
    ListBoxLines* lines = nullptr;
};

// A focused push button shows the system's dotted focus rectangle over its paint, 2 pixels
// in from its edge, once the keyboard has been used in its top-level window; until then, as
// for a user of the mouse alone, it shows only what its paint callback draws.
class Button : public Window {
public:
    virtual bool pressed() const = 0;   // held down, as a push button shows it
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    virtual std::unique_ptr<Window> createTopLevel(const TopLevelParams& params) = 0;
    virtual std::unique_ptr<Window> createChild(Window& parent, const ChildParams& params) = 0;
    virtual std::unique_ptr<ListBox> createListBox(Window& parent, const ListBoxParams& params) = 0;
    // An owner-drawn, focusable push button; its paint callback draws all of it.
    virtual std::unique_ptr<Button> createButton(Window& parent, const ChildParams& params) = 0;

    virtual Rgb systemColour(SystemColour which) const = 0;
    // The size of one line of text in `font`, as a window's paint would draw it, measured
    // outside any paint; the empty text measures 0 by 0.
    virtual Size textExtent(std::string_view text1251, const FontParams& font) const = 0;
    virtual Point cursorPos() const = 0;                    // screen pixels
    // Whether `font` is installed under its own face and has a glyph for every character of
    // `text1251`. A missing face falls back silently to another, whose glyphs do not count.
    virtual bool hasGlyphs(const FontParams& font, std::string_view text1251) const = 0;
    virtual void releaseCapture() = 0;
    // WM_SYSCOMMAND with `command` sent to the window `target` (a handle read from the network).
    virtual void sendSystemCommand(NativeHandle target, unsigned command) = 0;
    virtual void bringToForeground(Window& window) = 0;
};

}  // namespace kestrune::platform

#endif
