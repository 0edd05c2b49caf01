// The virtual screen: the window tree, its geometry, input routing and painting.
//
// Windows are nodes owned by the screen and named by their handle; the Window objects handed
// out hold only the handle, so a call on a window whose node is gone (its parent was destroyed
// first) does nothing. Callbacks are copied before they run, so a callback may replace the
// events of its own window or destroy it.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_SCREEN_H
#define KESTRUNE_PLATFORM_SIM_SIM_SCREEN_H

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/sim_platform.h"
#include "platform/window.h"

namespace kestrune::platform::sim {

class SimResources;

// Non-client parts of the model.
inline constexpr int kListEdge = 2;          // sunken client edge of a list box
inline constexpr int kScrollBarWidth = 16;
inline constexpr int kDropMarkHeight = 2;    // markDrop's line across the selected line
inline constexpr int kCaptionButtonWidth = 16;
inline constexpr int kCaptionButtonHeight = 14;

struct WindowNode {
    NativeHandle handle = 0;
    NativeHandle parent = 0;
    WindowKind kind = WindowKind::Child;
    Rect bounds;
    bool visible = false;
    bool enabled = true;
    std::string caption;
    Rgb background = 0;
    FontParams font;
    bool doubleClicks = false;
    bool transparent = false;
    std::optional<TopLevelParams> style;
    std::string iconName;
    std::vector<NativeHandle> children;   // top first
    WindowEvents events;
    bool dropTarget = false;

    Bitmap picture;                       // client area
    std::optional<Rect> invalid;          // client pixels waiting for a paint
    int paintCount = 0;

    ListBoxParams list;
    std::vector<std::string> lines;
    int selected = -1;
    int topIndex = 0;
    int dropFrom = -1;                    // markDrop's line, -1 for none

    bool pressed = false;                 // push button held down under the pointer

    NativeHandle lastFocus = 0;           // top-level: the child that had the focus when it
                                          // stopped being the foreground window
    bool keyboardCues = false;            // top-level: a key has been pressed in it
    bool holdsMediaHotKeys = false;       // top-level made with mediaHotKeys: holds them now
};

class SimScreen : public WindowSystem {
public:
    explicit SimScreen(SimResources& resources);
    ~SimScreen() override;

    // WindowSystem
    std::unique_ptr<Window> createTopLevel(const TopLevelParams& params) override;
    std::unique_ptr<Window> createChild(Window& parent, const ChildParams& params) override;
    std::unique_ptr<ListBox> createListBox(Window& parent, const ListBoxParams& params) override;
    std::unique_ptr<Button> createButton(Window& parent, const ChildParams& params) override;
    Rgb systemColour(SystemColour which) const override;
    Size textExtent(std::string_view text1251, const FontParams& font) const override;
    Point cursorPos() const override { return cursor_; }
    void releaseCapture() override { setCapture(0); }
    bool hasGlyphs(const FontParams& font, std::string_view text1251) const override;
    void sendSystemCommand(NativeHandle target, unsigned command) override;
    void bringToForeground(Window& window) override;

    // Tree and geometry.
    WindowNode* node(NativeHandle h);
    const WindowNode* node(NativeHandle h) const;
    void destroy(NativeHandle h);
    Rect clientInOuter(const WindowNode& n) const;   // client area within the outer rectangle
    Rect screenOuter(const WindowNode& n) const;
    Rect screenClient(const WindowNode& n) const;
    bool showing(const WindowNode& n) const;
    NativeHandle topLevelOf(NativeHandle h) const;
    void setBounds(WindowNode& n, Rect bounds);
    void setVisible(WindowNode& n, bool visible);
    void raise(WindowNode& n);
    void raiseTopLevelOf(NativeHandle h);   // and makes it the foreground window
    void invalidate(WindowNode& n, std::optional<Rect> area = std::nullopt);
    // The window that held the capture before is told it lost it (unless it takes it again).
    void setCapture(NativeHandle h);
    NativeHandle capture() const { return capture_; }
    void confine(const WindowNode& n);
    void unconfine() { confinement_.reset(); }

