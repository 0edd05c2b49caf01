// THIMoveWindow: starts the system's move of a window as if its caption had been grabbed.
//
// doMove reads the window handle through its data link, releases any mouse capture, and sends
// that window the move system command. It relies on the mouse button still being held: the
// system then moves the window with the pointer until the button is released.
#ifndef KESTRUNE_APP_MOVE_WINDOW_H
#define KESTRUNE_APP_MOVE_WINDOW_H

#include "elements/links.h"
#include "platform/window.h"

namespace kestrune::app {

// The move command combined with the caption hit-test code.
inline constexpr unsigned kMoveByCaption = 0xF010u | 2u;

class THIMoveWindow : public elements::Element {
public:
    const char* kind() const override { return "THIMoveWindow"; }
    explicit THIMoveWindow(platform::WindowSystem& windows) : windows_(windows) {}

    elements::DataLink windowHandle;

    void doMove(elements::TData& value, std::uint16_t index);

private:
    platform::WindowSystem& windows_;
};

}  // namespace kestrune::app

#endif
