// THIListBox's playing line and its lines' tooltips (see list_box.h).
#include "playlist/list_box.h"
#include "playlist/track_hint.h"

namespace kestrune::playlist {

// Works out the playing line afresh on each call, so an index that has gone out of range marks
// nothing.
int THIListBox::boldLine() {
    if (!playing_ || !listBox_) return -1;
    const std::int32_t line = elements::read(playingIndex).toInt();
    return line >= 0 && line < listBox_->count() ? line : -1;
}

void THIListBox::doShowPlaying(elements::TData&, std::uint16_t) {
    playing_ = playing.joined() && elements::read(playing).toInt() != 0;
    if (!listBox_) return;
    // Repainted even when playing has stopped, since the old bold line must lose its mark.
    listBox_->repaint();
    listBox_->showLine(boldLine());
}

std::string THIListBox::lineHint(int line) {
    // Looked up by line number, so paths must keep the order of the lines.
    const auto path = paths ? paths->item(line) : std::nullopt;
    return path ? trackHint(platform().files(), platform().codePages(), path->toText()) : std::string();
}

}  // namespace kestrune::playlist
