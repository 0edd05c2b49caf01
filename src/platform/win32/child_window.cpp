#include "platform/win32/child_window.h"

namespace kestrune::platform::win32 {

ChildWindow::ChildWindow(BackendContext& context, HWND parent, const ChildSpec& spec)
    : WindowOf<Window>(context, spec.background) {
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    if (spec.visible) style |= WS_VISIBLE;
    createOwn(0, spec.doubleClicks ? kDoubleClickChildClass : kChildClass, L"", style, spec.bounds, parent);
}

}  // namespace kestrune::platform::win32
