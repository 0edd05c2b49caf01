/*
 * Reads and writes a wave-out device's volume word, with the output level as the fallback for
 * writes.
 */
#include "platform/win32/wave_out_win32.h"

#include <windows.h>
#include <mmsystem.h>

namespace kestrune::platform::win32 {

std::optional<std::uint32_t> Win32WaveOut::getVolume(unsigned device) {
    DWORD word = 0;
    if (waveOutGetVolume(reinterpret_cast<HWAVEOUT>(UINT_PTR(device)), &word) != MMSYSERR_NOERROR)
        return std::nullopt;
    return std::uint32_t(word);
}

bool Win32WaveOut::setVolume(unsigned device, std::uint32_t word) {
    if (waveOutSetVolume(reinterpret_cast<HWAVEOUT>(UINT_PTR(device)), DWORD(word)) == MMSYSERR_NOERROR) return true;
    // Reached on refusal alone; an accepted set leaves the output level at its earlier value.
    level_.set(word);
    return false;
}

}  // namespace kestrune::platform::win32
