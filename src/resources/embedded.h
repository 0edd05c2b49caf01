// The resources that the executable carries, as the build generated them, as a table for the
// code that builds a simulation to hand it (Kestrune.exe reads the same bytes as real
// resources). The pictures' decoder is the platform's (platform/dib.h).
#ifndef KESTRUNE_RESOURCES_EMBEDDED_H
#define KESTRUNE_RESOURCES_EMBEDDED_H

#include <string_view>

#include "platform/resource_table.h"
#include "platform/types.h"

namespace kestrune::resources {

using platform::ResourceType;
using EmbeddedResource = platform::ResourceEntry;

// Every resource of the executable.
platform::ResourceTable embeddedResources();

// Found by name without regard to case; nullptr when missing.
const EmbeddedResource* findEmbedded(ResourceType type, std::string_view name);

}  // namespace kestrune::resources

#endif
