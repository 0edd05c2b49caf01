#include "playlist/list_box.h"

#include <algorithm>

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
    return events;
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

void THIListBox::getIndex(TData& out, std::uint16_t) {
    out = TData(std::int32_t(listBox_ ? listBox_->selectedIndex() : -1));
}

void THIListBox::getString(TData& out, std::uint16_t) {
    const int selected = listBox_ ? listBox_->selectedIndex() : -1;
    out = selected < 0 ? TData() : TData(listBox_->lineText(selected));
}

}  // namespace kestrune::playlist
