// The media devices, as MCI behaves under Wine.
//
// A test declares the playable paths and their lengths; opening anything else fails. The
// device follows from the extension: ".wav" opens the wave-audio device, ".mp3" and ".wma" the
// DirectShow device; any other extension opens nothing. The MPEG-video device, named, opens
// every declared path whatever its extension, as the DirectShow device (under Wine it is that
// device: the media framework decodes the file). Device ids start at 1 and only grow.
// A playing device's position follows the virtual clock from where it started.
//
// Wave audio: the position reads waveLead() ms ahead of the sound (500 by default) while the
// device plays or is paused (the data handed to the output is read ahead), so it reads the
// length while the mode still says playing; the mode turns to stopped when the sound ends and
// the position stays at the length. A stop keeps the position it read: what was read ahead is
// dropped, and a play goes on from there. Seeking to a position works and leaves it stopped.
// Pause and resume on a stopped device answer 302.
// DirectShow: the position follows the sound. The device keeps a rest position: 0 at first,
// set by a play from a position, a pause and a seek to the start. A stop, a refused seek and
// the end of the sound leave it stopped at the rest position, and a play without a position
// starts from there. A seek to a position is refused with 277. Resume on a stopped device
// answers 0 and it stays stopped; pause on a stopped device answers 0 and it reads paused.
// Both: a play without a position goes on from where the device is.
// A play with MCI_WAIT returns when the sound has ended; the model ends it at once without
// moving the clock.
//
// Completion notifications, posted to the loop through the clock (SimClock::post) and handed
// to the receiver as it takes them. The wave device sends its own id, DirectShow 0. A play
// with MCI_NOTIFY awaits its notice: Successful when its sound ends (the wave device reads
// stopped at its length by then; DirectShow still reads playing at its length for
// kDirectShowStopLag ms more), Aborted at once when a stop, a seek (refused or not), another
// play or the close ends it first; a pause with MCI_WAIT holds it until a resume plays on. The
// wave device played from a pause is the exception: Superseded for the paused play and at
// once Successful for the new one, which then sends nothing at its end; played with nothing
// left to play (stopped at its length) it sends nothing at all. Stop and seek with MCI_NOTIFY
// send their own Successful on the wave device, and only the seek to the start does on
// DirectShow. Pause and resume are sent waiting; their own notices are not modelled. Test
// knobs: setNoticeDelay (the loop takes each notice that much later), setNoticesSent(false)
// (no device sends any).
//
// Sound: every device follows the program's output level, open or opened later. A playing
// device sounds at kToneLevel (the RMS of the committed tones) times the mean of the level's
// two channels over 65535; sound() is what all the playing devices sound together.
//
// Every command is logged as one line: "open PATH", "open PATH type mpegvideo", "play [from
// N] wait|notify", "pause ...", "resume ...", "stop ...", "seek to N ...", "seek to start
// ...", "close ...", "status mode|position|length". A command on an unknown device is
// logged, does nothing and answers 257.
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
    SimMedia(SimClock& clock, SimFiles& files) : clock_(clock), files_(files) {}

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
    void onNotice(std::function<void(MediaDevice, Notice)> receiver) override { receiver_ = std::move(receiver); }

    void declare(const std::string& path, std::uint32_t lengthMs);
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    std::vector<MediaDevice> openDevices() const;
    void setWaveLead(int ms) { waveLead_ = ms; }
    int waveLead() const { return waveLead_; }
    void setOutputWord(std::uint32_t word) { outputWord_ = word; }
    double sound();
    void setNoticeDelay(int ms) { noticeDelay_ = ms; }
    void setNoticesSent(bool sent) { noticesSent_ = sent; }

    static constexpr double kToneLevel = 0.354;
    static constexpr int kDirectShowStopLag = 1;

private:
    struct Device {
        bool wave = false;
        std::uint32_t length = 0;
        MediaMode mode = MediaMode::Stopped;
        std::uint32_t position = 0;       // where the sound is, as of `since`
        std::int64_t since = 0;           // when a play started or resumed
        std::uint32_t rest = 0;           // DirectShow: where a stop or the end leaves it
        bool awaited = false;             // a play with MCI_NOTIFY awaits its notice
        int endPost = 0;                  // its notice, posted for the end while it plays
    };
    Device* find(MediaDevice id);
    std::optional<MediaDevice> openDeclared(const std::string& elementAnsi, bool wave);
    void settle(Device& d);               // applies the end of the sound if it has come
    void halt(Device& d);                 // stopped by a command
    std::uint32_t soundPosition(const Device& d) const;
    std::uint32_t reading(const Device& d) const;   // what a position query answers
    void note(std::string line, Completion how);
    std::int64_t soundEnds(const Device& d) const;  // of a playing device
    void send(MediaDevice id, const Device& d, Notice notice);
    void abortAwaited(MediaDevice id, Device& d);
    void awaitEnd(MediaDevice id, Device& d);

    SimClock& clock_;
    SimFiles& files_;
    std::map<std::string, std::uint32_t> declared_;   // folded path -> length
    std::map<MediaDevice, Device> devices_;
    MediaDevice nextId_ = 1;
    int waveLead_ = 500;
    std::uint32_t outputWord_ = 0xFFFFFFFFu;
    std::vector<std::string> log_;
    std::function<void(MediaDevice, Notice)> receiver_;
    int noticeDelay_ = 0;
    bool noticesSent_ = true;
};

}  // namespace kestrune::platform::sim

#endif
