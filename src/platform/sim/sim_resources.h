// Resources served from the table the simulation was built with (the code that builds it hands
// it the one the executable carries), found by name without regard to case. An empty table
// serves nothing.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_RESOURCES_H
#define KESTRUNE_PLATFORM_SIM_SIM_RESOURCES_H

#include "platform/resource_table.h"
#include "platform/resources.h"

namespace kestrune::platform::sim {

class SimResources : public Resources {
public:
    explicit SimResources(ResourceTable table) : table_(table) {}

    std::optional<Bitmap> loadBitmap(std::string_view name) override;
    bool hasIconGroup(std::string_view name) override;
    std::string loadStringList(std::string_view name) override;

private:
    ResourceTable table_;
};

}  // namespace kestrune::platform::sim

#endif
