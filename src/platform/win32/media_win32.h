// The MCI commands over mciSendCommandA, one call per command with exactly its flags (a close
// is sent after a pause, so that a playing device stops at once).
// MCI_NOTIFY commands name the backend's hidden window as the callback; it hands each
// MM_MCINOTIFY to the receiver as it comes, flags and device id as MCI gives them. Return codes are MCI's own. Every device opened and closed is reported to the
// output level, which gives it the program's level where wave-out volume cannot.
#ifndef KESTRUNE_PLATFORM_WIN32_MEDIA_WIN32_H
#define KESTRUNE_PLATFORM_WIN32_MEDIA_WIN32_H

#include "platform/media.h"
#include "platform/win32/backend_context.h"
#include "platform/win32/output_level_win32.h"

namespace kestrune::platform::win32 {

class Win32Media final : public Media {
public:
    Win32Media(BackendContext& context, Win32OutputLevel& level) : context_(context), level_(level) {}

    std::optional<MediaDevice> open(const std::string& elementAnsi) override;
    std::optional<MediaDevice> openMpegVideo(const std::string& elementAnsi) override;
    std::uint32_t play(MediaDevice device, std::optional<std::uint32_t> from, Completion how) override;
    std::uint32_t pause(MediaDevice device, Completion how) override;
    std::uint32_t resume(MediaDevice device, Completion how) override;
    std::uint32_t stop(MediaDevice device, Completion how) override;
    std::uint32_t seekTo(MediaDevice device, std::uint32_t to, Completion how) override;
    std::uint32_t seekToStart(MediaDevice device, Completion how) override;
    std::uint32_t close(MediaDevice device, Completion how) override;

    std::optional<MediaMode> mode(MediaDevice device) override;
    std::optional<std::uint32_t> position(MediaDevice device) override;
    std::optional<std::uint32_t> length(MediaDevice device) override;
    void onNotice(std::function<void(MediaDevice, Notice)> receiver) override {
        context_.onMediaNotice = std::move(receiver);
    }

private:
    std::optional<MediaDevice> openDevice(const std::string& elementAnsi, const char* type);
    std::uint32_t generic(MediaDevice device, unsigned command, Completion how);
    std::optional<std::uint32_t> status(MediaDevice device, unsigned item);
    DWORD_PTR callback() const;

    BackendContext& context_;
    Win32OutputLevel& level_;
};

}  // namespace kestrune::platform::win32

#endif
