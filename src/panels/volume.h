// THIVolume: the output volume of the wave-out device.
//
//   doSetVolume   reads left, then right, by the input rule, each converted to an integer,
//                 and sets device 0's volume word to left + right * 65536, computed in 32
//                 unsigned bits (nothing is clamped; a value past 16 bits spills over); the
//                 answer of the call is not looked at
//   doReadVolume  reads device 0's volume word and fires onRightVolume with its high 16 bits,
//                 then onLeftVolume with its low 16 bits, both as integers; when the read
//                 fails there is no word, and nothing fires
//
// Only the wave-out device is offered: the program never sets a MIDI volume.
#ifndef KESTRUNE_PANELS_VOLUME_H
#define KESTRUNE_PANELS_VOLUME_H

#include <cstdint>

#include "elements/links.h"
#include "platform/wave_out.h"

namespace kestrune::panels {

class THIVolume : public elements::Element {
public:
    const char* kind() const override { return "THIVolume"; }
    explicit THIVolume(platform::WaveOut& waveOut) : waveOut_(waveOut) {}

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
    platform::WaveOut& waveOut_;
};

}  // namespace kestrune::panels

#endif
