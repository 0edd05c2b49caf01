// Resources of the program's own module, found by the loader (names without regard to case).
#ifndef KESTRUNE_PLATFORM_WIN32_RESOURCES_WIN32_H
#define KESTRUNE_PLATFORM_WIN32_RESOURCES_WIN32_H

#include "platform/resources.h"
#include "platform/win32/backend_context.h"

namespace kestrune::platform::win32 {

class Win32Resources final : public Resources {
public:
    explicit Win32Resources(BackendContext& context) : context_(context) {}

    std::optional<Bitmap> loadBitmap(std::string_view name) override;
    bool hasIconGroup(std::string_view name) override;
    std::string loadStringList(std::string_view name) override;

private:
    BackendContext& context_;
};

}  // namespace kestrune::platform::win32

#endif
