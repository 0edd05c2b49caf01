// The MCI commands the media player sends, one call per command, with its flags explicit.
// Positions and lengths are in the device's default time format (milliseconds for the audio
// devices). A call on an unknown device has no effect and a status query on it gives nothing.
#ifndef KESTRUNE_PLATFORM_MEDIA_H
#define KESTRUNE_PLATFORM_MEDIA_H

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kestrune::platform {

using MediaDevice = std::uint32_t;

// MCI_WAIT returns when the device has done the command; MCI_NOTIFY returns at once and posts
// a completion notification, which reaches the receiver set with onNotice.
enum class Completion { Wait, Notify };

// What a completion notification says: MM_MCINOTIFY's flags.
enum class Notice : std::uint32_t { Successful = 1, Superseded = 2, Aborted = 4, Failure = 8 };

enum class MediaMode { NotReady, Stopped, Playing, Recording, Seeking, Paused, Open, Unknown };

class Media {
public:
    virtual ~Media() = default;

    // MCI_OPEN with MCI_OPEN_ELEMENT only: the system picks the device from the extension.
    virtual std::optional<MediaDevice> open(const std::string& elementAnsi) = 0;
    // MCI_OPEN with MCI_OPEN_ELEMENT and MCI_OPEN_TYPE "mpegvideo": the MPEG-video device, which
    // hands the file to the system's media framework whatever its extension, so no extension
    // entry is read. It answers as it does for MP3: nothing opens where no decoder takes the file.
    virtual std::optional<MediaDevice> openMpegVideo(const std::string& elementAnsi) = 0;
    // MCI_PLAY, optionally with MCI_FROM; no end position.
    virtual std::uint32_t play(MediaDevice device, std::optional<std::uint32_t> from, Completion how) = 0;
    virtual std::uint32_t pause(MediaDevice device, Completion how) = 0;
    virtual std::uint32_t resume(MediaDevice device, Completion how) = 0;
    virtual std::uint32_t stop(MediaDevice device, Completion how) = 0;
    // MCI_SEEK with MCI_TO `to`.
    virtual std::uint32_t seekTo(MediaDevice device, std::uint32_t to, Completion how) = 0;
    // MCI_SEEK with MCI_SEEK_TO_START.
    virtual std::uint32_t seekToStart(MediaDevice device, Completion how) = 0;
    virtual std::uint32_t close(MediaDevice device, Completion how) = 0;

    // MCI_STATUS with MCI_STATUS_ITEM and MCI_WAIT; nothing when the query fails.
    virtual std::optional<MediaMode> mode(MediaDevice device) = 0;
    virtual std::optional<std::uint32_t> position(MediaDevice device) = 0;
    virtual std::optional<std::uint32_t> length(MediaDevice device) = 0;

    // The receiver of the completion notifications, called from the message loop as each one
    // is taken, with the device that sent it. Devices differ in what they send and when (see
    // the contract suite): some send 0 in place of their own id, so that a notification alone
    // cannot say whose it is. One receiver at a time; an empty one drops them.
    virtual void onNotice(std::function<void(MediaDevice, Notice)> receiver) = 0;
};

}  // namespace kestrune::platform

#endif
