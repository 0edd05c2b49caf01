#include "platform/win32/native_window.h"

#include <windowsx.h>

#include <utility>

#include "platform/win32/gdi_canvas.h"
#include "platform/win32/wide_text.h"

namespace kestrune::platform::win32 {
namespace {

constexpr const wchar_t* kBindingProperty = L"Kestrune.Window";
// Set on a top-level window once a key has been pressed in it.
constexpr const wchar_t* kCuesProperty = L"Kestrune.KeyboardCues";

template <class F, class... Args>
void fire(const F& callback, Args&&... args) {
    // A copy: the callback may replace the events it was taken from.
    if (auto copy = callback) copy(std::forward<Args>(args)...);
}

}  // namespace

NativeWindow::NativeWindow(BackendContext& context, Rgb background)
    : context_(context), background_(background), brush_(CreateSolidBrush(background)) {}

NativeWindow::~NativeWindow() {
    events_ = {};
    drop_ = {};
    if (hwnd_) {
        DestroyWindow(hwnd_);   // WM_NCDESTROY unbinds
        if (hwnd_) unbind();
    }
    DeleteObject(brush_);
}

NativeWindow* NativeWindow::fromHandle(HWND window) {
    return window ? static_cast<NativeWindow*>(GetPropW(window, kBindingProperty)) : nullptr;
}

// The two procedures find their object in the window's user data, which the process reads
// by itself. A window property (what fromHandle and comctl32's SetWindowSubclass use) costs a
// round trip to the Wine server on every read, and a list box filled with thousands of lines
// gets thousands of messages.
LRESULT CALLBACK NativeWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        if (auto* self = static_cast<NativeWindow*>(create->lpCreateParams)) self->bind(window);
    }
    auto* self = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return self->onMessage(message, wParam, lParam);
}

LRESULT CALLBACK NativeWindow::controlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Installed only on our own controls, from bind to unbind.
    auto* self = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self->onMessage(message, wParam, lParam);
}

void NativeWindow::bind(HWND window) {
    hwnd_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(this));
    SetPropW(window, kBindingProperty, this);
}

void NativeWindow::unbind() {
    RemovePropW(hwnd_, kBindingProperty);
    if (subclassed_) SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, LONG_PTR(controlDefault_));
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    subclassed_ = false;
    hwnd_ = nullptr;
}

void NativeWindow::createOwn(DWORD exStyle, const wchar_t* className, std::wstring_view caption,
                             DWORD style, Rect b, HWND parent) {
    const std::wstring text(caption);
    CreateWindowExW(exStyle, className, text.c_str(), style, b.left, b.top, b.width, b.height,
                    parent, nullptr, context_.instance, this);
}

void NativeWindow::createControl(DWORD exStyle, const char* className, DWORD style, Rect b, HWND parent) {
    HWND window = CreateWindowExA(exStyle, className, "", style, b.left, b.top, b.width, b.height,
                                  parent, nullptr, context_.instance, nullptr);
    if (!window) return;
    bind(window);
    // Read before ours replaces it: CallWindowProcA converts nothing for what the wide side gave.
    controlAnsi_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    controlDefault_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, LONG_PTR(&controlProc)));
    subclassed_ = controlDefault_ != nullptr;
}

LRESULT NativeWindow::callControlAnsi(UINT message, WPARAM wParam, LPARAM lParam) {
    // The procedure read before ours stood in front is the control's own either way.
    return hwnd_ ? CallWindowProcA(controlAnsi_, hwnd_, message, wParam, lParam) : 0;
}

LRESULT NativeWindow::callDefault(UINT message, WPARAM wParam, LPARAM lParam) {
    return subclassed_ ? CallWindowProcW(controlDefault_, hwnd_, message, wParam, lParam)
                       : DefWindowProcW(hwnd_, message, wParam, lParam);
}

bool NativeWindow::onReflected(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

bool NativeWindow::reflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    HWND child = nullptr;
    switch (message) {
    case WM_COMMAND: child = reinterpret_cast<HWND>(lParam); break;
    case WM_CTLCOLORLISTBOX: child = reinterpret_cast<HWND>(lParam); break;
    case WM_DRAWITEM: child = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem; break;
    default: return false;
    }
    NativeWindow* target = fromHandle(child);
    return target && target != this && target->onReflected(message, wParam, lParam, result);
}

