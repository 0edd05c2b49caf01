// A table of resources as the build generated them: what the simulation serves, handed to it
// by the code that builds it.
#ifndef KESTRUNE_PLATFORM_RESOURCE_TABLE_H
#define KESTRUNE_PLATFORM_RESOURCE_TABLE_H

#include <span>
#include <string_view>

namespace kestrune::platform {

enum class ResourceType {
    Bitmap,      // RT_BITMAP: BITMAPINFOHEADER followed by the pixels (no file header)
    IconGroup,   // RT_GROUP_ICON: the group directory
    Icon,        // RT_ICON: one image, named by its number ("1", "2")
    StringList,  // type 100: Windows-1251 items separated by CR LF, then one zero byte
};

struct ResourceEntry {
    ResourceType type;
    std::string_view name;
    std::span<const unsigned char> bytes;   // exactly what the .rc links in
};

using ResourceTable = std::span<const ResourceEntry>;

// Found by name without regard to case, as the Windows loader finds it; nullptr when missing.
const ResourceEntry* findResource(ResourceTable table, ResourceType type, std::string_view name);

}  // namespace kestrune::platform

#endif
