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
// Finding by typing: a typed character (not a control character) joins what was typed less
// than kTypedMs before the last one, letter case ignored as in file names (caseFold); the
// next line whose text starts with it is selected and scrolled into view: after the selected
// line for a first character, from the selected line itself once more follow (so a second
// letter narrows the same find), wrapping at the end. No line that fits: nothing changes. No
// event is raised, as for any move of the selection by the user. The lines are taken to be in
// the process's code page, UTF-8 under the manifest.
//
// Moving a line with the mouse: the control follows a held left press with its selection (and
// scrolls while the pointer is above or below it); once the pointer has moved, the view marks
// where the pressed line would land (markDrop). Released on another line, the pressed line is
// selected again and onDropLine fires with the line released on; released on the pressed line,
// or with the mouse taken away, it was a click. The control's double click is a press of its own
// (no left press reaches mouseDown), so it never starts a move.
//
// Events: onDblClick (no value) on a double click with any button; onMouseDown with the
// button number (0 left, 1 right, 2 middle); onDropLine as above. The element itself starts
// nothing on a key; the keys it does not take pass to its parent (see THIWin).
#ifndef KESTRUNE_PLAYLIST_LIST_BOX_H
#define KESTRUNE_PLAYLIST_LIST_BOX_H

#include <cstdint>
#include <memory>
#include <string>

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
    elements::EventLink onDropLine;
    elements::DataLink playing;
    elements::DataLink playingIndex;
    // The full paths, for a line's tooltip (track_hint.h), asked for when it shows.
    const elements::ArrayAccess* paths = nullptr;

    void doAdd(elements::TData& value, std::uint16_t index);
    void doClear(elements::TData& value, std::uint16_t index);
    void doSelect(elements::TData& value, std::uint16_t index);
    void doDelete(elements::TData& value, std::uint16_t index);
    // The selected line goes to line `value` (the lines between move up or down one place) and
    // stays selected; nothing selected, a line out of range or the same line: nothing.
    void doMoveSelected(elements::TData& value, std::uint16_t index);
    void doShowPlaying(elements::TData& value, std::uint16_t index);

    bool focusable() const override { return true; }

    // The selected line's index, -1 when none.
    void getIndex(elements::TData& out, std::uint16_t index);
    // The selected line's text, the empty value when none.
    void getString(elements::TData& out, std::uint16_t index);

    platform::ListBox* listBox() const { return listBox_; }

    static constexpr int kTypedMs = 1000;

protected:
    std::unique_ptr<platform::Window> createWindow(platform::Window* parentWindow) override;
    platform::WindowEvents makeEvents() override;
    void mouseDown(platform::MouseButton button, platform::Point at) override;
    void mouseUp(platform::MouseButton button, platform::Point at) override;
    void mouseMove(platform::Point at) override;

private:
    bool findTyped(char32_t c);
    void endDrag(bool drop);

    platform::ListBox* listBox_ = nullptr;   // the window THIWin owns
    std::string typed_;                      // folded, UTF-8
    int typedCount_ = 0;                     // characters in typed_
    std::unique_ptr<platform::Timer> typedTimer_;
    int dragFrom_ = kNoPress;                // the pressed line once the pointer moved
    static constexpr int kNoPress = -2, kPressed = -1;

    // -1 when none (list_box_tracks.cpp).
    int boldLine() override;
    std::string lineHint(int line) override;

    bool playing_ = false;
};

}  // namespace kestrune::playlist

#endif
