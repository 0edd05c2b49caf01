// The wave-out volume word of a device: left channel in the low 16 bits, right in the high.
#ifndef KESTRUNE_PLATFORM_WAVE_OUT_H
#define KESTRUNE_PLATFORM_WAVE_OUT_H

#include <cstdint>
#include <optional>

namespace kestrune::platform {

class WaveOut {
public:
    virtual ~WaveOut() = default;
    virtual std::optional<std::uint32_t> getVolume(unsigned device) = 0;   // waveOutGetVolume
    virtual bool setVolume(unsigned device, std::uint32_t word) = 0;       // waveOutSetVolume
};

}  // namespace kestrune::platform

#endif