bool NativeWindow::deliverMouse(UINT message, WPARAM, LPARAM lParam) {
    const Point at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_LBUTTONDOWN: fire(events_.mouseDown, MouseButton::Left, at); return true;
    case WM_RBUTTONDOWN: fire(events_.mouseDown, MouseButton::Right, at); return true;
    case WM_MBUTTONDOWN: fire(events_.mouseDown, MouseButton::Middle, at); return true;
    case WM_LBUTTONUP: fire(events_.mouseUp, MouseButton::Left, at); return true;
    case WM_RBUTTONUP: fire(events_.mouseUp, MouseButton::Right, at); return true;
    case WM_MBUTTONUP: fire(events_.mouseUp, MouseButton::Middle, at); return true;
    // Double-click messages arrive only for classes with CS_DBLCLKS.
    case WM_LBUTTONDBLCLK: fire(events_.doubleClick, MouseButton::Left, at); return true;
    case WM_RBUTTONDBLCLK: fire(events_.doubleClick, MouseButton::Right, at); return true;
    case WM_MBUTTONDBLCLK: fire(events_.doubleClick, MouseButton::Middle, at); return true;
    case WM_MOUSEMOVE:
        // Wine follows a tracked window by polling the pointer several times a second; only a
        // window that listens for the leave is worth that.
        if (!trackingLeave_ && events_.mouseLeave) {
            TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd_, 0};
            trackingLeave_ = TrackMouseEvent(&track) != FALSE;
        }
        fire(events_.mouseMove, at);
        return true;
    case WM_MOUSELEAVE:
        trackingLeave_ = false;
        fire(events_.mouseLeave);
        return true;
    case WM_CAPTURECHANGED:
        // lParam names the new holder; taking the capture again ourselves loses nothing.
        if (reinterpret_cast<HWND>(lParam) != hwnd_) fire(events_.captureLost);
        return true;
    default:
        return false;
    }
}

std::optional<MediaKey> NativeWindow::mediaKeyOfVirtualKey(int virtualKey) {
    switch (virtualKey) {
    case VK_MEDIA_PLAY_PAUSE: return MediaKey::PlayPause;
    case VK_MEDIA_STOP: return MediaKey::Stop;
    case VK_MEDIA_NEXT_TRACK: return MediaKey::Next;
    case VK_MEDIA_PREV_TRACK: return MediaKey::Previous;
    default: return std::nullopt;
    }
}

// Kept here rather than read from the system: Wine keeps no hide-focus state (WM_CHANGEUISTATE
// changes nothing there) and reports SPI_GETKEYBOARDCUES as on, which would show the cue to a
// user of the mouse from the start.
bool NativeWindow::keyboardCuesShown(HWND window) {
    return GetPropW(GetAncestor(window, GA_ROOT), kCuesProperty) != nullptr;
}

bool NativeWindow::deliverKey(int virtualKey) {
    HWND self = hwnd_;   // the handler may destroy this object
    HWND root = GetAncestor(self, GA_ROOT);
    if (!GetPropW(root, kCuesProperty)) {
        SetPropW(root, kCuesProperty, HANDLE(1));
        // Windows keeps a hide-focus state of its own (Wine does not): clear it as the dialog
        // manager does on a key, so that both agree.
        SendMessageW(root, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        if (HWND focus = GetFocus()) InvalidateRect(focus, nullptr, FALSE);
    }
    const KeyPress key{virtualKey, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0};
    const int echo = std::exchange(context_.appCommandKey, 0);
    if (auto handler = events_.keyDown; handler && handler(key)) {
        // The character the loop's TranslateMessage made of the key goes too, so that a list
        // box does not search its lines for a Space that was taken.
        // With Alt the character is a system one, which would beep for a menu it cannot find.
        MSG character;
        PeekMessageW(&character, self, WM_CHAR, WM_CHAR, PM_REMOVE);
        PeekMessageW(&character, self, WM_SYSCHAR, WM_SYSCHAR, PM_REMOVE);
        return true;
    }
    const std::optional<MediaKey> media = mediaKeyOfVirtualKey(virtualKey);
    if (!media) return false;
    if (echo != virtualKey) deliverMediaKey(*media);
    return true;
}

bool NativeWindow::deliverCharacter(WPARAM unit) {
    auto handler = events_.character;
    return handler && handler(char32_t(unit));
}

void NativeWindow::deliverMediaKey(MediaKey key) {
    if (NativeWindow* top = fromHandle(GetAncestor(hwnd_, GA_ROOT))) fire(top->events_.mediaKey, key);
}

void NativeWindow::paintContent(HDC dc, Size size) {
    GdiCanvas canvas(dc, size, context_.fonts);
    canvas.fillRect({0, 0, size.width, size.height}, background_);
    fire(events_.paint, static_cast<Canvas&>(canvas));
}

bool NativeWindow::paintParentBeneath(HDC dc) {
    HWND parentWindow = GetParent(hwnd_);
    NativeWindow* parent = fromHandle(parentWindow);
    if (!parent || parent->subclassed_) return false;
    POINT corner{0, 0};
    MapWindowPoints(hwnd_, parentWindow, &corner, 1);
    RECT client{};
    GetClientRect(parentWindow, &client);
    // The parent draws in its own client coordinates; moving the origin puts our corner at 0, 0.
    POINT previous{};
    SetViewportOrgEx(dc, -corner.x, -corner.y, &previous);
    parent->paintContent(dc, {int(client.right), int(client.bottom)});
    SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
    return true;
}

void NativeWindow::paintInto(HDC target, Rect area) {
    const Size size{area.width, area.height};
    BackBuffer buffer(target, size);
    if (transparent_ && paintParentBeneath(buffer.dc())) {
        GdiCanvas canvas(buffer.dc(), size, context_.fonts);
        fire(events_.paint, static_cast<Canvas&>(canvas));
    } else {
        paintContent(buffer.dc(), size);
    }
    buffer.present(target, {area.left, area.top});
}

LRESULT NativeWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Taken before any callback runs: a callback may destroy this object.
    HWND window = hwnd_;
    const bool control = subclassed_;

    // Menu items first: a menu's WM_DRAWITEM names the menu, not a child window.
    if ((message == WM_MEASUREITEM || message == WM_DRAWITEM) && context_.routeMenuMessage(message, lParam))
        return TRUE;
    LRESULT reflected = 0;
    if (reflectToChild(message, wParam, lParam, reflected)) return reflected;
    if (hook_ && hook_->onMessage(message, wParam, lParam, reflected)) return reflected;

    switch (message) {
    case WM_ERASEBKGND:
        if (!control) return 1;   // the paint fills the background into its back buffer
        break;
    case WM_PAINT:
        if (!control) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window, &ps);
            RECT client;
            GetClientRect(window, &client);
            paintInto(dc, {0, 0, int(client.right), int(client.bottom)});
            EndPaint(window, &ps);
            return 0;
        }
        break;
    case WM_KEYDOWN:
        if (deliverKey(int(wParam))) return 0;
        break;
    case WM_SYSKEYDOWN:
        // A taken key with Alt still reaches the system's own handling of the key itself, which
        // then knows Alt was not pressed alone and opens no menu when it is released. F10
        // without Alt must not: the system would take its release as the menu key.
        if (deliverKey(int(wParam)))
            return (HIWORD(lParam) & KF_ALTDOWN) ? DefWindowProcW(window, message, wParam, lParam) : 0;
        break;
    case WM_CHAR:
        if (deliverCharacter(wParam)) return 0;
        break;
    case WM_DROPFILES:
        if (auto handler = drop_) {
            handler(reinterpret_cast<HDROP>(wParam));
        } else {
            DragFinish(reinterpret_cast<HDROP>(wParam));
        }
        return 0;
    case WM_NCDESTROY: {
        const LRESULT result = callDefault(message, wParam, lParam);
        unbind();
        return result;
    }
    default:
        if (deliverMouse(message, wParam, lParam)) {
            return control ? callDefault(message, wParam, lParam) : 0;
        }
        break;
    }
    return callDefault(message, wParam, lParam);
}

