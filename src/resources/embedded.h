// The resources that the executable carries, as the build generated them, for the backends
// that read them without the Windows loader (the simulation). The pictures' decoder is the
// platform's (platform/dib.h).
#ifndef KESTRUNE_RESOURCES_EMBEDDED_H
#define KESTRUNE_RESOURCES_EMBEDDED_H

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "platform/types.h"

namespace kestrune::resources {

enum class ResourceType {
    Bitmap,      // RT_BITMAP: BITMAPINFOHEADER followed by the pixels (no file header)
    IconGroup,   // RT_GROUP_ICON: the group directory
    Icon,        // RT_ICON: one image, named by its number ("1", "2")
    StringList,  // type 100: Windows-1251 items separated by CR LF, then one zero byte
};

struct EmbeddedResource {
    ResourceType type;
    std::string_view name;
    std::span<const unsigned char> bytes;   // exactly what the .rc links in
};

// Every resource of the executable.
std::span<const EmbeddedResource> embeddedResources();

// Found by name without regard to case; nullptr when missing.
const EmbeddedResource* findEmbedded(ResourceType type, std::string_view name);

}  // namespace kestrune::resources

#endif
