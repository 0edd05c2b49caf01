// THIImg_Bmp: paints one picture into another.
//
// doDraw reads x, then y, by the input rule (x before y, so with both unlinked x takes the
// value the event carries), each converted to an integer. It copies the whole source picture,
// opaque, with its top-left corner at (x, y) of the destination picture; whatever falls
// outside the destination on any side is cut off. Then it repaints the destination element,
// so the copy shows. With no destination or source set it does nothing.
#ifndef KESTRUNE_PANELS_IMG_BMP_H
#define KESTRUNE_PANELS_IMG_BMP_H

#include "elements/image.h"
#include "elements/links.h"
#include "panels/bitmap.h"

namespace kestrune::panels {

class THIImg_Bmp : public elements::Element {
public:
    const char* kind() const override { return "THIImg_Bmp"; }
    // The element whose picture is drawn into and the holder of the picture drawn.
    elements::THIImage* destination = nullptr;
    const THIBitmap* source = nullptr;

    elements::DataLink x;
    elements::DataLink y;
    elements::TData xDefault = elements::TData(0);
    elements::TData yDefault = elements::TData(0);

    void doDraw(elements::TData& value, std::uint16_t index);
};

// Copies `source` into `destination` with its top-left corner at `at`, cut to `destination`.
void copyOpaque(platform::Bitmap& destination, const platform::Bitmap& source, platform::Point at);

}  // namespace kestrune::panels

#endif
