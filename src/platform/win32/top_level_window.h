// The top-level window: a fixed dialog frame with caption, system menu and close box unless
// its settings ask for more.
//
// Measured under Wine 8 (Debian 12) with these styles: a 244x324 outer rectangle gets a client
// area of 238x299; SM_CYCAPTION is 19, the dialog frame (SM_CXFIXEDFRAME, SM_CYFIXEDFRAME) is
// 3 pixels on every side, and the caption sits under the top frame, so the client origin is
// (3, 22) from the outer corner. The simulation's frame model uses the same figures.
//
// Focus: deactivated, the window remembers which of its children had the focus, and gives it
// back when it gets the focus again. With mediaHotKeys, while it holds them, it registers the
// four media keys as hot keys (each one that no other program holds) and hands WM_HOTKEY on as
// mediaKey.
//
// Closing: WM_CLOSE asks closeQuery, then tells closed; the window itself lives on until its
// object is destroyed. Whoever owns the main window decides when to quit the loop; should the
// main window be destroyed while the loop runs, its WM_DESTROY posts the quit.
#ifndef KESTRUNE_PLATFORM_WIN32_TOP_LEVEL_WINDOW_H
#define KESTRUNE_PLATFORM_WIN32_TOP_LEVEL_WINDOW_H

#include "platform/win32/native_window.h"

namespace kestrune::platform::win32 {

struct TopLevelStyles {
    DWORD style;
    DWORD exStyle;
};
TopLevelStyles topLevelStyles(const TopLevelParams& params);

class TopLevelWindow final : public WindowOf<Window> {
public:
    TopLevelWindow(BackendContext& context, const TopLevelParams& params);
    ~TopLevelWindow() override;

    void holdMediaHotKeys(bool hold) override;

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    HWND lastFocus_ = nullptr;      // the child that had the focus when the window was deactivated
    bool mayHoldHotKeys_ = false;
};

}  // namespace kestrune::platform::win32

#endif
