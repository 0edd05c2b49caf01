// Resources linked into the executable, found by name without regard to case.
#ifndef KESTRUNE_PLATFORM_RESOURCES_H
#define KESTRUNE_PLATFORM_RESOURCES_H

#include <optional>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace kestrune::platform {

class Resources {
public:
    virtual ~Resources() = default;
    // A bitmap resource as our own pixel buffer; nothing if the name is missing.
    virtual std::optional<Bitmap> loadBitmap(std::string_view name) = 0;
    virtual bool hasIconGroup(std::string_view name) = 0;
    // The raw bytes of a type-100 resource, its trailing zero byte removed; empty for the empty
    // name or a missing one.
    virtual std::string loadStringList(std::string_view name) = 0;
};

}  // namespace kestrune::platform

#endif
