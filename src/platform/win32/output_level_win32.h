// The program's output level over winmm.
//
// Where waveOutSetVolume on device 0 succeeds, that call is the whole road: on Windows Vista
// and later it sets this program's own volume in the system mixer, which every media device
// follows. Wine 8 refuses device numbers there (MMSYSERR_INVALHANDLE: it accepts only open
// handles), so where the call is refused the level is kept and goes by two roads, each reaching
// the devices the other does not:
//   - the speakers volume in wave-out device 0's mixer (mixer_volume_win32.h): Wine maps it to
//     the volume of this process's own wave-out streams, the ones the WAV device plays
//     through, at once and for streams opened later; other programs and the sink keep theirs.
//     Wine takes the first channel's value for both;
//   - MCI_SETAUDIO (item volume, 0 to 1000) on every open media device and on each one opened
//     afterwards: the MP3/WMA device follows it, the WAV device answers 0 and ignores it. Wine
//     takes the command's left and right items each as the whole volume, so the mean of the
//     two channels is what is applied.
// The mixer is opened at the first refused call, never before: on Windows its speakers volume
// is the whole system's.
//
// get(): waveOutGetVolume on device 0, or the kept level where that is refused.
#ifndef KESTRUNE_PLATFORM_WIN32_OUTPUT_LEVEL_WIN32_H
#define KESTRUNE_PLATFORM_WIN32_OUTPUT_LEVEL_WIN32_H

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/media.h"
#include "platform/output_level.h"
#include "platform/win32/mixer_volume_win32.h"

namespace kestrune::platform::win32 {

class Win32OutputLevel final : public OutputLevel {
public:
    std::optional<std::uint32_t> get() override;
    void set(std::uint32_t word) override;

    // The media service reports each device it opened and closed.
    void opened(MediaDevice device);
    void closed(MediaDevice device);

    // The device volume, 0 to 1000, for a volume word: the mean of the two channels.
    static std::uint32_t deviceVolume(std::uint32_t word);

private:
    void apply(MediaDevice device) const;

    std::optional<std::uint32_t> kept_;   // set only where the wave-out call was refused
    std::optional<MixerVolume> mixer_;
    std::vector<MediaDevice> open_;
};

}  // namespace kestrune::platform::win32

#endif
