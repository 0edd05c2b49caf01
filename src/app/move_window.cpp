/*
 * Reads the window handle afresh on each call and lets go of the mouse capture before the command,
 * so that the system's move can take the mouse.
 */
#include "app/move_window.h"

namespace kestrune::app {

void THIMoveWindow::doMove(elements::TData&, std::uint16_t) {
    platform::NativeHandle target = elements::read(windowHandle).toInt();
    windows_.releaseCapture();
    windows_.sendSystemCommand(target, kMoveByCaption);
}

}  // namespace kestrune::app
