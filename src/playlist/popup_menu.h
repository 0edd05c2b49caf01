// ThiPopupMenuEx: a popup menu the program draws itself, in a flat style with a coloured band
// on its left.
//
// Items are the lines of `items1251`; a line "-" is a separator, which cannot be chosen. The
// platform menu is built on the first show, from the settings as they are then. doPopUp brings
// the owner form to the foreground, opens the menu with its top-left corner at the pointer and
// returns only when the menu has closed; a choice then fires onCaption with the item's caption
// and, after it, onItem with the item's index (separators counted). Escape or a click outside
// fires nothing.
//
// doPopUpAtSelection opens it the same way with its corner at the top-left corner of the
// selected line of `list`, or of the list itself when no line is selected or the selected one
// is scrolled out of sight (the menu key's place, as a pointer has none).
//
// Item sizes: a line is as high as "W" in the font plus 4, a separator 5 (11 when a line would
// be higher than 20); an item is as wide as its caption plus its height plus 15. Drawing: a
// left band, as wide as a line's height plus 4 (a separator's: the text height plus 8), a
// horizontal gradient from bandStartColour at its left column to bandEndColour at its right
// one; the rest in itemColour; a highlighted item instead all in the highlight frame colour
// with its inside, one pixel in, in highlightColour; a separator's line at half its height,
// from 5 pixels right of the band to 2 before the right edge, in bandEndColour darkened by
// 40; the caption 5 pixels right of the band, centred vertically, in the font's colour.
//
// Check items: item i (below kMaxCheckItems) whose checks[i] is joined reads it each time the menu draws the item;
// while it reads non-zero, a check mark in the font's colour stands in the middle of the band.
// Shown items: item i whose shows[i] is joined is in the menu only while it reads non-zero,
// read as the menu opens; the items keep their indices, so onItem names the same item either way.
#ifndef KESTRUNE_PLAYLIST_POPUP_MENU_H
#define KESTRUNE_PLAYLIST_POPUP_MENU_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "elements/links.h"
#include "elements/win.h"
#include "playlist/list_box.h"
#include "platform/platform.h"

namespace kestrune::playlist {

class ThiPopupMenuEx : public elements::Element {
public:
    const char* kind() const override { return "ThiPopupMenuEx"; }
    explicit ThiPopupMenuEx(platform::Platform& platform) : platform_(platform) {}

    // Settings. Colours are colour values (an RGB word or a system colour).
    std::string items1251;                 // one caption per line
    elements::TFontRec font;
    std::int32_t bandStartColour = elements::systemColourValue(elements::kColorButtonFace);
    std::int32_t bandEndColour = 8421376;          // RGB 0, 128, 128
    std::int32_t itemColour = 16777215;            // white
    std::int32_t highlightColour = 15780518;       // RGB 166, 202, 240
    std::int32_t highlightFrameBase = 15780518;    // darkened by 150 for the frame
    const elements::THIWin* ownerForm = nullptr;
    const THIListBox* list = nullptr;
    static constexpr std::size_t kMaxCheckItems = 16;
    elements::DataLink checks[kMaxCheckItems];   // by item; unjoined: no check item
    elements::DataLink shows[kMaxCheckItems];    // by item; joined: in the menu only while non-zero

    elements::EventLink onCaption;
    elements::EventLink onItem;

    void doPopUp(elements::TData& value, std::uint16_t index);
    void doPopUpAtSelection(elements::TData& value, std::uint16_t index);
    // As doPopUp, with the menu's top-left corner at `screen` instead of the pointer.
    void popUpAt(platform::Point screen);

    // Darkens each of red, green and blue by `amount`, down to 0 at the least.
    static platform::Rgb darkened(platform::Rgb colour, int amount);

private:
    platform::Size measureItem(int index, platform::Canvas& canvas) const;
    void drawItem(int index, platform::Canvas& canvas, platform::Rect area, bool highlighted) const;
    platform::Rgb rgbOf(std::int32_t colour) const;

    platform::Platform& platform_;
    std::vector<std::string> captions_;
    std::uint32_t hidden_ = 0;   // the items the platform menu was built without, a bit each
    std::unique_ptr<platform::PopupMenu> menu_;

    // The item the platform menu shows on `line`.
    std::size_t itemOfLine(int line) const;
};

}  // namespace kestrune::playlist

#endif
