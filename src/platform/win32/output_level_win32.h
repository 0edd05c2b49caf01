// The program's output level where the wave-out call on the device number fails.
//
// Wine accepts only open wave-out handles in waveOutSetVolume, so a level set by device number
// would silently do nothing. The wave-out service then hands the word here: it is kept as the
// program's output level and applied to every open media device, and to each device opened
// afterwards, as that device's MCI volume (MCI_SETAUDIO, item volume, 0 to 1000). Wine takes
// the command's left and right items each as the whole volume, so the mean of the two
// channels is what is applied. Under Wine the MP3 and WMA device follow it; the WAV device
// answers success and keeps playing at full level.
#ifndef KESTRUNE_PLATFORM_WIN32_OUTPUT_LEVEL_WIN32_H
#define KESTRUNE_PLATFORM_WIN32_OUTPUT_LEVEL_WIN32_H

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/media.h"

namespace kestrune::platform::win32 {

class OutputLevel {
public:
    // Keeps `word` (left channel in the low 16 bits) and applies it to the open devices.
    void set(std::uint32_t word);
    // The media service reports each device it opened and closed.
    void opened(MediaDevice device);
    void closed(MediaDevice device);

    std::optional<std::uint32_t> word() const { return word_; }

    // The device volume, 0 to 1000, for a volume word: the mean of the two channels.
    static std::uint32_t deviceVolume(std::uint32_t word);

private:
    void apply(MediaDevice device) const;

    std::optional<std::uint32_t> word_;
    std::vector<MediaDevice> open_;
};

}  // namespace kestrune::platform::win32

#endif
