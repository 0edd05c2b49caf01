// The wave-out volume word, straight through waveOutGetVolume / waveOutSetVolume with the
// device number as the handle argument, as the API allows (on Windows Vista and later that is
// the program's own volume in the mixer). Wine 8 answers MMSYSERR_INVALHANDLE (5) to both for
// device 0: it accepts only open handles there. So the getter gives nothing there, and a set
// the call refuses goes to the output level instead, which makes the program's media devices
// follow it (see output_level_win32.h). The setter's answer stays the wave-out call's own.
#ifndef KESTRUNE_PLATFORM_WIN32_WAVE_OUT_WIN32_H
#define KESTRUNE_PLATFORM_WIN32_WAVE_OUT_WIN32_H

#include "platform/wave_out.h"
#include "platform/win32/output_level_win32.h"

namespace kestrune::platform::win32 {

class Win32WaveOut final : public WaveOut {
public:
    explicit Win32WaveOut(OutputLevel& level) : level_(level) {}

    std::optional<std::uint32_t> getVolume(unsigned device) override;
    bool setVolume(unsigned device, std::uint32_t word) override;

private:
    OutputLevel& level_;
};

}  // namespace kestrune::platform::win32

#endif
