// THIBitmap: holds one picture, loaded from a bitmap resource by name, for other elements to
// draw from. It has no window.
#ifndef KESTRUNE_PANELS_BITMAP_H
#define KESTRUNE_PANELS_BITMAP_H

#include <string_view>

#include "elements/links.h"
#include "platform/resources.h"
#include "platform/types.h"

namespace kestrune::panels {

class THIBitmap : public elements::Element {
public:
    const char* kind() const override { return "THIBitmap"; }
    // Loads the bitmap resource `name`; a missing one leaves the picture as it was.
    void loadPicture(platform::Resources& resources, std::string_view name);

    const platform::Bitmap& picture() const { return picture_; }

private:
    platform::Bitmap picture_;
};

}  // namespace kestrune::panels

#endif
