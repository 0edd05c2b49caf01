/*
 * Packs two channel levels into one volume word and splits it again, keeping no level of its own.
 */
#include "app/output_volume.h"

namespace kestrune::app {

std::uint32_t THIVolume::volumeWord(std::int32_t leftLevel, std::int32_t rightLevel) {
    // Unsigned because ordinary levels pass the signed range: 40000 on both sides gives 40000 +
    // 2621440000 = 2621480000.
    return std::uint32_t(leftLevel) + std::uint32_t(rightLevel) * 65536u;
}

void THIVolume::doSetVolume(elements::TData& value, std::uint16_t) {
    const std::int32_t l = elements::readInput(left, value, leftDefault).toInt();
    const std::int32_t r = elements::readInput(right, value, rightDefault).toInt();
    level_.set(volumeWord(l, r));
}

void THIVolume::doReadVolume(elements::TData&, std::uint16_t) {
    const auto word = level_.get();
    if (!word) return;
    elements::fire(onRightVolume, elements::TData(std::int32_t(*word >> 16)));
    elements::fire(onLeftVolume, elements::TData(std::int32_t(*word & 0xFFFFu)));
}

}  // namespace kestrune::app
