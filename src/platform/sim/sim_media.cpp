/*
 * Models media devices whose playback is computed from the virtual clock rather than run. A
 * playing device stores only a position and the time it held; soundPosition and soundEnds derive
 * the rest, and settle applies an end that has passed when a command or query next looks. Commands
 * that depend on the mode therefore settle first, then deal with an awaited notice, and only then
 * change position or mode, since the notice logic reads the old values. Notices go through the
 * clock to one receiver, apart from the return codes.
 */
#include "platform/sim/sim_media.h"

#include <algorithm>

#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_platform.h"

namespace kestrune::platform::sim {
namespace {

// Makes the lookup key, so that spelling does not matter: "c:/a/b.mp3" becomes "C:\A\B.MP3". Only
// ASCII letters are folded; other bytes stay as they are.
std::string folded(const std::string& path) {
    std::string out = path;
    for (char& c : out) {
        if (c == '/') c = '\\';
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    }
    return out;
}

std::string extensionOf(const std::string& path) {
    auto dot = path.find_last_of('.');
    auto sep = path.find_last_of("\\/");
    // A dot before the last separator belongs to a folder name: "a.b\c" has no extension.
    if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return {};
    return folded(path.substr(dot + 1));
}

const char* suffix(Completion how) { return how == Completion::Wait ? " wait" : " notify"; }

}  // namespace

void SimMedia::declare(const std::string& path, std::uint32_t lengthMs) {
    // Declaring a path again changes the length for later opens only, as an open device keeps its
    // own copy.
    declared_[folded(path)] = lengthMs;
    if (!files_.attributes(path)) files_.addFile(path, {}, {});
}

void SimMedia::note(std::string line, Completion how) { log_.push_back(line + suffix(how)); }

SimMedia::Device* SimMedia::find(MediaDevice id) {
    auto it = devices_.find(id);
    return it == devices_.end() ? nullptr : &it->second;
}

std::uint32_t SimMedia::soundPosition(const Device& d) const {
    if (d.mode != MediaMode::Playing) return d.position;
    // Added in 64 bits and capped at the length, so a long wait cannot wrap. From position 2000 at
    // time 1000, the time 2500 gives 3500.
    auto elapsed = std::uint64_t(std::max<std::int64_t>(0, clock_.now() - d.since));
    return std::uint32_t(std::min<std::uint64_t>(d.length, d.position + elapsed));
}

std::uint32_t SimMedia::reading(const Device& d) const {
    const std::uint32_t sound = soundPosition(d);
    if (!d.wave || (d.mode != MediaMode::Playing && d.mode != MediaMode::Paused)) return sound;
    // With the lead at 500 and a length of 5000, sound at 2000 reads 2500, and sound at 4800 reads
    // 5000.
    return std::uint32_t(std::min<std::int64_t>(d.length, std::int64_t(sound) + waveLead_));
}

// Position 2000 of 5000, started at time 1000, ends at 4000.
std::int64_t SimMedia::soundEnds(const Device& d) const { return d.since + std::int64_t(d.length) - d.position; }

void SimMedia::settle(Device& d) {
    // A wave sound of 5000 ms begun from 0 at time 1000 stops at 6000, a DirectShow one at 6001.
    if (d.mode != MediaMode::Playing || clock_.now() < soundEnds(d) + (d.wave ? 0 : kDirectShowStopLag)) return;
    d.mode = MediaMode::Stopped;
    d.position = d.wave ? d.length : d.rest;
    d.awaited = false;   // its notice is on its way
    // Only forgets the post, without withdrawing it, so the notice of the end still arrives.
    d.endPost = 0;
}

void SimMedia::send(MediaDevice id, const Device& d, Notice notice) {
    if (!noticesSent_) return;
    const MediaDevice from = d.wave ? id : 0;
    // Captures values, not the device, so the notice is delivered even if the device is closed
    // meanwhile.
    clock_.post(clock_.now() + noticeDelay_, [this, from, notice] {
        if (receiver_) receiver_(from, notice);
    });
}

void SimMedia::abortAwaited(MediaDevice id, Device& d) {
    if (!d.awaited) return;
    d.awaited = false;
    // A sound that has ended sent its notice already, whatever the loop has taken so far.
    if (d.mode == MediaMode::Playing && clock_.now() >= soundEnds(d)) return;
    clock_.withdraw(d.endPost);
    d.endPost = 0;
    send(id, d, Notice::Aborted);
}

void SimMedia::awaitEnd(MediaDevice id, Device& d) {
    if (!d.awaited || d.mode != MediaMode::Playing || !noticesSent_) return;
    // Drops any earlier post first, so that one play does not report its end twice.
    clock_.withdraw(d.endPost);
    const MediaDevice from = d.wave ? id : 0;
    d.endPost = clock_.post(soundEnds(d) + noticeDelay_, [this, id, from] {
        // Looked up again by id, as the device may be gone when the post runs; ids are not reused,
        // so it cannot find another device.
        if (Device* e = find(id)) {
            e->awaited = false;
            e->endPost = 0;
        }
        if (receiver_) receiver_(from, Notice::Successful);
    });
}

void SimMedia::halt(Device& d) {
    // Must come before the mode changes, because reading adds the lead only while playing or
    // paused. A wave device stopped with its sound at 2000 is left at 2500; one already stopped
    // keeps its position.
    d.position = d.wave ? reading(d) : d.rest;
    d.mode = MediaMode::Stopped;
}

std::optional<MediaDevice> SimMedia::open(const std::string& elementAnsi) {
    log_.push_back("open " + elementAnsi);
    const std::string ext = extensionOf(elementAnsi);
    if (ext != "WAV" && ext != "MP3" && ext != "WMA") return std::nullopt;
    return openDeclared(elementAnsi, ext == "WAV");
}

std::optional<MediaDevice> SimMedia::openMpegVideo(const std::string& elementAnsi) {
    log_.push_back("open " + elementAnsi + " type mpegvideo");
    return openDeclared(elementAnsi, false);
}

std::optional<MediaDevice> SimMedia::openDeclared(const std::string& elementAnsi, bool wave) {
    auto it = declared_.find(folded(elementAnsi));
    // A declared path also has to exist among the files at the time of opening.
    if (it == declared_.end() || !files_.attributes(elementAnsi)) return std::nullopt;
    Device d;
    d.wave = wave;
    d.length = it->second;
    MediaDevice id = nextId_++;
    devices_[id] = d;
    return id;
}

std::uint32_t SimMedia::play(MediaDevice device, std::optional<std::uint32_t> from, Completion how) {
    note(from ? "play from " + std::to_string(*from) : std::string("play"), how);
    Device* d = find(device);
    if (!d) return kMciInvalidDeviceId;
    settle(*d);
    // Continues from the sound itself, not from the reading with its lead. A start past the end is
    // cut to the length.
    const std::uint32_t start = from ? std::min(*from, d->length) : soundPosition(*d);
    if (d->wave && d->mode == MediaMode::Paused && how == Completion::Notify) {
        if (d->awaited) send(device, *d, Notice::Superseded);
        d->awaited = false;
        send(device, *d, Notice::Successful);
    } else if (!d->wave || start < d->length) {
        // Needs the old position and start time to tell whether the sound has already ended, so it
        // runs before they are overwritten below.
        abortAwaited(device, *d);
        d->awaited = how == Completion::Notify;
    }
    d->position = start;
    if (from) d->rest = start;
    d->mode = MediaMode::Playing;
    d->since = clock_.now();
    // Backdates the start so that the settle below finds the sound over, lag included. With length
    // 5000 the start moves back 5002 ms, which puts the end in the past from any position.
    if (how == Completion::Wait) d->since -= std::int64_t(d->length) + kDirectShowStopLag + 1;
    settle(*d);
    awaitEnd(device, *d);
    return 0;
}

std::uint32_t SimMedia::pause(MediaDevice device, Completion how) {
    note("pause", how);
    Device* d = find(device);
    if (!d) return kMciInvalidDeviceId;
    settle(*d);
    if (d->mode == MediaMode::Playing) {
        d->position = soundPosition(*d);
        if (!d->wave) d->rest = d->position;
        d->mode = MediaMode::Paused;
        // Held, not aborted; one whose sound has just ended has sent it.
        if (clock_.now() >= soundEnds(*d))
            d->awaited = false;
        else
            clock_.withdraw(d->endPost);
        d->endPost = 0;
    } else if (d->mode == MediaMode::Stopped) {
        if (d->wave) return kMciNonapplicableFunction;
        d->mode = MediaMode::Paused;
    }
    return 0;
}

std::uint32_t SimMedia::resume(MediaDevice device, Completion how) {
    note("resume", how);
    Device* d = find(device);
    if (!d) return kMciInvalidDeviceId;
    settle(*d);
    if (d->mode == MediaMode::Paused) {
        d->mode = MediaMode::Playing;
        // The position stays and only the start time is renewed: paused at 2000 of 5000 and
        // resumed at time 9000, it ends at 12000.
        d->since = clock_.now();
        awaitEnd(device, *d);
        return 0;
    }
    if (d->mode == MediaMode::Stopped && d->wave) return kMciNonapplicableFunction;
    return 0;
}

std::uint32_t SimMedia::stop(MediaDevice device, Completion how) {
    note("stop", how);
    Device* d = find(device);
    if (!d) return kMciInvalidDeviceId;
    settle(*d);
    // Comes before halt, which clears the playing mode that this call tests.
    abortAwaited(device, *d);
    halt(*d);
    if (d->wave && how == Completion::Notify) send(device, *d, Notice::Successful);
    return 0;
}

std::uint32_t SimMedia::seekTo(MediaDevice device, std::uint32_t to, Completion how) {
    note("seek to " + std::to_string(to), how);
    Device* d = find(device);
    if (!d) return kMciInvalidDeviceId;
    settle(*d);
    abortAwaited(device, *d);
    halt(*d);
    // The refusal comes after the abort and halt, so a refused seek still stops the device.
    if (!d->wave) return kMciInternalError;
    d->position = std::min(to, d->length);
    if (how == Completion::Notify) send(device, *d, Notice::Successful);
    return 0;
}

std::uint32_t SimMedia::seekToStart(MediaDevice device, Completion how) {
    note("seek to start", how);
    Device* d = find(device);
    if (!d) return kMciInvalidDeviceId;
    settle(*d);
    abortAwaited(device, *d);
    // Sets both positions itself instead of calling halt, which would return DirectShow to its old
    // rest position.
    d->position = 0;
    d->rest = 0;
    d->mode = MediaMode::Stopped;
    if (how == Completion::Notify) send(device, *d, Notice::Successful);
    return 0;
}

std::uint32_t SimMedia::close(MediaDevice device, Completion how) {
    note("close", how);
    Device* d = find(device);
    if (!d) return kMciInvalidDeviceId;
    settle(*d);
    abortAwaited(device, *d);
    // Leaves d dangling, so nothing may use it afterwards. An Aborted notice posted just before
    // still goes out.
    devices_.erase(device);
    return 0;
}

std::optional<MediaMode> SimMedia::mode(MediaDevice device) {
    log_.push_back("status mode");
    Device* d = find(device);
    if (!d) return std::nullopt;
    // The query itself may turn the mode to stopped, as nothing else applies the end when the
    // clock moves.
    settle(*d);
    return d->mode;
}

std::optional<std::uint32_t> SimMedia::position(MediaDevice device) {
    log_.push_back("status position");
    Device* d = find(device);
    if (!d) return std::nullopt;
    settle(*d);
    return reading(*d);
}

std::optional<std::uint32_t> SimMedia::length(MediaDevice device) {
    log_.push_back("status length");
    Device* d = find(device);
    if (!d) return std::nullopt;
    return d->length;
}

double SimMedia::sound() {
    // Averages the low and high 16 bits: 0xFFFFFFFF gives 1, and 0x0000FFFF gives 0.5, so one
    // playing device sounds at 0.177.
    const double level = double((outputWord_ & 0xFFFFu) + (outputWord_ >> 16)) / (2 * 65535.0);
    double total = 0;
    for (auto& [id, d] : devices_) {
        settle(d);
        // The position test silences a DirectShow device that still reads playing after its sound
        // has ended.
        if (d.mode == MediaMode::Playing && soundPosition(d) < d.length) total += kToneLevel * level;
    }
    return total;
}

std::vector<MediaDevice> SimMedia::openDevices() const {
    std::vector<MediaDevice> out;
    // The map is ordered by id, so the devices come out in the order they were opened.
    for (const auto& [id, d] : devices_) out.push_back(id);
    return out;
}

}  // namespace kestrune::platform::sim
