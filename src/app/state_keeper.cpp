#include "app/state_keeper.h"

#include "panels/volume_panel.h"
#include "playlist/playlist_file.h"

namespace kestrune::app {
namespace {

// One copy of a kept value's firing, for all the fields.
[[gnu::noinline]] void give(const elements::EventLink& link, const std::optional<std::int32_t>& value) {
    if (value) elements::fire(link, elements::TData(*value));
}

// Room for the lines before the list, beside the playlist file's own limit.
constexpr std::uint64_t kLargestStateFile = playlist::kLargestPlaylistFile + 256;

std::string inFolder(const std::string& folder, const char* name) { return folder + "\\" + name; }
std::string statePath(const std::string& folder) { return inFolder(folder, kKeptStateFile); }
std::string placesPath(const std::string& folder) { return inFolder(folder, kKeptPlacesFile); }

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
    if (!folder_) return;
    kept_ = loadKeptState(platform_.files(), statePath(*folder_), placesPath(*folder_), kLargestStateFile,
                          platform_.codePages());
    if (kept_) onDisk_ = kept_->list;
    if (kept_ && kept_->level) {
        startLevel_ = *kept_->level;
        form_.volumeStart() = panels::volumeStartAt(startLevel_);
    }
}

void StateKeeper::restore() {
    if (kept_ && kept_->entries) {
        form_.playlist().restore(*std::move(kept_->entries));
        give(links_.setCurrentIndex, kept_->currentIndex);
        give(links_.selectLine, kept_->selectedLine);
        give(links_.setRepeatTrack, kept_->repeatTrack);
        give(links_.setShuffle, kept_->shuffle);
    }
    kept_.reset();
    written_ = seen_ = snapshot();
    timer_ = platform_.timers().createTimer([this] { watch(); });
    timer_->start(kWatchMs);
}

void StateKeeper::saveNow() {
    if (timer_) timer_->stop();
    const Snapshot now = snapshot();
    if (now != written_) write(now);
}

StateKeeper::Snapshot StateKeeper::snapshot() {
    Snapshot now;
    now.generation = form_.playlist().generation();
    now.currentIndex = elements::readInt(links_.currentIndex);
    now.selectedLine = elements::readInt(links_.selectedLine);
    const elements::TData level = elements::read(links_.level);
    now.level = level.isEmpty() ? startLevel_ : level.toInt();
    now.modes = {elements::readInt(links_.shuffle) != 0, elements::readInt(links_.repeatTrack) != 0};
    return now;
}

void StateKeeper::watch() {
    const Snapshot now = snapshot();
    if (now != written_ && now == seen_) write(now);
    seen_ = now;
}

void StateKeeper::write(const Snapshot& now) {
    const bool sameList = onDisk_ && now.generation == written_.generation;
    written_ = now;
    if (!folder_ || !platform_.files().createFolder(*folder_)) return;
    ++writes_;
    const std::string places = placesPath(*folder_);
    if (sameList) {
        platform_.files().writeFile(places, keptPlacesBytes(*onDisk_, now.currentIndex, now.selectedLine, now.level,
                                                            now.modes));
        return;
    }
    ListMark mark;
    const bool whole = writeKeptState(platform_.files(), statePath(*folder_), form_.playlist().entries(),
                                      now.currentIndex, now.selectedLine, now.level, platform_.codePages(), now.modes,
                                      &places, &mark) == platform::WriteResult::Written;
    onDisk_ = whole ? std::optional(mark) : std::nullopt;
}

}  // namespace kestrune::app
