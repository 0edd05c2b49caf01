// Resources served from the generated table the executable carries, found by name without
// regard to case. Built without that table (while the resource library is still a stub), it
// serves nothing.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_RESOURCES_H
#define KESTRUNE_PLATFORM_SIM_SIM_RESOURCES_H

#include "platform/resources.h"

namespace kestrune::platform::sim {

class SimResources : public Resources {
public:
    std::optional<Bitmap> loadBitmap(std::string_view name) override;
    bool hasIconGroup(std::string_view name) override;
    std::string loadStringList(std::string_view name) override;
};

}  // namespace kestrune::platform::sim

#endif
