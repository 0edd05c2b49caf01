// THILabel: one line of text in a child window of its own.
//
// The text is drawn on one line from the top-left corner, left-aligned and never wrapped, with
// an ampersand shown as it is, in the font's colour; there is no border. Transparent, the
// parent's painting shows around the letters and the label's own colour is never seen. The
// window's text is the label's text, so whatever reads windows (a screen reader, a test's
// inspector) reads the label; the window takes its own presses, so they reach neither the
// parent nor anything joined to the parent's mouse.
//
// Self-sizing: whenever the text or the font is applied (at init(), and by doText), an
// auto-sized label becomes text width + 1 by text height + 1, keeping its left and top; the
// empty text leaves it 1 by 1.
//
// Painting: a text equal to the one shown changes nothing and paints nothing, so a text sent
// again every second costs no redraw; a new text repaints the label alone.
#ifndef KESTRUNE_DISPLAY_LABEL_H
#define KESTRUNE_DISPLAY_LABEL_H

#include <string>

#include "elements/win.h"

namespace kestrune::display {

class THILabel : public elements::THIWin {
public:
    const char* kind() const override { return "THILabel"; }
    using THIWin::THIWin;

    // Settings.
    std::string caption;      // Windows-1251 bytes
    bool transparent = false;
    bool autoSize = false;

    // Set text: the incoming value as text (integers and reals as decimals, empty as empty).
    void doText(elements::TData& value, std::uint16_t index);

    const std::string& text() const { return caption; }

protected:
    std::unique_ptr<platform::Window> createWindow(platform::Window* parentWindow) override;
    void windowCreated() override;
    void paint(platform::Canvas& canvas) override;

private:
    void applyText();
};

}  // namespace kestrune::display

#endif
