// THIImage: a window element that shows one picture.
//
// The picture is fitted to the client area proportionally (scaled until it touches two
// opposite edges) and centred; the element's colour shows where it does not reach. A picture
// of the window's own size is drawn one to one. Loading a picture resizes the element to the
// picture unless keepSize is on. With ownCanvas on, an element set up without a picture gets
// one of its own window's size filled with its colour, so other elements can draw into it
// (they call repaint() afterwards).
//
// doClear refills the picture it holds with the element's colour, keeping its size, and
// repaints; without a picture it only repaints.
#ifndef KESTRUNE_ELEMENTS_IMAGE_H
#define KESTRUNE_ELEMENTS_IMAGE_H

#include <string_view>

#include "elements/win.h"

namespace kestrune::elements {

class THIImage : public THIWin {
public:
    const char* kind() const override { return "THIImage"; }
    using THIWin::THIWin;

    bool keepSize = false;
    bool ownCanvas = false;

    // Loads the bitmap resource `name`; a missing one leaves the picture as it was.
    void loadPicture(std::string_view name);
    void setPicture(platform::Bitmap picture);
    bool hasPicture() const { return !picture_.empty(); }
    platform::Bitmap& picture() { return picture_; }
    const platform::Bitmap& picture() const { return picture_; }

    // Where the picture lands in a client area of `client` size.
    platform::Rect pictureArea(platform::Size client) const;

    void repaint();

    // Operation: see the contract at the top (any value).
    void doClear(TData& value, std::uint16_t index);

protected:
    void windowCreated() override;
    void paint(platform::Canvas& canvas) override;

private:
    platform::Bitmap picture_;
};

// `source` scaled to `size` by nearest pixel.
platform::Bitmap scaledBitmap(const platform::Bitmap& source, platform::Size size);

}  // namespace kestrune::elements

#endif
