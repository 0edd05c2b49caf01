/*
 * Copies a clipped, opaque block of pixels between two pictures, with doDraw supplying the offset
 * and the repaint.
 */
#include "panels/img_bmp.h"

#include <algorithm>
#include <cstdint>

namespace kestrune::panels {

void copyOpaque(platform::Bitmap& destination, const platform::Bitmap& source, platform::Point at) {
    if (destination.empty() || source.empty()) return;
    // 64 bits: an offset near the end of the int range must not wrap into the picture.
    const std::int64_t left = std::max<std::int64_t>(0, at.x);
    const std::int64_t top = std::max<std::int64_t>(0, at.y);
    // Clipping is done once on the destination rectangle, so the loops need no bounds tests. With
    // at.x = -3, a source 10 wide and a destination 100 wide, dx runs 0 to 6 and reads source
    // columns 3 to 9. A picture wholly outside gives right <= left and copies nothing.
    const std::int64_t right = std::min<std::int64_t>(destination.width, std::int64_t(at.x) + source.width);
    const std::int64_t bottom = std::min<std::int64_t>(destination.height, std::int64_t(at.y) + source.height);
    for (std::int64_t dy = top; dy < bottom; ++dy) {
        const int sy = int(dy - at.y);
        for (std::int64_t dx = left; dx < right; ++dx) destination.at(int(dx), int(dy)) = source.at(int(dx - at.x), sy);
    }
}

void THIImg_Bmp::doDraw(elements::TData& value, std::uint16_t) {
    const std::int32_t atX = elements::readInput(x, value, xDefault).toInt();
    const std::int32_t atY = elements::readInput(y, value, yDefault).toInt();
    if (destination == nullptr || source == nullptr) return;
    copyOpaque(destination->picture(), source->picture(), {atX, atY});
    destination->repaint();
}

}  // namespace kestrune::panels