void NativeWindow::setEvents(WindowEvents&& events) { events_ = std::move(events); }

void NativeWindow::setBounds(Rect b) {
    SetWindowPos(hwnd_, nullptr, b.left, b.top, b.width, b.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

Rect NativeWindow::bounds() const {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    if (GetWindowLongW(hwnd_, GWL_STYLE) & WS_CHILD)
        MapWindowPoints(nullptr, GetParent(hwnd_), reinterpret_cast<POINT*>(&r), 2);
    return {int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top)};
}

Size NativeWindow::clientSize() const {
    RECT r{};
    GetClientRect(hwnd_, &r);
    return {int(r.right), int(r.bottom)};
}

Point NativeWindow::clientToScreen(Point p) const {
    POINT pt{p.x, p.y};
    ClientToScreen(hwnd_, &pt);
    return {int(pt.x), int(pt.y)};
}

void NativeWindow::setVisible(bool visible) {
    const bool child = GetWindowLongW(hwnd_, GWL_STYLE) & WS_CHILD;
    ShowWindow(hwnd_, !visible ? SW_HIDE : child ? SW_SHOW : SW_SHOWNORMAL);
}

bool NativeWindow::visible() const { return GetWindowLongW(hwnd_, GWL_STYLE) & WS_VISIBLE; }

void NativeWindow::setEnabled(bool enabled) { EnableWindow(hwnd_, enabled); }

void NativeWindow::raiseToTop() {
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void NativeWindow::repaint() { InvalidateRect(hwnd_, nullptr, subclassed_); }

void NativeWindow::repaint(Rect a) {
    const RECT r{a.left, a.top, a.right(), a.bottom()};
    InvalidateRect(hwnd_, &r, subclassed_);
}

void NativeWindow::setCaption(std::string_view text1251) {
    SetWindowTextW(hwnd_, wideFrom1251(text1251).c_str());
}

std::string NativeWindow::caption() const {
    std::wstring text(std::size_t(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(hwnd_, text.data(), int(text.size()))));
    return text1251FromWide(text);
}

void NativeWindow::setBackground(Rgb colour) {
    background_ = colour;
    DeleteObject(brush_);
    brush_ = CreateSolidBrush(colour);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void NativeWindow::setFont(const FontParams& font) {
    SendMessageW(hwnd_, WM_SETFONT, WPARAM(context_.fonts.get(font)), TRUE);
}

void NativeWindow::captureMouse() { SetCapture(hwnd_); }

void NativeWindow::releaseMouse() {
    if (GetCapture() == hwnd_) ReleaseCapture();
}

void NativeWindow::confinePointer() {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    ClipCursor(&r);
}

void NativeWindow::unconfinePointer() { ClipCursor(nullptr); }

void NativeWindow::setFocus() { SetFocus(hwnd_); }

bool NativeWindow::hasFocus() const { return hwnd_ && GetFocus() == hwnd_; }

}  // namespace kestrune::platform::win32
