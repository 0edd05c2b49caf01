/*
 * Paints a horizontal position bar and turns presses, drags and timer ticks into changes of one
 * integer position. thumbX() maps the position to pixels and positionAt() maps pixels back, both
 * through scale(), so painting and dragging agree. A left press starts either an auto-repeat or a
 * grab, and endGesture() ends both, whether a release or a lost capture calls it. heldButtons_
 * decides how long the capture is kept and which releases are reported when it is lost.
 */
#include "panels/scroll_bar_ex.h"

#include <algorithm>

namespace kestrune::panels {

namespace {

constexpr int kFirstRepeatMs = 500;
constexpr int kRepeatMs = 50;

// The arrows are the glyphs "3" (left) and "4" (right) of this symbol font.
platform::FontParams arrowFont() {
    platform::FontParams font;
    font.face = "Webdings";
    font.pointSize = 6;
    font.charset = 2;   // symbol
    return font;
}

// The enumerator's value is the shift, so the values must stay distinct and below the bit width of
// unsigned, or two buttons would share a bit in heldButtons_.
unsigned bitOf(platform::MouseButton button) { return 1u << unsigned(button); }

}  // namespace

// The callback holds a bare this; the bar owns the timer, so the timer object is destroyed along
// with it.
THIScrollBarEx::THIScrollBarEx(platform::Platform& platform, THIWin* parent)
    : THIWin(platform, parent),
      repeatTimer_(platform.timers().createTimer([this] { repeatTick(); })) {}

THIScrollBarEx::~THIScrollBarEx() {
    // The window goes with THIWin; let no confinement outlive the bar.
    if (confined_ && window()) window()->unconfinePointer();
}

void THIScrollBarEx::doPosition(elements::TData& value, std::uint16_t) {
    const int requested = value.toInt();
    const int previous = position;
    // std::clamp needs ordered bounds, so when min is above max the upper bound becomes min, and
    // so does the position.
    position = std::clamp(requested, min, std::max(min, max));
    if (requested != previous) repaintTrack();
}

void THIScrollBarEx::doMax(elements::TData& value, std::uint16_t) {
    max = value.toInt();
    if (min > max) min = max;
    if (window()) window()->repaint();
}

void THIScrollBarEx::getPosition(elements::TData& out, std::uint16_t) { out = elements::TData(std::int32_t(position)); }

// Until the window exists the configured width stands in, so thumbX() also works before creation.
int THIScrollBarEx::barWidth() const { return window() ? window()->clientSize().width : width; }

double THIScrollBarEx::scale() const {
    if (max == min) return 1.0;
    // The thumb's left edge can travel the width less both arrows and the thumb itself. At 234
    // pixels and 0..100 that is 204 / 100 = 2.04 pixels a step, so position 50 puts the thumb at
    // 10 + 102 = 112. Converting to double before subtracting keeps a wide range from overflowing
    // int.
    return double(barWidth() - 3 * kArrowWidth) / (double(max) - double(min));
}

int THIScrollBarEx::thumbX() const {
    return kArrowWidth + elements::roundHalfEven((double(position) - double(min)) * scale());
}

void THIScrollBarEx::setPosition(int value) {
    value = std::clamp(value, min, std::max(min, max));
    if (value == position) return;
    position = value;
    repaintTrack();
}

// The arrows are left out because a new position does not change their look. The max() keeps the
// width from going negative on a bar narrower than two arrows.
void THIScrollBarEx::repaintTrack() {
    if (!window()) return;
    const platform::Size size = window()->clientSize();
    window()->repaint({kArrowWidth, 0, std::max(0, size.width - 2 * kArrowWidth), size.height});
}

platform::WindowEvents THIScrollBarEx::makeEvents() {
    platform::WindowEvents events = THIWin::makeEvents();
    events.captureLost = [this] { captureLost(); };
    return events;
}

void THIScrollBarEx::windowCreated() {
    haveGlyphs_ = platform().windows().hasGlyphs(arrowFont(), "34");
}

void THIScrollBarEx::mouseDown(platform::MouseButton button, platform::Point at) {
    const platform::Size size = window()->clientSize();
    // Under the capture, presses away from the bar arrive here too; they are not the bar's.
    if (!platform::Rect{0, 0, size.width, size.height}.contains(at)) return;
    // The capture is taken by the first button only; further buttons just add their bits, and
    // mouseUp() gives it back when no bit is left.
    if (heldButtons_ == 0) window()->captureMouse();
    heldButtons_ |= bitOf(button);

    if (button == platform::MouseButton::Left) {
        if (at.x < kArrowWidth) {
            setPosition(std::max(position - 1, min));
            startRepeat(Repeat::TowardsMin);
        } else if (at.x > size.width - kArrowWidth) {
            setPosition(std::min(position + 1, max));
            startRepeat(Repeat::TowardsMax);
        } else {
            // Away from the thumb, the thumb comes to the pointer, centred on it, and is held
            // there as if it had been pressed.
            const int x0 = thumbX();
            if (at.x < x0 || at.x > x0 + kThumbWidth) setPosition(positionAt(at.x - kThumbWidth / 2));
            grabbed_ = true;
            // Measured from where the thumb really landed, since rounding to a whole position can
            // put it away from the pointer. With width 234 and 0..3 a step is 68 pixels: a click
            // at 50 gives position 1, thumb at 78 and offset -28, so a move event at the same x
            // still yields 1. A fixed offset of 5 would not follow the landed thumb.
            grabOffset_ = at.x - thumbX();
        }
        window()->confinePointer();
        confined_ = true;
        window()->repaint();
    }
    THIWin::mouseDown(button, at);
}

void THIScrollBarEx::mouseUp(platform::MouseButton button, platform::Point at) {
    const platform::Size size = window()->clientSize();
    const bool heldHere = (heldButtons_ & bitOf(button)) != 0;
    // Under the capture, the release of a button pressed elsewhere arrives too; away from the
    // bar it is not the bar's.
    if (!heldHere && !platform::Rect{0, 0, size.width, size.height}.contains(at)) return;
    // Cleared before the capture is released below, because captureLost() tells our own release
    // from a real loss by finding no bits set.
    heldButtons_ &= ~bitOf(button);
    if (button == platform::MouseButton::Left) endGesture();
    // Our own release of the capture reports a loss; with nothing held it ends nothing.
    if (heldButtons_ == 0) window()->releaseMouse();
    THIWin::mouseUp(button, at);
}

void THIScrollBarEx::mouseMove(platform::Point at) {
    THIWin::mouseMove(at);
    if (grabbed_) setPosition(positionAt(at.x - grabOffset_));
}

int THIScrollBarEx::positionAt(int thumbLeft) const {
    const int steps = elements::roundHalfEven(double(thumbLeft - kArrowWidth) / scale());
    // Steps are held to 0..max - min before min is added, and the arithmetic is in 64 bits, so
    // neither a far-off pointer nor a very wide range overflows int.
    return int(std::int64_t(min) + std::min<std::int64_t>(std::int64_t(max) - min, std::max(0, steps)));
}

void THIScrollBarEx::startRepeat(Repeat direction) {
    repeat_ = direction;
    // Marks the next tick as the one that must shorten the interval; a new press therefore gets
    // the long first delay again.
    repeatFirstStep_ = true;
    repeatTimer_->start(kFirstRepeatMs);
}

void THIScrollBarEx::repeatTick() {
    // A tick that still arrives after the gesture has ended moves nothing and only stops the
    // timer.
    if (repeat_ == Repeat::None) {
        repeatTimer_->stop();
        return;
    }
    // The first tick restarts the timer at the short interval and also steps, so steps fall at 0,
    // 500, 550, 600 ms and so on, the one at 0 coming from mouseDown(). At an end of the range the
    // ticks go on, but setPosition() finds no change and returns.
    if (repeatFirstStep_) {
        repeatFirstStep_ = false;
        repeatTimer_->start(kRepeatMs);
    }
    setPosition(repeat_ == Repeat::TowardsMin ? std::max(position - 1, min) : std::min(position + 1, max));
}

// Undoes only what is active, so it may be called when no gesture is running. The full repaint is
// needed because a sunken arrow must come up again, and repaintTrack() does not cover the arrows.
void THIScrollBarEx::endGesture() {
    if (repeat_ != Repeat::None) {
        repeat_ = Repeat::None;
        repeatTimer_->stop();
    }
    grabbed_ = false;
    if (confined_) {
        confined_ = false;
        window()->unconfinePointer();
    }
    window()->repaint();
}

void THIScrollBarEx::captureLost() {
    if (heldButtons_ == 0) return;
    // The bits are copied and cleared first, so a second loss reported while this runs returns at
    // once and no button is released twice.
    const unsigned held = heldButtons_;
    heldButtons_ = 0;
    endGesture();
    for (auto button : {platform::MouseButton::Left, platform::MouseButton::Right, platform::MouseButton::Middle})
        if (held & bitOf(button)) THIWin::mouseUp(button, {lastMouseX(), 0});
}

void THIScrollBarEx::drawArrow(platform::Canvas& canvas, platform::Rect box, bool left, bool sunken) {
    const platform::WindowSystem& windows = platform().windows();
    const platform::Rgb face = windows.systemColour(platform::SystemColour::ButtonFace);
    const platform::Rgb highlight = windows.systemColour(platform::SystemColour::ButtonHighlight);
    const platform::Rgb shadow = windows.systemColour(platform::SystemColour::ButtonShadow);
    const platform::Rgb black = platform::rgb(0, 0, 0);
    canvas.fillRect(box, face);
    // Sunken swaps the two edge colours, and the shift of one pixel right and down moves the arrow
    // with the pressed face.
    canvas.bevel(box, sunken ? shadow : highlight, sunken ? highlight : shadow, 1);
    const int shift = sunken ? 1 : 0;
    if (haveGlyphs_) {
        canvas.text({box.left + shift, box.top - 1 + shift}, left ? "3" : "4", arrowFont(), black);
        return;
    }
    // Without the font: a solid triangle of 4 columns, 1, 3, 5 and 7 pixels tall, in the
    // middle of the button.
    const int middle = box.top + box.height / 2 - 1 + shift;
    for (int column = 0; column < 4; ++column) {
        // The left arrow grows from its tip, half = 0, 1, 2, 3, and the right one shrinks towards
        // its tip. In a box 10 high the middle is row 4, so the tallest column covers rows 1 to 7.
        const int half = left ? column : 3 - column;
        const int x = box.left + (left ? 2 : 4) + column + shift;
        canvas.fillRect({x, middle - half, 1, 2 * half + 1}, black);
    }
}

void THIScrollBarEx::paint(platform::Canvas& canvas) {
    const platform::WindowSystem& windows = platform().windows();
    const platform::Size size = canvas.size();
    canvas.fillRect({0, 0, size.width, size.height}, backgroundRgb());
    const platform::Rect thumb{thumbX(), 0, kThumbWidth, size.height};
    canvas.fillRect(thumb, windows.systemColour(platform::SystemColour::ButtonFace));
    canvas.bevel(thumb, windows.systemColour(platform::SystemColour::ButtonHighlight),
                 windows.systemColour(platform::SystemColour::ButtonShadow), 1);
    // The arrows are drawn after the thumb, so they stay on top wherever the two overlap. repeat_
    // alone decides which one looks pressed.
    drawArrow(canvas, {0, 0, kArrowWidth, size.height}, true, repeat_ == Repeat::TowardsMin);
    drawArrow(canvas, {size.width - kArrowWidth, 0, kArrowWidth, size.height}, false,
              repeat_ == Repeat::TowardsMax);
}

}  // namespace kestrune::panels
