// The media devices, as MCI behaves under Wine.
//
// A test declares the playable paths and their lengths; opening anything else fails. The
// device follows from the extension: ".wav" opens the wave-audio device, ".mp3" and ".wma" the
// DirectShow device; any other extension opens nothing. Device ids start at 1 and only grow.
// A playing device's position follows the virtual clock from where it started.
//
// Wave audio: the position runs waveLead() ms ahead of the sound (500 by default), so it reads
// the length while the mode still says playing; the mode turns to stopped when the sound ends
// and the position stays at the length. Seeking to a position works and leaves it stopped.
// Resume on a stopped device answers 302.
// DirectShow: the position follows the sound; at the end the mode turns to stopped and the
// position reads where the last play from a position (or seek to start) put the start, 0 when
// there was none. A seek to a position is refused with 277 and leaves the device stopped where
// it was. Resume on a stopped device answers 0 and it stays stopped.
// Both: stop does not rewind; a play without a position goes on from where the device is.
// A play with MCI_WAIT returns when the sound has ended; the model ends it at once without
// moving the clock.
//
// Every command is logged as one line: "open PATH", "play [from N] wait|notify", "pause ...",
// "resume ...", "stop ...", "seek to N ...", "seek to start ...", "close ...",
// "status mode|position|length". A command on an unknown device is logged, does nothing and
// answers 257.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_MEDIA_H
#define KESTRUNE_PLATFORM_SIM_SIM_MEDIA_H

#include <map>
#include <string>
#include <vector>

#include "platform/media.h"

namespace kestrune::platform::sim {

class SimClock;
class SimFiles;

class SimMedia : public Media {
public:
    SimMedia(const SimClock& clock, SimFiles& files) : clock_(clock), files_(files) {}

    std::optional<MediaDevice> open(const std::string& elementAnsi) override;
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

    void declare(const std::string& path, std::uint32_t lengthMs);
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    std::vector<MediaDevice> openDevices() const;
    void setWaveLead(int ms) { waveLead_ = ms; }
    int waveLead() const { return waveLead_; }

private:
    struct Device {
        bool wave = false;
        std::uint32_t length = 0;
        MediaMode mode = MediaMode::Stopped;
        std::uint32_t position = 0;       // where the sound is, as of `since`
        std::int64_t since = 0;           // when a play started or resumed
        std::uint32_t segmentStart = 0;   // DirectShow: what the position reads after the end
    };
    Device* find(MediaDevice id);
    void settle(Device& d);               // applies the end of the sound if it has come
    std::uint32_t soundPosition(const Device& d) const;
    void note(std::string line, Completion how);

    const SimClock& clock_;
    SimFiles& files_;
    std::map<std::string, std::uint32_t> declared_;   // folded path -> length
    std::map<MediaDevice, Device> devices_;
    MediaDevice nextId_ = 1;
    int waveLead_ = 500;
    std::vector<std::string> log_;
};

}  // namespace kestrune::platform::sim

#endif
