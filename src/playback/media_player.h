// THIMediaPlayer: plays one file at a time through the media service and finds the end of a
// track from the device's completion notification, and by polling where none comes.
//
//   doPlay      reads the path through fileName. An existing file: closes the open device
//               (waiting), opens the path (on its device, see below) unless it was opened
//               ahead, plays it to the end with a notification, switches the end watch on.
//               A path that is
//               no file (missing, or a folder) leaves a playing device alone; with nothing
//               playing it is passed over as a file that cannot be opened is: the device is
//               closed and the watch goes on with no device, so its first tick ends it.
//   doStop      stop, then back to the start; watch off
//   doPause     pause if the device plays, otherwise resume (both waiting); the watch
//               follows the mode read afterwards
//   doPosition  with a length above 0: seek to the value and play on from there; watch on.
//               A seek asked within kSettle ms of the last one's return waits for that time
//               to pass and takes the place of any that waits already: the key repeats that
//               queue up behind a slow seek become one seek to the last target. While one
//               waits, getPosition reads its target; a play or a stop drops it, a pause makes it first.
//   getPosition, getLength   the device's answer in milliseconds, 0 with no device or when
//               the query fails
//   getActive   1 while the device reads playing or paused, else 0
//   onEndPlay   raised by the watch, no value
//   onActive    getActive's value, raised when a play, a pause, a resume, a stop, a seek or
//               an end has changed it; an end that goes on into the next track raises nothing
//   onPlayingChange  raised, no value, after onActive's turn at every play, stop and seek,
//               and at the end the watch finds, after the end's road: which track plays, or
//               whether one does, may have changed
//
// Devices: a FLAC, Ogg (.ogg, .oga), Opus or AAC (.m4a, .aac) file, its extension in any letter
// case, opens with the MPEG-video device named, which hands it to the system's media framework
// whatever MCI's extension entries say (Wine's name no device for these; no registry is read).
// Any other file opens as MP3, WAV and WMA always have: the system picks by extension.
//
// Device differences, decided from what the device answers, never from the platform:
//   - a device that refuses the seek to 0 of a stop is sent to its start instead;
//   - a device that refuses the seek of doPosition plays from the value instead;
//   - the watch (every 300 ms: length, position, then mode) counts as the end a device that
//     reads stopped, or one whose position equals its length while it no longer plays. A
//     device that reads the length while still sounding is not cut short, and one that ends
//     stopped at its start position is still seen to end. Every device reads playing from
//     the moment its play returns, so a track that has not started is never taken for one
//     that has ended. With no device, length 0 equals position 0: the end at the first tick.
//   - a successful completion notification from the open device, or from an id of 0 (which
//     some devices send for their own), makes the watch look kSettle ms later while it is
//     on (the device is not closed under the thread that sends it): a notification is only
//     a hint, since a stale one of a seek or of the last track can arrive while a play goes
//     on, so the device's answers decide as at a tick; superseded, aborted and failed ones
//     are not looked at. A device that has told its end but still reads playing at its
//     length is asked again every kSettle ms until it turns stopped.
//   - where no notification comes, the tick that finds less than a period left to play is
//     followed by one timed to that rest (plus kSettle), not by the next 300 ms boundary.
//     The end is raised once: it stops the watch, and a notification finds the watch off.
//
// Opening ahead: a tick that finds less than a period left to play (the wave device: its
// length read while it still sounds) also opens nextFileName's path, the track that will
// follow when it is not empty, on a second device: the open is most of the hole between
// tracks (the MPEG-video device's especially). A doPlay of that same path, the same file as
// the current one too, plays that device instead of opening one; any other doPlay, a stop, a
// seek and an end that plays none of it close it. At most one device is open ahead; a pause
// keeps it for the end after the resume. An open that fails leaves nothing ahead, and the end
// then opens the path as it always did.
//
// Pass-over limit: an end raised with no device is a pass-over. passOverLimit, when joined,
// gives how many pass-overs in a row are allowed (the playlist's count); the watch that
// reaches it goes off without raising the end, so a list of nothing playable stops instead of
// reopening files for ever. A device that opens starts the count again, as does a halt, and
// so does doNewRound, which the user's play, double click and stop reach and the advance at
// the end of a track does not: a round the user stopped leaves no count for the next.
//
// The device is closed (waiting) when the element is freed; the watch dies with it.
#ifndef KESTRUNE_PLAYBACK_MEDIA_PLAYER_H
#define KESTRUNE_PLAYBACK_MEDIA_PLAYER_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "elements/links.h"
#include "platform/platform.h"

namespace kestrune::playback {

class THIMediaPlayer : public elements::Element {
    // Ahead of the links (fileNameDefault alone takes 128 bytes): the fields every call uses
    // are then reached with a one-byte displacement.
    platform::Media& media_;
    std::optional<platform::MediaDevice> device_;
    std::optional<platform::MediaDevice> ahead_;
    std::unique_ptr<platform::Timer> watch_;
    int passOvers_ = 0;
    int interval_ = kWatchInterval;
    bool settling_ = false;   // a notification told the end of this play
    std::int32_t active_ = 0;   // as onActive last raised it
    std::unique_ptr<platform::Timer> seekSettle_;   // runs from a seek's return until none waits
    std::optional<std::uint32_t> waitingSeek_;

public:
    const char* kind() const override { return "THIMediaPlayer"; }
    static constexpr int kWatchInterval = 300;
    static constexpr int kSettle = 10;

    explicit THIMediaPlayer(platform::Platform& platform);
    ~THIMediaPlayer() override;

    elements::DataLink fileName;
    elements::TData fileNameDefault;
    elements::DataLink passOverLimit;
    elements::DataLink nextFileName;

    elements::EventLink onEndPlay;
    elements::EventLink onActive;
    elements::EventLink onPlayingChange;

    void doPlay(elements::TData& value, std::uint16_t index);
    void doStop(elements::TData& value, std::uint16_t index);
    void doPause(elements::TData& value, std::uint16_t index);
    void doPosition(elements::TData& value, std::uint16_t index);
    void doNewRound(elements::TData& value, std::uint16_t index);

    void getPosition(elements::TData& out, std::uint16_t index);
    void getLength(elements::TData& out, std::uint16_t index);
    void getActive(elements::TData& out, std::uint16_t index);

    bool watching() const { return watch_->running(); }
    std::optional<platform::MediaDevice> device() const { return device_; }
    std::optional<platform::MediaDevice> aheadDevice() const { return ahead_; }

private:
    void watchTick();
    std::int32_t active();
    // `played`: after a play, a stop, a seek or an end, onPlayingChange too.
    void noteActive(bool played = false);
    void seek(std::uint32_t to);
    void seekSettled();
    void noticed(platform::MediaDevice from, platform::Notice notice);
    void startWatch();
    void closeDevice();
    void closeAhead();
    void openAhead();
    std::optional<platform::MediaDevice> openFile(const std::string& path);
    bool devicePlays();
    std::int32_t status(std::optional<std::uint32_t> (platform::Media::*query)(platform::MediaDevice));

    platform::FileSystem& files_;
    std::string aheadPath_;
};

}  // namespace kestrune::playback

#endif
