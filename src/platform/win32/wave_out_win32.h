// The wave-out volume word, straight through waveOutGetVolume / waveOutSetVolume with the
// device number as the handle argument, as the API allows. Wine 8 answers
// MMSYSERR_INVALHANDLE (5) to both for device 0: it accepts only open handles there, so under
// Wine the getter gives nothing and the setter reports failure. That is Wine's answer and is
// passed on as it is.
#ifndef KESTRUNE_PLATFORM_WIN32_WAVE_OUT_WIN32_H
#define KESTRUNE_PLATFORM_WIN32_WAVE_OUT_WIN32_H

#include "platform/wave_out.h"

namespace kestrune::platform::win32 {

class Win32WaveOut final : public WaveOut {
public:
    std::optional<std::uint32_t> getVolume(unsigned device) override;
    bool setVolume(unsigned device, std::uint32_t word) override;
};

}  // namespace kestrune::platform::win32

#endif
