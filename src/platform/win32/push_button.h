// An owner-drawn push button: the system tracks pressing and focus, and our paint callback
// draws all of it (WM_DRAWITEM, which the parent hands back to us). A completed click comes
// as BN_CLICKED. The button class always has double clicks; without `doubleClicks` a quick
// second press counts as a press of its own, so two quick clicks are two clicks.
#ifndef KESTRUNE_PLATFORM_WIN32_PUSH_BUTTON_H
#define KESTRUNE_PLATFORM_WIN32_PUSH_BUTTON_H

#include "platform/win32/native_window.h"

namespace kestrune::platform::win32 {

class PushButton final : public WindowOf<Button> {
public:
    PushButton(BackendContext& context, HWND parent, const ChildParams& params);
    bool pressed() const override;

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool onReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    bool doubleClicks_;
    int drawingPressed_ = -1;   // while WM_DRAWITEM paints: its ODS_SELECTED, else -1
};

}  // namespace kestrune::platform::win32

#endif
