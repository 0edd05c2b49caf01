/*
 * Goes to wave-out device 0 first. Once a set() is refused there, kept_ holds the word, which goes
 * to the mixer and through apply() to each device in open_. opened() and closed() maintain that
 * list, and a device opened later receives the kept level at once.
 */
#include "platform/win32/output_level_win32.h"

#include <windows.h>
#include <mmsystem.h>
#include <digitalv.h>

#include <algorithm>

namespace kestrune::platform::win32 {
namespace {

constexpr UINT_PTR kDevice = 0;

}  // namespace

std::uint32_t Win32OutputLevel::deviceVolume(std::uint32_t word) {
    const std::uint64_t channels = (word & 0xFFFFu) + (word >> 16);
    constexpr std::uint64_t kFullBoth = 2 * 0xFFFFull;
    // Adding half the divisor rounds to the nearest step: 0x8000FFFF sums to 98303 and gives 750,
    // and 0xFFFFFFFF gives exactly 1000.
    return std::uint32_t((channels * 1000 + kFullBoth / 2) / kFullBoth);
}

std::optional<std::uint32_t> Win32OutputLevel::get() {
    DWORD word = 0;
    if (waveOutGetVolume(reinterpret_cast<HWAVEOUT>(kDevice), &word) == MMSYSERR_NOERROR) return std::uint32_t(word);
    // Empty until a set() has been refused.
    return kept_;
}

void Win32OutputLevel::set(std::uint32_t word) {
    if (waveOutSetVolume(reinterpret_cast<HWAVEOUT>(kDevice), DWORD(word)) == MMSYSERR_NOERROR) return;
    kept_ = word;
    if (!mixer_) mixer_.emplace();
    mixer_->set(word);
    for (MediaDevice device : open_) apply(device);
}

void Win32OutputLevel::opened(MediaDevice device) {
    if (std::find(open_.begin(), open_.end(), device) == open_.end()) open_.push_back(device);
    if (kept_) apply(device);
}

void Win32OutputLevel::closed(MediaDevice device) { std::erase(open_, device); }

void Win32OutputLevel::apply(MediaDevice device) const {
    MCI_DGV_SETAUDIO_PARMSA params{};
    params.dwItem = MCI_DGV_SETAUDIO_VOLUME;
    // Needs kept_ to hold a value: set() assigns it before the loop and opened() tests it.
    params.dwValue = deviceVolume(*kept_);
    // A device without the command (or a level it refuses) stays as it is: nothing to report.
    mciSendCommandA(device, MCI_SETAUDIO, MCI_DGV_SETAUDIO_ITEM | MCI_DGV_SETAUDIO_VALUE, DWORD_PTR(&params));
}

}  // namespace kestrune::platform::win32
