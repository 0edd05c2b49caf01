// THIImgBtn: a push button drawn entirely by three pictures of its own size.
//
// The window is the system's focusable push button, owner-drawn: the system tracks the press
// (left button down on it, or Space while it has the focus) and reports a completed click,
// the left button released over it or Space released. The button then fires onClick once,
// with no value. Flat: it follows the pointer entering and leaving it and repaints on each.
//
// Picture by state: held down (as the push button shows it) the held picture; otherwise, with
// the pointer over it, the hover picture; otherwise, focused or not, the normal picture. Each
// is drawn unscaled at the top-left corner; the background colour shows where none reaches.
// Focused, once the keyboard has been used, the system adds its focus rectangle over that.
#ifndef KESTRUNE_PANELS_IMG_BTN_H
#define KESTRUNE_PANELS_IMG_BTN_H

#include <string_view>

#include "elements/win.h"

namespace kestrune::panels {

class THIImgBtn : public elements::THIWin {
public:
    const char* kind() const override { return "THIImgBtn"; }
    using THIWin::THIWin;

    elements::EventLink onClick;

    // Loads the three pictures from bitmap resources; a missing name leaves that picture empty.
    void loadPictures(std::string_view normal, std::string_view hover, std::string_view held);

    bool hovered() const { return hovered_; }
    bool focusable() const override { return true; }

protected:
    std::unique_ptr<platform::Window> createWindow(platform::Window* parentWindow) override;
    platform::WindowEvents makeEvents() override;
    void paint(platform::Canvas& canvas) override;

private:
    void setHovered(bool on);
    bool pressed() const;

    platform::Bitmap normal_, hover_, held_;
    platform::Button* button_ = nullptr;   // the window, seen as the push button it is
    bool hovered_ = false;
};

}  // namespace kestrune::panels

#endif