    // List box model.
    int itemHeight(const WindowNode& n) const;
    int visibleLines(const WindowNode& n) const;
    bool scrollBarShown(const WindowNode& n) const;
    void selectLine(WindowNode& n, int index);
    void followDrag(WindowNode& n, int y);

    // Queries.
    std::vector<NativeHandle> topLevels() const { return topLevels_; }
    NativeHandle windowAt(Point screen) const;
    WindowInfo info(NativeHandle h) const;
    ListBoxInfo listBoxInfo(NativeHandle h) const;
    // The tooltip a list box shows while the pointer rests on its line `line`; empty for none.
    std::string listBoxHint(NativeHandle h, int line) const;
    std::optional<Rect> confinement() const { return confinement_; }
    bool moving() const { return moving_ != 0; }
    void setFontInstalled(const std::string& face, bool installed);
    NativeHandle foreground() const { return foreground_; }
    const std::vector<SystemCommandRecord>& systemCommands() const { return commands_; }
    const std::vector<NativeHandle>& destroyedWindows() const { return destroyed_; }

    // Input (sim_input.cpp).
    void mouseMove(Point screen);
    void mouseDown(Point screen, MouseButton button);
    void mouseUp(Point screen, MouseButton button);
    void doubleClick(Point screen, MouseButton button);
    bool closeWindow(NativeHandle h);
    // True when the window's keyDown callback (or the media keys' road) took the key.
    bool keyDown(NativeHandle window, const KeyPress& key);
    void keyUp(NativeHandle window, int virtualKey);
    void character(NativeHandle window, char32_t c);
    void setFocus(NativeHandle h);
    NativeHandle focus() const { return focus_; }

    // Pictures (sim_compose.cpp).
    Bitmap capture(NativeHandle h);
    Bitmap captureOuter(NativeHandle h);
    Bitmap captureScreen();

private:
    NativeHandle addNode(std::unique_ptr<WindowNode> n);
    Point clamp(Point p) const;
    void keepTopmostOnTop();
    void deliverMove(Point p);
    void leaveHover(NativeHandle newHover);
    Rect closeBox(const WindowNode& topLevel) const;   // outer coordinates
    void paintPending(WindowNode& n);
    void paintListBox(WindowNode& n, Canvas& canvas);
    void paintParentBeneath(const WindowNode& n, Canvas& canvas);
    void composeOuter(WindowNode& n, Bitmap& dst, Point origin, Rect clip);
    void composeClient(WindowNode& n, Bitmap& dst, Point origin, Rect clip);
    void drawFrame(const WindowNode& n, Bitmap& dst, Point origin, Rect clip);
    void drawFocusCue(WindowNode& button, Rect area);
    // The top-level window that holds the media keys as hot keys (the first that asked), or 0.
    NativeHandle mediaHotKeyOwner() const;
    void deliverMediaKey(NativeHandle window, MediaKey key);

    SimResources& resources_;
    std::map<NativeHandle, std::unique_ptr<WindowNode>> nodes_;
    std::vector<NativeHandle> topLevels_;   // top first
    NativeHandle nextHandle_ = 0x10010;

    Point cursor_{kScreenWidth / 2, kScreenHeight / 2};
    bool buttonsDown_[3] = {false, false, false};
    NativeHandle capture_ = 0;
    std::optional<Rect> confinement_;
    NativeHandle moving_ = 0;
    Point grab_;
    NativeHandle hover_ = 0;
    NativeHandle heldButton_ = 0;
    NativeHandle closeBoxDown_ = 0;
    NativeHandle foreground_ = 0;
    NativeHandle focus_ = 0;
    std::vector<SystemCommandRecord> commands_;
    std::vector<NativeHandle> destroyed_;
    std::vector<std::string> missingFaces_;   // lower case
};

}  // namespace kestrune::platform::sim

#endif
