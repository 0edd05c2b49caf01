// THIVolume: the output volume of the wave-out device, which is the program's output level.
//
//   doSetVolume   reads left, then right, by the input rule, each converted to an integer,
//                 and sets the volume word left + right * 65536, computed in 32 unsigned bits
//                 (nothing is clamped; a value past 16 bits spills over)
//   doReadVolume  reads the volume word and fires onRightVolume with its high 16 bits, then
//                 onLeftVolume with its low 16 bits, both as integers; when there is no word
//                 to read, nothing fires
//
// Only the wave-out device is offered: the program never sets a MIDI volume.
#ifndef KESTRUNE_APP_OUTPUT_VOLUME_H
#define KESTRUNE_APP_OUTPUT_VOLUME_H

#include <cstdint>

#include "elements/links.h"
#include "platform/output_level.h"

namespace kestrune::app {

class THIVolume : public elements::Element {
public:
    const char* kind() const override { return "THIVolume"; }
    explicit THIVolume(platform::OutputLevel& level) : level_(level) {}

    elements::DataLink left;
    elements::DataLink right;
    elements::TData leftDefault = elements::TData(0);
    elements::TData rightDefault = elements::TData(0);

    elements::EventLink onRightVolume;
    elements::EventLink onLeftVolume;

    void doSetVolume(elements::TData& value, std::uint16_t index);
    void doReadVolume(elements::TData& value, std::uint16_t index);

    // The word doSetVolume sends for these channel values.
    static std::uint32_t volumeWord(std::int32_t leftLevel, std::int32_t rightLevel);

private:
    platform::OutputLevel& level_;
};

}  // namespace kestrune::app

#endif
