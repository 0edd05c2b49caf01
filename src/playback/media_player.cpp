/*
 * Drives one open device through the media service and works out by polling when its track has
 * ended. A play, a seek or a resume starts a repeating watch timer; each tick compares length,
 * position and mode, then either sets the time to the next tick or raises the end, whose handler
 * may start the next play from inside that call. Completion notices only bring the next tick
 * forward. A file opened ahead near the end passes to the play that asks for the same path, and a
 * second timer spaces out seeks.
 */
#include "playback/media_player.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace kestrune::playback {

using platform::Completion;
using platform::MediaMode;

namespace {

// The extensions of the kinds the MPEG-video device opens, each between spaces.
constexpr std::string_view kMpegVideoExtensions = " flac ogg oga opus m4a aac ";

// Takes at most four characters after the last dot, so the word with its two spaces fills 6 of the
// 7 bytes. The spaces force a whole match: "x.FLAC" becomes " flac " and is found, "x.og" becomes
// " og " and is not. A longer extension in the list needs both the limit and the buffer raised.
bool opensAsMpegVideo(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || path.size() - dot > 5) return false;
    char word[7] = " ";   // the extension in lower case, between spaces
    std::size_t size = 1;
    for (char c : path.substr(dot + 1)) word[size++] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    word[size++] = ' ';
    return kMpegVideoExtensions.find(std::string_view(word, size)) != std::string_view::npos;
}

}  // namespace

THIMediaPlayer::THIMediaPlayer(platform::Platform& platform)
    : media_(platform.media()), watch_(platform.timers().createTimer([this] { watchTick(); })),
      seekSettle_(platform.timers().createTimer([this] { seekSettled(); })), files_(platform.files()) {
    media_.onNotice([this](platform::MediaDevice from, platform::Notice notice) { noticed(from, notice); });
}

// The callback captures `this`, so it is taken off before anything is torn down.
THIMediaPlayer::~THIMediaPlayer() {
    media_.onNotice(nullptr);
    watch_->stop();
    closeDevice();
}

void THIMediaPlayer::startWatch() {
    settling_ = false;
    watch_->start(interval_ = kWatchInterval);
}

void THIMediaPlayer::noticed(platform::MediaDevice from, platform::Notice notice) {
    // Testing the watch also drops the notices of a stop's own commands, since doStop leaves it
    // off.
    if (notice != platform::Notice::Successful || !watch_->running() || !device_ || (from && from != *device_)) return;
    // Not at once: the wave device's own thread sends it on its way out, and Wine's wave
    // driver crashes when the device is closed under that thread (a close made from the
    // notification itself did so within a few tracks on a busy machine; 10 ms later, never).
    settling_ = true;
    watch_->start(interval_ = kSettle);
}

void THIMediaPlayer::closeDevice() {
    if (device_) media_.close(*device_, Completion::Wait);
    device_.reset();
    closeAhead();
}

void THIMediaPlayer::closeAhead() {
    if (ahead_) media_.close(*ahead_, Completion::Wait);
    ahead_.reset();
}

std::optional<platform::MediaDevice> THIMediaPlayer::openFile(const std::string& path) {
    return opensAsMpegVideo(path) ? media_.openMpegVideo(path) : media_.open(path);
}

void THIMediaPlayer::openAhead() {
    aheadPath_ = elements::read(nextFileName).text();
    if (!aheadPath_.empty()) ahead_ = openFile(aheadPath_);
}

bool THIMediaPlayer::devicePlays() {
    return device_ && media_.mode(*device_) == MediaMode::Playing;
}

std::int32_t THIMediaPlayer::status(std::optional<std::uint32_t> (platform::Media::*query)(platform::MediaDevice)) {
    if (!device_) return 0;
    const auto value = (media_.*query)(*device_);
    return value ? std::int32_t(*value) : 0;
}

void THIMediaPlayer::doPlay(elements::TData& value, std::uint16_t) {
    waitingSeek_.reset();
    const std::string path = elements::readInput(fileName, value, fileNameDefault).toText();
    const auto attributes = files_.attributes(path);
    if (!attributes || attributes->directory) {
        // The old sound goes on; only a silent player lets the watch pass the entry over.
        if (devicePlays()) return;
        closeDevice();
        startWatch();
        noteActive(true);
        return;
    }
    // aheadPath_ outlives its device, so a match does not prove one is open; ahead_ decides that
    // below.
    if (path != aheadPath_) closeAhead();
    if (device_) media_.close(*device_, Completion::Wait);
    // The exchange empties ahead_, so closeAhead cannot close the device now playing. If the open
    // fails, device_ is empty and the watch's first tick passes the entry over.
    device_ = ahead_ ? std::exchange(ahead_, std::nullopt) : openFile(path);
    if (device_) {
        passOvers_ = 0;
        media_.play(*device_, std::nullopt, Completion::Notify);
    }
    startWatch();
    noteActive(true);
}

