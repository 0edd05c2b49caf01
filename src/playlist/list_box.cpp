/*
 * Connects the element to one platform list box, which holds the lines and the selection; no
 * second copy of either is kept here. createWindow sets listBox_, and before that the commands
 * change nothing. A drag lives in dragFrom_: a left press sets kPressed, the first move replaces
 * it with the pressed line's index, and endDrag puts back kNoPress. Typed characters gather in
 * typed_ until the timer clears them.
 */
#include "playlist/list_box.h"

#include <algorithm>
#include <utility>

#include "platform/path_names.h"
#include "platform/utf8.h"

namespace kestrune::playlist {

using elements::TData;

THIListBox::THIListBox(platform::Platform& platform, elements::THIWin* parent) : THIWin(platform, parent) {}

std::unique_ptr<platform::Window> THIListBox::createWindow(platform::Window* parentWindow) {
    if (!parentWindow) return nullptr;
    platform::ListBoxParams params;
    params.bounds = settingsBounds();
    params.background = backgroundRgb();
    params.textColour = elements::resolveColour(font.colour, platform().windows());
    params.font = font.params();
    params.sunkenEdge = sunkenEdge;
    params.verticalScroll = verticalScroll;
    params.integralHeight = integralHeight;
    params.lines = this;
    auto box = platform().windows().createListBox(*parentWindow, params);
    listBox_ = box.get();
    if (box) box->setVisible(visible);
    return box;
}

platform::WindowEvents THIListBox::makeEvents() {
    platform::WindowEvents events = THIWin::makeEvents();
    events.doubleClick = [this](platform::MouseButton, platform::Point) { elements::fire(onDblClick); };
    events.character = [this](char32_t c) { return findTyped(c); };
    // Losing the mouse ends the drag without a drop. After a normal release dragFrom_ is already
    // kNoPress, so a loss reported then does nothing.
    events.captureLost = [this] { endDrag(false); };
    return events;
}

void THIListBox::mouseDown(platform::MouseButton button, platform::Point at) {
    THIWin::mouseDown(button, at);
    if (button == platform::MouseButton::Left) dragFrom_ = kPressed;
}

void THIListBox::mouseMove(platform::Point at) {
    THIWin::mouseMove(at);
    // The control has taken the press by now, and not yet this move: its selection is the
    // pressed line.
    if (dragFrom_ != kPressed || !listBox_) return;
    // With no line selected this gives -1, which equals kPressed, so the next move simply tries
    // again.
    dragFrom_ = listBox_->selectedIndex();
    listBox_->markDrop(dragFrom_);
}

void THIListBox::mouseUp(platform::MouseButton button, platform::Point at) {
    THIWin::mouseUp(button, at);
    if (button == platform::MouseButton::Left) endDrag(true);
}

void THIListBox::endDrag(bool drop) {
    // The state is reset before anything else runs, so a nested call finds no drag. A negative
    // value covers both no press and a press that never moved.
    const int from = std::exchange(dragFrom_, kNoPress);
    if (from < 0 || !listBox_) return;
    listBox_->markDrop(-1);
    const int to = listBox_->selectedIndex();
    if (!drop || to < 0 || to == from) return;
    listBox_->selectLine(from);
    elements::fire(onDropLine, TData(std::int32_t(to)));
}

bool THIListBox::findTyped(char32_t c) {
    if (!listBox_ || c < 0x20 || c == 0x7F) return false;
    if (!typedTimer_) {
        typedTimer_ = platform().timers().createTimer([this] {
            typedTimer_->stop();
            typed_.clear();
            typedCount_ = 0;
        });
    }
    typedTimer_->start(kTypedMs);
    platform::appendUtf8(typed_, platform::foldedCase(c));
    ++typedCount_;
    const int count = listBox_->count();
    const int selected = listBox_->selectedIndex();
    const int from = typedCount_ == 1 ? selected + 1 : std::max(selected, 0);
    std::string text;
    for (int k = 0; k < count; ++k) {
        const int line = (from + k) % count;
        platform::caseFold(listBox_->lineText(line), text);
        if (text.starts_with(typed_)) {
            listBox_->selectLine(line);
            break;
        }
    }
    return true;
}

void THIListBox::doAdd(TData& value, std::uint16_t) {
    const TData line = value.takeFirst();
    std::string scratch;
    if (listBox_) listBox_->addLine(elements::textOf(line, scratch));
}

void THIListBox::doClear(TData&, std::uint16_t) {
    if (listBox_) listBox_->clear();
}

void THIListBox::doSelect(TData& value, std::uint16_t) {
    const std::int32_t line = value.takeFirst().toInt();
    if (!listBox_) return;
    // The control refuses an index out of range and keeps its selection; here such an index
    // removes it.
    listBox_->selectLine(line >= 0 && line < listBox_->count() ? line : -1);
}

void THIListBox::doDelete(TData& value, std::uint16_t) {
    const std::int32_t line = value.takeFirst().toInt();
    if (!listBox_ || line < 0 || line >= listBox_->count()) return;
    listBox_->removeLine(line);
    const int count = listBox_->count();
    listBox_->selectLine(count == 0 ? -1 : std::min(int(line), count - 1));
}

void THIListBox::doMoveSelected(TData& value, std::uint16_t) {
    const std::int32_t to = value.takeFirst().toInt();
    const int from = listBox_ ? listBox_->selectedIndex() : -1;
    // Without a list box from is -1, and testing it first keeps count() from being called through
    // a null pointer.
    if (from < 0 || to < 0 || to >= listBox_->count() || to == from) return;
    // The text is read before the line goes. The target is the index in the finished list, so it
    // needs no correction after the removal: moving 1 to 3 in A B C D gives A C D, then A C D B.
    const std::string line = listBox_->lineText(from);
    listBox_->removeLine(from);
    listBox_->insertLine(to, line);
    listBox_->selectLine(to);
}

void THIListBox::getIndex(TData& out, std::uint16_t) {
    out = TData(std::int32_t(listBox_ ? listBox_->selectedIndex() : -1));
}

void THIListBox::getString(TData& out, std::uint16_t) {
    const int selected = listBox_ ? listBox_->selectedIndex() : -1;
    out = selected < 0 ? TData() : TData(listBox_->lineText(selected));
}

}  // namespace kestrune::playlist
