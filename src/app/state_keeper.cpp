/*
 * Loads the kept state, feeds it into the started form, then polls for changes and writes them
 * out. Two snapshots steer the writing: written_ is the last one passed to write(), seen_ the one
 * from the previous tick. The calls must come in order: constructor, the form's start(),
 * restore(), and saveNow() after the message loop.
 */
#include "app/state_keeper.h"

#include "panels/volume_panel.h"
#include "playlist/playlist_file.h"

namespace kestrune::app {
namespace {

// Room for the lines before the list, beside the playlist file's own limit.
constexpr std::uint64_t kLargestStateFile = playlist::kLargestPlaylistFile + 256;

std::string statePath(const std::string& folder) { return folder + "\\" + kKeptStateFile; }

}  // namespace

StateKeeper::StateKeeper(platform::Platform& platform, TClassMainForm_107D66C& form)
    : platform_(platform), form_(form), links_(form.keptStateLinks()) {
#if KESTRUNE_WIRING_MAP
    elements::wiring::place(this, sizeof(*this), nullptr, "stateKeeper");
    KESTRUNE_JOIN(links_.currentIndex, links_.currentIndex);
    KESTRUNE_JOIN(links_.selectedLine, links_.selectedLine);
    KESTRUNE_JOIN(links_.level, links_.level);
    KESTRUNE_JOIN(links_.setCurrentIndex, links_.setCurrentIndex);
    KESTRUNE_JOIN(links_.selectLine, links_.selectLine);
    KESTRUNE_JOIN(links_.shuffle, links_.shuffle);
    KESTRUNE_JOIN(links_.repeatTrack, links_.repeatTrack);
    KESTRUNE_JOIN(links_.setShuffle, links_.setShuffle);
    KESTRUNE_JOIN(links_.setRepeatTrack, links_.setRepeatTrack);
#endif
    if (const auto data = platform_.files().applicationDataFolder()) folder_ = *data + "\\" + kKeptStateFolder;
    // Without an application data folder nothing is loaded, and write() returns early each time.
    if (!folder_) return;
    kept_ = loadKeptState(platform_.files(), statePath(*folder_), kLargestStateFile, platform_.codePages());
    if (kept_ && kept_->level) {
        // Remembered beyond the load, as snapshot() falls back on it.
        startLevel_ = *kept_->level;
        form_.volumeStart() = panels::volumeStartAt(startLevel_);
    }
}

void StateKeeper::restore() {
    // With no kept entries the index, line and modes are left alone too; only the level, set in
    // the constructor, still applies.
    if (kept_ && kept_->entries) {
        form_.playlist().restore(*std::move(kept_->entries));
        // The index and line refer to the restored list, so the entries go in first. The test is
        // for presence, so a kept 0 is set as well.
        if (kept_->currentIndex) elements::fire(links_.setCurrentIndex, elements::TData(*kept_->currentIndex));
        if (kept_->selectedLine) elements::fire(links_.selectLine, elements::TData(*kept_->selectedLine));
        if (kept_->repeatTrack) elements::fire(links_.setRepeatTrack, elements::TData(std::int32_t(*kept_->repeatTrack)));
        if (kept_->shuffle) elements::fire(links_.setShuffle, elements::TData(std::int32_t(*kept_->shuffle)));
    }
    kept_.reset();
    // Taken after restoring, so the restored state does not count as a change.
    written_ = seen_ = snapshot();
    timer_ = platform_.timers().createTimer([this] { watch(); });
    timer_->start(kWatchMs);
}

void StateKeeper::saveNow() {
    // There is no timer if restore() never ran.
    if (timer_) timer_->stop();
    const Snapshot now = snapshot();
    if (now != written_) write(now);
}

StateKeeper::Snapshot StateKeeper::snapshot() {
    Snapshot now;
    now.generation = form_.playlist().generation();
    now.currentIndex = elements::read(links_.currentIndex).toInt();
    now.selectedLine = elements::read(links_.selectedLine).toInt();
    const elements::TData level = elements::read(links_.level);
    // An empty read means the panel gave no level; the start level then stands in, so no false
    // change is seen.
    now.level = level.isEmpty() ? startLevel_ : level.toInt();
    now.modes = {elements::read(links_.shuffle).toInt() != 0, elements::read(links_.repeatTrack).toInt() != 0};
    return now;
}

void StateKeeper::watch() {
    const Snapshot now = snapshot();
    // Writes only once a change has held for two ticks: with level 50 written, ticks reading 60,
    // 70, 70 write once, at the third.
    if (now != written_ && now == seen_) write(now);
    seen_ = now;
}

void StateKeeper::write(const Snapshot& now) {
    // Marked before the attempt, so a failed write is not repeated every tick; the next change
    // brings the next attempt.
    written_ = now;
    if (!folder_ || !platform_.files().createFolder(*folder_)) return;
    ++writes_;
    writeKeptState(platform_.files(), statePath(*folder_), form_.playlist().entries(), now.currentIndex,
                   now.selectedLine, now.level, platform_.codePages(), now.modes);
}

}  // namespace kestrune::app
