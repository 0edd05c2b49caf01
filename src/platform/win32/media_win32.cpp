#include "platform/win32/media_win32.h"

#include <windows.h>
#include <mmsystem.h>

namespace kestrune::platform::win32 {
namespace {

// MCI_WAIT returns when the command is finished. MCI_NOTIFY returns at once, so a 0 then says that
// the command was accepted, not that it is done.
DWORD completionFlag(Completion how) { return how == Completion::Wait ? MCI_WAIT : MCI_NOTIFY; }

bool waveDevice(MediaDevice device) {
    MCI_GETDEVCAPS_PARMS caps{};
    caps.dwItem = MCI_GETDEVCAPS_DEVICE_TYPE;
    return mciSendCommandA(device, MCI_GETDEVCAPS, MCI_GETDEVCAPS_ITEM | MCI_WAIT, DWORD_PTR(&caps)) == 0 &&
           caps.dwReturn == MCI_DEVTYPE_WAVEFORM_AUDIO;
}

}  // namespace

DWORD_PTR Win32Media::callback() const { return reinterpret_cast<DWORD_PTR>(context_.messageWindow); }

// No device type: the system picks the device from the file's extension.
std::optional<MediaDevice> Win32Media::open(const std::string& elementAnsi) { return openDevice(elementAnsi, nullptr); }
std::optional<MediaDevice> Win32Media::openMpegVideo(const std::string& elementAnsi) {
    return openDevice(elementAnsi, "mpegvideo");
}

std::optional<MediaDevice> Win32Media::openDevice(const std::string& elementAnsi, const char* type) {
    MCI_OPEN_PARMSA params{};
    params.lpstrElementName = elementAnsi.c_str();
    params.lpstrDeviceType = type;
    // Without an alias the element's name is the device's alias, and a second open of a file
    // that is open fails (265, MCIERR_DUPLICATE_ALIAS): a track opened ahead can be the one
    // that plays.
    // The count lives outside the object: a member moved every later object in the program's
    // one frame past the reach of a short displacement, which cost more than this whole open.
    static unsigned opens;
    char alias[12];
    wsprintfA(alias, "k%u", ++opens);
    params.lpstrAlias = alias;
    if (mciSendCommandA(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_OPEN_ALIAS | (type ? MCI_OPEN_TYPE : 0),
                        DWORD_PTR(&params)) != 0)
        return std::nullopt;
    level_.opened(MediaDevice(params.wDeviceID));
    return MediaDevice(params.wDeviceID);
}

std::uint32_t Win32Media::play(MediaDevice device, std::optional<std::uint32_t> from, Completion how) {
    MCI_PLAY_PARMS params{};
    params.dwCallback = callback();
    DWORD flags = completionFlag(how);
    // A start of 0 plays from the beginning, while no value leaves MCI_FROM out and plays on from
    // the current position.
    if (from) {
        flags |= MCI_FROM;
        params.dwFrom = *from;
    }
    return std::uint32_t(mciSendCommandA(device, MCI_PLAY, flags, DWORD_PTR(&params)));
}

// Serves the commands that need no parameter beyond the callback window.
std::uint32_t Win32Media::generic(MediaDevice device, unsigned command, Completion how) {
    MCI_GENERIC_PARMS params{};
    params.dwCallback = callback();
    return std::uint32_t(mciSendCommandA(device, command, completionFlag(how), DWORD_PTR(&params)));
}

std::uint32_t Win32Media::pause(MediaDevice device, Completion how) { return generic(device, MCI_PAUSE, how); }
std::uint32_t Win32Media::resume(MediaDevice device, Completion how) { return generic(device, MCI_RESUME, how); }
std::uint32_t Win32Media::stop(MediaDevice device, Completion how) { return generic(device, MCI_STOP, how); }
std::uint32_t Win32Media::close(MediaDevice device, Completion how) {
    // A playing wave device closed as it is would first play out the buffers it has queued
    // (Wine's: a third to two thirds of a second, with the sender waiting); paused first, it
    // drops them and closes at once. Where nothing plays the pause is refused, and it is only
    // the close's answer that counts.
    generic(device, MCI_PAUSE, Completion::Wait);
    const std::uint32_t answer = generic(device, MCI_CLOSE, how);
    // A refused close leaves the device open, so the level is told only on success.
    if (answer == 0) level_.closed(device);
    return answer;
}

std::uint32_t Win32Media::seekTo(MediaDevice device, std::uint32_t to, Completion how) {
    // As the close: Wine's wave device seeking while it plays first plays out what it has
    // queued (555 to 565 ms, with the sender waiting); paused first, the seek takes 10 ms, and
    // it is stopped at the target either way (a stopped one refuses the pause). The DirectShow
    // device seeks in about a millisecond, and paused it would keep the paused position where
    // its refused seek otherwise goes back to where its play began, so only a wave device is.
    if (waveDevice(device)) generic(device, MCI_PAUSE, Completion::Wait);
    MCI_SEEK_PARMS params{};
    params.dwCallback = callback();
    params.dwTo = to;
    return std::uint32_t(mciSendCommandA(device, MCI_SEEK, completionFlag(how) | MCI_TO, DWORD_PTR(&params)));
}

// MCI_SEEK_TO_START carries the target in the flag itself, so dwTo is not filled in.
std::uint32_t Win32Media::seekToStart(MediaDevice device, Completion how) {
    MCI_SEEK_PARMS params{};
    params.dwCallback = callback();
    return std::uint32_t(
        mciSendCommandA(device, MCI_SEEK, completionFlag(how) | MCI_SEEK_TO_START, DWORD_PTR(&params)));
}

std::optional<std::uint32_t> Win32Media::status(MediaDevice device, unsigned item) {
    MCI_STATUS_PARMS params{};
    params.dwItem = item;
    // MCI_WAIT is needed because dwReturn is read as soon as the call returns; with no
    // notification asked for, no callback is set.
    if (mciSendCommandA(device, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, DWORD_PTR(&params)) != 0)
        return std::nullopt;
    return std::uint32_t(params.dwReturn);
}

std::optional<MediaMode> Win32Media::mode(MediaDevice device) {
    const auto value = status(device, MCI_STATUS_MODE);
    // An empty result means the query failed; Unknown means the device answered with a mode not
    // listed here.
    if (!value) return std::nullopt;
    switch (*value) {
    case MCI_MODE_NOT_READY: return MediaMode::NotReady;
    case MCI_MODE_STOP: return MediaMode::Stopped;
    case MCI_MODE_PLAY: return MediaMode::Playing;
    case MCI_MODE_RECORD: return MediaMode::Recording;
    case MCI_MODE_SEEK: return MediaMode::Seeking;
    case MCI_MODE_PAUSE: return MediaMode::Paused;
    case MCI_MODE_OPEN: return MediaMode::Open;
    default: return MediaMode::Unknown;
    }
}

std::optional<std::uint32_t> Win32Media::position(MediaDevice device) { return status(device, MCI_STATUS_POSITION); }
std::optional<std::uint32_t> Win32Media::length(MediaDevice device) { return status(device, MCI_STATUS_LENGTH); }

}  // namespace kestrune::platform::win32
