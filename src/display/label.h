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
// Keeping clear: a label given the label before it in a row (keepClearOf) stands at its own
// left while its rectangle there meets none of the labels before it, and otherwise just right
// of the label before it, so that no two overlap whatever the font makes of their texts. It
// places itself whenever its text is applied and at doPlace; every label fires onPlaced once
// it has sized and placed itself, for the label after it to place itself again.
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
    const THILabel* keepClearOf = nullptr;

    elements::EventLink onPlaced;

    // Set text: the incoming value as text (integers and reals as decimals, empty as empty).
    void doText(elements::TData& value, std::uint16_t index);
    // Place again: the label before it has moved or changed its size.
    void doPlace(elements::TData& value, std::uint16_t index);

    const std::string& text() const { return caption; }

protected:
    std::unique_ptr<platform::Window> createWindow(platform::Window* parentWindow) override;
    void windowCreated() override;
    void paint(platform::Canvas& canvas) override;

private:
    void applyText();
    void place();
    bool meetsAnyBefore(const platform::Rect& at) const;

    int ownLeft_ = 0;   // the left it was given, kept while nothing before it is in the way
};

}  // namespace kestrune::display

#endif
