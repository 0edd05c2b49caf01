#include "platform/win32/output_level_win32.h"

#include <windows.h>
#include <mmsystem.h>
#include <digitalv.h>

#include <algorithm>

namespace kestrune::platform::win32 {

std::uint32_t OutputLevel::deviceVolume(std::uint32_t word) {
    const std::uint64_t channels = (word & 0xFFFFu) + (word >> 16);
    constexpr std::uint64_t kFullBoth = 2 * 0xFFFFull;
    return std::uint32_t((channels * 1000 + kFullBoth / 2) / kFullBoth);
}

void OutputLevel::set(std::uint32_t word) {
    word_ = word;
    for (MediaDevice device : open_) apply(device);
}

void OutputLevel::opened(MediaDevice device) {
    if (std::find(open_.begin(), open_.end(), device) == open_.end()) open_.push_back(device);
    if (word_) apply(device);
}

void OutputLevel::closed(MediaDevice device) { std::erase(open_, device); }

void OutputLevel::apply(MediaDevice device) const {
    MCI_DGV_SETAUDIO_PARMSA params{};
    params.dwItem = MCI_DGV_SETAUDIO_VOLUME;
    params.dwValue = deviceVolume(*word_);
    // A device without the command (or a level it refuses) stays as it is: nothing to report.
    mciSendCommandA(device, MCI_SETAUDIO, MCI_DGV_SETAUDIO_ITEM | MCI_DGV_SETAUDIO_VALUE, DWORD_PTR(&params));
}

}  // namespace kestrune::platform::win32
