/*
 * Replaces the held picture only when a bitmap loads, by moving the loaded one in.
 */
#include "panels/bitmap.h"

namespace kestrune::panels {

void THIBitmap::loadPicture(platform::Resources& resources, std::string_view name) {
    if (auto bitmap = resources.loadBitmap(name)) picture_ = std::move(*bitmap);
}

}  // namespace kestrune::panels
