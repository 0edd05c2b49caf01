/*
 * Looks resources up by type and name in the simulation's table; an empty or unknown name gives no
 * bitmap, no icon group or an empty list rather than an error.
 */
#include "platform/sim/sim_resources.h"

#include "platform/dib.h"

namespace kestrune::platform::sim {

std::optional<Bitmap> SimResources::loadBitmap(std::string_view name) {
    if (name.empty()) return std::nullopt;
    const auto* found = findResource(table_, ResourceType::Bitmap, name);
    if (!found) return std::nullopt;
    return decodeDib(found->bytes);
}

bool SimResources::hasIconGroup(std::string_view name) {
    return !name.empty() && findResource(table_, ResourceType::IconGroup, name) != nullptr;
}

std::string SimResources::loadStringList(std::string_view name) {
    if (name.empty()) return {};
    const auto* found = findResource(table_, ResourceType::StringList, name);
    if (!found) return {};
    std::string bytes(found->bytes.begin(), found->bytes.end());
    // One closing NUL is dropped; NULs before it stay in the returned bytes.
    if (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
    return bytes;
}

}  // namespace kestrune::platform::sim
