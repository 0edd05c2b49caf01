/*
 * Sets the speaker volume through the mixer of wave-out device 0. The constructor goes from mixer
 * to speaker line to that line's volume control, each step needing the one before, and sets the
 * channel count last; set refuses while that count is 0.
 */
#include "platform/win32/mixer_volume_win32.h"

namespace kestrune::platform::win32 {

MixerVolume::MixerVolume() {
    if (mixerOpen(&mixer_, 0, 0, 0, MIXER_OBJECTF_WAVEOUT) != MMSYSERR_NOERROR) {
        mixer_ = nullptr;
        return;
    }
    const auto object = reinterpret_cast<HMIXEROBJ>(mixer_);
    MIXERLINEA line{};
    line.cbStruct = sizeof line;
    line.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
    if (mixerGetLineInfoA(object, &line, MIXER_GETLINEINFOF_COMPONENTTYPE | MIXER_OBJECTF_HMIXER) != MMSYSERR_NOERROR)
        return;
    MIXERCONTROLA control{};
    MIXERLINECONTROLSA controls{};
    controls.cbStruct = sizeof controls;
    controls.dwLineID = line.dwLineID;
    controls.dwControlType = MIXERCONTROL_CONTROLTYPE_VOLUME;
    controls.cControls = 1;
    controls.cbmxctrl = sizeof control;
    controls.pamxctrl = &control;
    if (mixerGetLineControlsA(object, &controls, MIXER_GETLINECONTROLSF_ONEBYTYPE | MIXER_OBJECTF_HMIXER) !=
        MMSYSERR_NOERROR)
        return;
    control_ = control.dwControlID;
    // A uniform control takes one value for all its channels, as does a line with a single
    // channel.
    channels_ = (control.fdwControl & MIXERCONTROL_CONTROLF_UNIFORM) || line.cChannels < 2 ? 1 : 2;
}

MixerVolume::~MixerVolume() {
    if (mixer_) mixerClose(mixer_);
}

bool MixerVolume::set(std::uint32_t word) {
    if (channels_ == 0) return false;
    const DWORD left = word & 0xFFFFu, right = word >> 16;
    // The low half is left, the high half right. For one channel they are averaged, halves rounded
    // up: 0x40008000 gives (32768 + 16384 + 1) / 2 = 24576, and the second entry is not read.
    MIXERCONTROLDETAILS_UNSIGNED values[2] = {{channels_ == 1 ? (left + right + 1) / 2 : left}, {right}};
    MIXERCONTROLDETAILS details{};
    details.cbStruct = sizeof details;
    details.dwControlID = control_;
    details.cChannels = channels_;
    details.cbDetails = sizeof values[0];
    details.paDetails = values;
    return mixerSetControlDetails(reinterpret_cast<HMIXEROBJ>(mixer_), &details,
                                  MIXER_SETCONTROLDETAILSF_VALUE | MIXER_OBJECTF_HMIXER) == MMSYSERR_NOERROR;
}

}  // namespace kestrune::platform::win32