void THIMediaPlayer::doStop(elements::TData&, std::uint16_t) {
    waitingSeek_.reset();
    if (device_) {
        media_.stop(*device_, Completion::Notify);
        if (media_.seekTo(*device_, 0, Completion::Notify) != 0) media_.seekToStart(*device_, Completion::Notify);
    }
    closeAhead();
    // Left on, the next tick would read the stopped mode as the track's end and raise onEndPlay.
    watch_->stop();
    noteActive(true);
}

void THIMediaPlayer::doPause(elements::TData&, std::uint16_t) {
    if (waitingSeek_) seekSettled();   // paused where the user asked
    if (!device_) {
        watch_->stop();
        noteActive();
        return;
    }
    if (media_.mode(*device_) == MediaMode::Playing)
        media_.pause(*device_, Completion::Wait);
    else
        media_.resume(*device_, Completion::Wait);
    if (media_.mode(*device_) == MediaMode::Playing)
        startWatch();
    else
        watch_->stop();
    noteActive();
}

void THIMediaPlayer::doPosition(elements::TData& value, std::uint16_t) {
    if (seekSettle_->running())
        waitingSeek_ = std::uint32_t(value.toInt());
    else
        seek(std::uint32_t(value.toInt()));
}

void THIMediaPlayer::seek(std::uint32_t to) {
    // Also stands in for a device check: without one the length reads 0, so device_ is never
    // dereferenced empty below.
    if (status(&platform::Media::length) <= 0) return;
    closeAhead();
    if (media_.seekTo(*device_, to, Completion::Notify) == 0)
        media_.play(*device_, std::nullopt, Completion::Notify);
    else
        media_.play(*device_, to, Completion::Notify);
    startWatch();
    noteActive(true);
    // From the return: a timer's tick comes only once the messages queued meanwhile are read.
    seekSettle_->start(kSettle);
}

void THIMediaPlayer::seekSettled() {
    seekSettle_->stop();
    // Emptied before the seek, so handlers fired by it read the device's position, not the target.
    // If 1000, 2000 and 3000 are asked while the timer runs, only 3000 is sought.
    if (waitingSeek_) seek(*std::exchange(waitingSeek_, std::nullopt));
}

void THIMediaPlayer::doNewRound(elements::TData&, std::uint16_t) { passOvers_ = 0; }

void THIMediaPlayer::getPosition(elements::TData& out, std::uint16_t) {
    out = waitingSeek_ ? std::int32_t(*waitingSeek_) : status(&platform::Media::position);
}
void THIMediaPlayer::getLength(elements::TData& out, std::uint16_t) { out = status(&platform::Media::length); }

void THIMediaPlayer::watchTick() {
    const std::int32_t length = status(&platform::Media::length);
    const std::int32_t position = status(&platform::Media::position);
    const std::optional<MediaMode> mode = device_ ? media_.mode(*device_) : std::nullopt;
    const bool ended = mode == MediaMode::Stopped || (position == length && mode != MediaMode::Playing);
    if (!ended) {
        const std::int64_t left = std::int64_t(length) - position;
        // With 120 ms left the next tick comes after 130; with 5000 left, after 290 + 10 = 300,
        // the normal period.
        const int next = left > 0 ? int(std::min<std::int64_t>(left, kWatchInterval - kSettle)) + kSettle
                                  : settling_ ? kSettle : kWatchInterval;
        // Restarted only on a change; otherwise the repeating timer keeps its rhythm.
        if (next != interval_) watch_->start(interval_ = next);
        if (left < kWatchInterval && !ahead_) openAhead();
        return;
    }
    // Must precede onEndPlay: a doPlay made by its handler starts the watch again, and a later
    // stop would switch that off.
    watch_->stop();
    if (!device_) {
        ++passOvers_;
        // With a limit of 3, two failures in a row raise the end and the third halts here.
        // Unjoined, there is no limit.
        if (passOverLimit.joined() && passOvers_ >= elements::read(passOverLimit).toInt()) {
            passOvers_ = 0;
            noteActive(true);
            return;
        }
    }
    // After the end's road, so that going on into the next track is no change.
    elements::fire(onEndPlay, elements::TData());
    // A play of the path opened ahead has already emptied ahead_, so this closes only a device
    // nobody took.
    closeAhead();
    noteActive(true);
}

std::int32_t THIMediaPlayer::active() {
    const std::optional<MediaMode> mode = device_ ? media_.mode(*device_) : std::nullopt;
    return mode == MediaMode::Playing || mode == MediaMode::Paused;
}

void THIMediaPlayer::getActive(elements::TData& out, std::uint16_t) { out = elements::TData(active()); }

void THIMediaPlayer::noteActive(bool played) {
    const std::int32_t now = active();
    // active_ is updated before the event fires, so a handler that leads back here does not raise
    // the same change twice.
    if (now != std::exchange(active_, now)) elements::fire(onActive, elements::TData(now));
    if (played) elements::fire(onPlayingChange, elements::TData());
}

}  // namespace kestrune::playback
