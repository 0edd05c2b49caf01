// THIListBox: a window element showing one plain-text line per entry.
//
// Lines are appended at the end and never sorted; adding never changes the selection, so the
// first line added is not selected. Select takes an integer: 0 .. count-1 selects that line
// and scrolls it into view, anything else removes the selection; neither raises an event.
// The selection otherwise changes only by the user. Reading before init() gives -1 and empty.
//
// Delete takes out line i (an integer; out of range, nothing) and selects the line that took
// its place, or the new last line, or none when no line is left.
//
// The playing line: while `playing` reads 1 (read when doShowPlaying comes, as a track starts
// or stops), line `playingIndex` is drawn bold, the index read as the lines are drawn, so the
// mark stays with the entry wherever the index goes; doShowPlaying also scrolls it into view.
//
// Events: onDblClick (no value) on a double click with any button; onMouseDown with the
// button number (0 left, 1 right, 2 middle). The element itself starts nothing on a key; the
// keys it does not take pass to its parent (see THIWin).
#ifndef KESTRUNE_PLAYLIST_LIST_BOX_H
#define KESTRUNE_PLAYLIST_LIST_BOX_H

#include <cstdint>

#include "elements/array_access.h"
#include "elements/win.h"

namespace kestrune::playlist {

class THIListBox : public elements::THIWin, private platform::ListBoxLines {
public:
    const char* kind() const override { return "THIListBox"; }
    THIListBox(platform::Platform& platform, elements::THIWin* parent);

    // Settings beyond the window's own.
    bool sunkenEdge = true;
    bool verticalScroll = true;   // shown only when the lines do not fit
    bool integralHeight = false;

    elements::EventLink onDblClick;
    elements::DataLink playing;
    elements::DataLink playingIndex;
    // The full paths, for a line's tooltip (track_hint.h), asked for when it shows.
    const elements::ArrayAccess* paths = nullptr;

    void doAdd(elements::TData& value, std::uint16_t index);
    void doClear(elements::TData& value, std::uint16_t index);
    void doSelect(elements::TData& value, std::uint16_t index);
    void doDelete(elements::TData& value, std::uint16_t index);
    void doShowPlaying(elements::TData& value, std::uint16_t index);

    bool focusable() const override { return true; }

    // The selected line's index, -1 when none.
    void getIndex(elements::TData& out, std::uint16_t index);
    // The selected line's text, the empty value when none.
    void getString(elements::TData& out, std::uint16_t index);

    platform::ListBox* listBox() const { return listBox_; }

protected:
    std::unique_ptr<platform::Window> createWindow(platform::Window* parentWindow) override;
    platform::WindowEvents makeEvents() override;

private:
    // -1 when none (list_box_tracks.cpp).
    int boldLine() override;
    std::string lineHint(int line) override;

    platform::ListBox* listBox_ = nullptr;   // the window THIWin owns
    bool playing_ = false;
};

}  // namespace kestrune::playlist

#endif
