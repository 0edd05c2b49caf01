#include "platform/resource_table.h"

namespace kestrune::platform {
namespace {

// Resource names are ASCII; the loader folds case the same way.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

}  // namespace

const ResourceEntry* findResource(ResourceTable table, ResourceType type, std::string_view name) {
    for (const ResourceEntry& r : table) {
        if (r.type == type && sameName(r.name, name)) return &r;
    }
    return nullptr;
}

}  // namespace kestrune::platform
