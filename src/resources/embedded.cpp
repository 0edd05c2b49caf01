/*
 * Looks up a resource by type and name in the embedded table.
 */
#include "resources/embedded.h"

namespace kestrune::resources {

const EmbeddedResource* findEmbedded(ResourceType type, std::string_view name) {
    return platform::findResource(embeddedResources(), type, name);
}

}  // namespace kestrune::resources
