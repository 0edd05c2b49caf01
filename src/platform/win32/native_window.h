// One HWND of ours, whatever its class, and the Window operations over it.
//
// Binding: our own classes bind the object in WM_NCCREATE; system controls (list box, button)
// are subclassed right after CreateWindowEx (their window procedure replaced by ours, which
// calls theirs). The window procedures find the object in the window's user data; any other
// code finds it from an HWND by a window property, so that a parent can hand a child the
// notifications the system sends the parent about it (WM_COMMAND, WM_DRAWITEM,
// WM_CTLCOLORLISTBOX).
//
// Lifetime: the destructor destroys the window (the system destroys its child windows first).
// A child whose parent went first learns it in WM_NCDESTROY and forgets its handle. Callbacks
// are copied before they run, so a callback may replace the events of its own window.
#ifndef KESTRUNE_PLATFORM_WIN32_NATIVE_WINDOW_H
#define KESTRUNE_PLATFORM_WIN32_NATIVE_WINDOW_H

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window.h"
#include "platform/win32/backend_context.h"

namespace kestrune::platform::win32 {

class NativeWindow {
public:
    virtual ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    HWND hwnd() const { return hwnd_; }
    static NativeWindow* fromHandle(HWND window);
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // Dropped files reach this handler while it is set (the drop target owns the HDROP).
    void setDropHandler(std::function<void(HDROP)> handler) { drop_ = std::move(handler); }
    // A service's own messages (the hand-over's) reach this hook first while it is set; it
    // returns true, with the message's result, for one it took.
    class MessageHook {
    public:
        virtual bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;

    protected:
        ~MessageHook() = default;
    };
    void setMessageHook(MessageHook* hook) { hook_ = hook; }

    // The Window operations; WindowOf forwards the interface to these.
    NativeHandle nativeHandle() const { return NativeHandle(reinterpret_cast<INT_PTR>(hwnd_)); }
    void setEvents(WindowEvents&& events);
    void setBounds(Rect bounds);
    Rect bounds() const;
    Size clientSize() const;
    Point clientToScreen(Point p) const;
    void setVisible(bool visible);
    bool visible() const;
    void setEnabled(bool enabled);
    void raiseToTop();
    void repaint();
    void repaint(Rect area);
    void setCaption(std::string_view text1251);
    std::string caption() const;
    void setBackground(Rgb colour);
    void setFont(const FontParams& font);
    void captureMouse();
    void releaseMouse();
    void confinePointer();
    void unconfinePointer();
    void setFocus();
    bool hasFocus() const;

    // The media key that `virtualKey` stands for, if any.
    static std::optional<MediaKey> mediaKeyOfVirtualKey(int virtualKey);
    // Focus cues: hidden in a top-level window and its children until a key is pressed there.
    static bool keyboardCuesShown(HWND window);

protected:
    NativeWindow(BackendContext& context, Rgb background);
    // The character callback's answer for a WM_CHAR (UTF-16 units of the wide procedure; a
    // character beyond them comes as two halves, which no handler of ours takes).
    bool deliverCharacter(WPARAM unit);

    // Our own classes: CreateWindowExW, bound in WM_NCCREATE.
    void createOwn(DWORD exStyle, const wchar_t* className, std::wstring_view caption,
                   DWORD style, Rect bounds, HWND parent);
    // System controls: CreateWindowExA (their lines are ANSI), then subclassed.
    void createControl(DWORD exStyle, const char* className, DWORD style, Rect bounds, HWND parent);

    // Every message of the window; the default handles mouse, paint, drops and the parent's
    // side of child notifications, and passes the rest on.
    virtual LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A notification about this window that its parent received; true when handled.
    virtual bool onReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    LRESULT callDefault(UINT message, WPARAM wParam, LPARAM lParam);
    // A control's own procedure called with an ANSI message of ours, past our procedure (which
    // would have the system widen the text for it): for messages our procedure leaves alone.
    LRESULT callControlAnsi(UINT message, WPARAM wParam, LPARAM lParam);

    // Paints background and content into a back buffer, then copies it to `target`.
    void paintInto(HDC target, Rect area);
    // A transparent window starts its paint from its parent's own painting instead of its
    // background (the parent must be one of our own classes; otherwise the background shows).
    void setTransparent(bool transparent) { transparent_ = transparent; }
    const WindowEvents& events() const { return events_; }
    Rgb background() const { return background_; }
    HBRUSH backgroundBrush() const { return brush_; }
    BackendContext& context() { return context_; }

private:
    static LRESULT CALLBACK controlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void bind(HWND window);
    void unbind();
    // Mouse messages become callbacks; true when the message was one.
    bool deliverMouse(UINT message, WPARAM wParam, LPARAM lParam);
    bool reflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // A key down in this window; true when it is taken (the control's own handling skipped).
    bool deliverKey(int virtualKey);
    // The top-level window this one belongs to gets `key` as its mediaKey.
    void deliverMediaKey(MediaKey key);
    // Background and paint callback onto `dc`, whose origin is this window's client corner.
    void paintContent(HDC dc, Size size);
    bool paintParentBeneath(HDC dc);

    BackendContext& context_;
    HWND hwnd_ = nullptr;
    bool subclassed_ = false;
    WNDPROC controlDefault_ = nullptr;   // a control's own procedure, while ours stands before it
    WNDPROC controlAnsi_ = nullptr;      // the same procedure as the ANSI side reads it
    bool trackingLeave_ = false;
    bool transparent_ = false;
    WindowEvents events_;
    Rgb background_;
    HBRUSH brush_;
    std::function<void(HDROP)> drop_;
    MessageHook* hook_ = nullptr;
};

// A platform window interface (Window, ListBox, Button) implemented over a NativeWindow.
template <class Interface>
class WindowOf : public Interface, public NativeWindow {
public:
    NativeHandle handle() const override { return nativeHandle(); }
    void setEvents(WindowEvents events) override { NativeWindow::setEvents(std::move(events)); }
    void setBounds(Rect b) override { NativeWindow::setBounds(b); }
    Rect bounds() const override { return NativeWindow::bounds(); }
    Size clientSize() const override { return NativeWindow::clientSize(); }
    Point clientToScreen(Point p) const override { return NativeWindow::clientToScreen(p); }
    void setVisible(bool v) override { NativeWindow::setVisible(v); }
    bool visible() const override { return NativeWindow::visible(); }
    void setEnabled(bool e) override { NativeWindow::setEnabled(e); }
    void raiseToTop() override { NativeWindow::raiseToTop(); }
    void repaint() override { NativeWindow::repaint(); }
    void repaint(Rect area) override { NativeWindow::repaint(area); }
    void setCaption(std::string_view t) override { NativeWindow::setCaption(t); }
    std::string caption() const override { return NativeWindow::caption(); }
    void setBackground(Rgb c) override { NativeWindow::setBackground(c); }
    void setFont(const FontParams& f) override { NativeWindow::setFont(f); }
    void captureMouse() override { NativeWindow::captureMouse(); }
    void releaseMouse() override { NativeWindow::releaseMouse(); }
    void confinePointer() override { NativeWindow::confinePointer(); }
    void unconfinePointer() override { NativeWindow::unconfinePointer(); }
    void setFocus() override { NativeWindow::setFocus(); }
    bool hasFocus() const override { return NativeWindow::hasFocus(); }

protected:
    using NativeWindow::NativeWindow;
};

}  // namespace kestrune::platform::win32

#endif
