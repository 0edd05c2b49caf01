// Everything the executable carries, in the order the resource script lists it, with both the
// file the resource compiler reads and the bytes it links in.
#ifndef KESTRUNE_RESOURCES_SKIN_CATALOGUE_H
#define KESTRUNE_RESOURCES_SKIN_CATALOGUE_H

#include <string>
#include <vector>

#include "resources/embedded.h"
#include "resources/skin/file_formats.h"

namespace kestrune::skin {

struct SkinResource {
    resources::ResourceType type;
    std::string name;
    std::string fileName;   // empty for icon images, which travel inside the .ico
    Bytes fileBytes;
    Bytes linkedBytes;
};

struct Skin {
    std::vector<SkinResource> resources;
    std::vector<Bitmap> bitmaps;        // BITMAP0, BITMAP1, ...
    std::vector<MaskedImage> icons;     // the images of the icon group
};

Skin buildSkin();

}  // namespace kestrune::skin

#endif
