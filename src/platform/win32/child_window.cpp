/*
 * Creates the child's HWND from its settings, taking the class with CS_DBLCLKS only when double
 * clicks are asked for; the transparency is set before the window exists.
 */
#include "platform/win32/child_window.h"

namespace kestrune::platform::win32 {

ChildWindow::ChildWindow(BackendContext& context, HWND parent, const ChildParams& params)
    : WindowOf<Window>(context, params.background) {
    setTransparent(params.transparent);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    if (params.visible) style |= WS_VISIBLE;
    createOwn(0, params.doubleClicks ? kDoubleClickChildClass : kChildClass, L"", style, params.bounds, parent);
}

}  // namespace kestrune::platform::win32
