// The volume control of the speakers destination in the mixer of wave-out device 0, open for
// the life of the object. Under Wine it is the volume of this process's own wave-out streams
// (see output_level_win32.h); on Windows it is the whole system's, so only a road that Windows
// never takes may open it.
#ifndef KESTRUNE_PLATFORM_WIN32_MIXER_VOLUME_WIN32_H
#define KESTRUNE_PLATFORM_WIN32_MIXER_VOLUME_WIN32_H

#include <windows.h>
#include <mmsystem.h>

#include <cstdint>

namespace kestrune::platform::win32 {

class MixerVolume {
public:
    MixerVolume();
    ~MixerVolume();
    MixerVolume(const MixerVolume&) = delete;
    MixerVolume& operator=(const MixerVolume&) = delete;

    // Sets the control to the volume word's channels (0 to 65535 each; a control of one
    // channel takes their mean). False where there is no such control or it refuses.
    bool set(std::uint32_t word);

private:
    HMIXER mixer_ = nullptr;
    DWORD control_ = 0;
    DWORD channels_ = 0;   // 0: no control found
};

}  // namespace kestrune::platform::win32

#endif
