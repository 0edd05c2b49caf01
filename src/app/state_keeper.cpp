#include "app/state_keeper.h"

#include "panels/transport_panel.h"
#include "panels/volume_panel.h"
#include "playlist/str_list.h"

namespace kestrune::app {
namespace {

// Room for the lines before the list, beside the playlist file's own limit.
constexpr std::uint64_t kLargestStateFile = playlist::kLargestPlaylistFile + 256;

std::string statePath(const std::string& folder) { return folder + "\\" + kKeptStateFile; }

}  // namespace

StateKeeper::StateKeeper(platform::Platform& platform, TClassMainForm_107D66C& form)
    : platform_(platform), form_(form) {
    if (const auto data = platform_.files().applicationDataFolder()) folder_ = *data + "\\" + kKeptStateFolder;
    if (!folder_) return;
    kept_ = loadKeptState(platform_.files(), statePath(*folder_), kLargestStateFile, platform_.codePages());
    if (kept_ && kept_->level) {
        startLevel_ = *kept_->level;
        form_.volumeStart() = panels::volumeStartAt(startLevel_);
    }
}

void StateKeeper::restore() {
    if (kept_ && kept_->entries) {
        playlist::PlaylistNetwork& playlist = form_.playlist();
        playlist.restore(*std::move(kept_->entries));
        if (kept_->currentIndex) {
            elements::TData index(*kept_->currentIndex);
            form_.playback().currentTrackIndex().doValue(index, 0);
        }
        if (kept_->selectedLine) {
            elements::TData line(*kept_->selectedLine);
            playlist.listView().doSelect(line, 0);
        }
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
    elements::TData value;
    now.generation = form_.playlist().pathList().generation();
    form_.playback().currentTrackIndex().getValue(value, 0);
    now.currentIndex = value.toInt();
    form_.playlist().listView().getIndex(value, 0);
    now.selectedLine = value.toInt();
    form_.transportPanelHost().getVar(value, panels::transport_points::kVariableVolumeLevel.index);
    now.level = value.isEmpty() ? startLevel_ : value.toInt();
    return now;
}

void StateKeeper::watch() {
    const Snapshot now = snapshot();
    if (now != written_ && now == seen_) write(now);
    seen_ = now;
}

void StateKeeper::write(const Snapshot& now) {
    written_ = now;
    if (!folder_ || !platform_.files().createFolder(*folder_)) return;
    ++writes_;
    writeKeptState(platform_.files(), statePath(*folder_), form_.playlist().pathList().entries(), now.currentIndex,
                   now.selectedLine, now.level, platform_.codePages());
}

}  // namespace kestrune::app
