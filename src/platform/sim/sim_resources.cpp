#include "platform/sim/sim_resources.h"

#include "platform/dib.h"
#include "resources/embedded.h"

namespace kestrune::platform::sim {

using resources::findEmbedded;
using resources::ResourceType;

std::optional<Bitmap> SimResources::loadBitmap(std::string_view name) {
    if (name.empty()) return std::nullopt;
    const auto* found = findEmbedded(ResourceType::Bitmap, name);
    if (!found) return std::nullopt;
    return decodeDib(found->bytes);
}

bool SimResources::hasIconGroup(std::string_view name) {
    return !name.empty() && findEmbedded(ResourceType::IconGroup, name) != nullptr;
}

std::string SimResources::loadStringList(std::string_view name) {
    if (name.empty()) return {};
    const auto* found = findEmbedded(ResourceType::StringList, name);
    if (!found) return {};
    std::string bytes(found->bytes.begin(), found->bytes.end());
    if (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
    return bytes;
}

}  // namespace kestrune::platform::sim
