// THIScrollBarEx: the horizontal position bar, drawn by itself.
//
// Geometry on a client area w pixels wide: the left-arrow button at x 0 to 9, the track, the
// right-arrow button at x w-10 to w-1, and a 10-pixel thumb whose left edge is
//     thumbX = 10 + nearest((position - min) * scale),  scale = (w - 30) / (max - min),
// scale 1 when max equals min; nearest rounds halves to the even neighbour.
//
// Left button: a press on an arrow steps the position by 1 towards that end at once, again
// 500 ms later and then every 50 ms until the gesture ends; a press on the thumb (thumbX to
// thumbX + 10 inclusive) grabs it, and every move then sets
//     position = min + min(max - min, max(0, nearest((x - grabOffset - 10) / scale)));
// a press on the track away from the thumb first sets the position by the same formula with
// the pointer at the thumb's middle (grabOffset 5), then grabs the thumb where it came to
// (grabOffset = x - thumbX), so a click there seeks there on release and a move drags on.
// The pointer stays confined to the bar until the left button comes up. Right and middle
// presses leave the bar as it is.
//
// Every press on the bar and every release that reaches it fires onMouseDown / onMouseUp with
// the button number, after the bar has handled it, so the position is final when onMouseUp
// fires. The bar holds the mouse capture while any button pressed on it is down, so the
// release of such a button reaches it wherever the pointer is; the capture goes when the last
// of them comes up. If the capture is taken away first, the gesture ends there: the grab and
// the auto-repeat stop, the pointer is freed, and onMouseUp fires for each button still held,
// since its real release will not reach the bar. A release over the bar of a button pressed
// elsewhere fires onMouseUp as well.
//
// The window class takes no double clicks: a quick second press is another press.
#ifndef KESTRUNE_PANELS_SCROLL_BAR_EX_H
#define KESTRUNE_PANELS_SCROLL_BAR_EX_H

#include <cstdint>
#include <memory>

#include "elements/win.h"

namespace kestrune::panels {

class THIScrollBarEx : public elements::THIWin {
public:
    const char* kind() const override { return "THIScrollBarEx"; }
    THIScrollBarEx(platform::Platform& platform, THIWin* parent);
    ~THIScrollBarEx() override;

    // Settings; `color` is the track's colour.
    int min = 0;
    int max = 100;
    int position = 0;

    // The integer the value carries, clamped to min..max; the track is repainted when the
    // request differs from the position the bar had.
    void doPosition(elements::TData& value, std::uint16_t index);
    // max from the value converted to an integer; min follows it down; the position stays.
    void doMax(elements::TData& value, std::uint16_t index);
    void getPosition(elements::TData& out, std::uint16_t index);

    enum class Repeat { None, TowardsMin, TowardsMax };
    Repeat repeat() const { return repeat_; }
    bool thumbGrabbed() const { return grabbed_; }
    int thumbX() const;

    // Pixel sizes of the pieces.
    static constexpr int kArrowWidth = 10;
    static constexpr int kThumbWidth = 10;

protected:
    platform::WindowEvents makeEvents() override;
    void windowCreated() override;
    void paint(platform::Canvas& canvas) override;
    void mouseDown(platform::MouseButton button, platform::Point at) override;
    void mouseUp(platform::MouseButton button, platform::Point at) override;
    void mouseMove(platform::Point at) override;

private:
    int barWidth() const;
    double scale() const;
    // The position that puts the thumb's left edge nearest `thumbLeft`, within min..max.
    int positionAt(int thumbLeft) const;
    void setPosition(int value);
    void repaintTrack();
    void startRepeat(Repeat direction);
    void repeatTick();
    void endGesture();
    void captureLost();
    void drawArrow(platform::Canvas& canvas, platform::Rect box, bool left, bool sunken);

    std::unique_ptr<platform::Timer> repeatTimer_;
    bool repeatFirstStep_ = false;
    Repeat repeat_ = Repeat::None;
    bool grabbed_ = false;
    int grabOffset_ = 0;
    bool confined_ = false;
    unsigned heldButtons_ = 0;   // bit per button pressed on the bar and not yet released
    bool glyphsChecked_ = false;
    bool haveGlyphs_ = false;
};

}  // namespace kestrune::panels

#endif
