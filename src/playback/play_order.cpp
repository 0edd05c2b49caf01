#include "playback/play_order.h"

#include <algorithm>
#include <utility>

namespace kestrune::playback {

using elements::TData;

void THIPlayOrder::doNext(TData&, std::uint16_t) {
    if (!inStep()) {
        elements::fire(onStep);
        return;
    }
    if (heard_ < history_.size()) {
        play(history_[heard_++]);
        return;
    }
    if (playedInRound_ >= round_.size()) shuffleRound();
    const std::int32_t entry = round_[playedInRound_++];
    history_.push_back(entry);
    heard_ = history_.size();
    play(entry);
}

void THIPlayOrder::doPrevious(TData&, std::uint16_t) {
    if (!inStep()) {
        elements::fire(onBack);
        return;
    }
    if (heard_ > 1) {
        play(history_[--heard_ - 1]);
        return;
    }
    heard_ = 0;
    play(-1);
}

void THIPlayOrder::doEnd(TData& value, std::uint16_t index) {
    if (modes_[kStopAfter]) {
        modes_[kStopAfter] = false;
        elements::fire(onStop);
    } else if (modes_[kRepeat]) {
        play(current());
    } else {
        doNext(value, index);
    }
}

void THIPlayOrder::doChosen(TData&, std::uint16_t) {
    const std::int32_t chosen = current();
    if (inStep() && chosen >= 0 && std::size_t(chosen) < round_.size()) played(chosen);
}

void THIPlayOrder::doAdded(TData&, std::uint16_t) {
    if (!modes_[kShuffle]) return;
    if (listCount() != round_.size() + 1) {
        startShuffle(false);
        return;
    }
    // At a random place of the unplayed part: the entry there moves to the end instead.
    const auto added = std::int32_t(round_.size());
    round_.push_back(added);
    const auto unplayed = std::uint32_t(round_.size() - playedInRound_);
    std::swap(round_.back(), round_[playedInRound_ + chance_.below(unplayed)]);
}

void THIPlayOrder::doRemoved(TData& value, std::uint16_t) {
    if (!modes_[kShuffle]) return;
    const std::int32_t removed = value.toInt();
    if (listCount() + 1 != round_.size() || removed < 0 || std::size_t(removed) >= round_.size()) {
        startShuffle(false);
        return;
    }
    forget(round_, removed, playedInRound_);
    forget(history_, removed, heard_);
}

void THIPlayOrder::forget(Entries& entries, std::int32_t removed, std::size_t& before) {
    for (std::size_t k = entries.size(); k-- > 0;) {
        if (entries[k] == removed) {
            entries.erase(entries.begin() + std::ptrdiff_t(k));
            if (k < before) --before;
        } else if (entries[k] > removed) {
            --entries[k];
        }
    }
}

void THIPlayOrder::doRenumber(TData&, std::uint16_t) {
    if (!modes_[kShuffle] || !renumbering) return;
    if (std::size_t(renumbering->count()) != round_.size()) {
        startShuffle(false);
        return;
    }
    renumber(round_, playedInRound_);
    renumber(history_, heard_);
}

void THIPlayOrder::renumber(Entries& entries, std::size_t& before) const {
    std::size_t kept = 0;
    const std::size_t wasBefore = before;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const std::int32_t now = elements::intItem(*renumbering, entries[k], -1);
        if (now < 0) {
            if (k < wasBefore) --before;
            continue;
        }
        entries[kept++] = now;
    }
    entries.resize(kept);
}

void THIPlayOrder::doReplaced(TData&, std::uint16_t) {
    if (modes_[kShuffle]) startShuffle(false);
}

void THIPlayOrder::doToggle(TData&, std::uint16_t index) {
    if (index < kModeCount) setMode(index, !modes_[index]);
}

void THIPlayOrder::doSetMode(TData& value, std::uint16_t index) {
    if (index < kModeCount) setMode(index, value.toInt() != 0);
}

void THIPlayOrder::getMode(TData& out, std::uint16_t index) {
    out = TData(std::int32_t(index < kModeCount && modes_[index] ? 1 : 0));
}

void THIPlayOrder::setMode(std::uint16_t mode, bool on) {
    const bool was = std::exchange(modes_[mode], on);
    if (mode == kShuffle && on && !was) startShuffle(true);
}

void THIPlayOrder::startShuffle(bool currentPlayed) {
    const std::size_t n = listCount();
    round_.clear();
    for (std::int32_t k = 0; std::size_t(k) < n; ++k) round_.push_back(k);
    history_.clear();
    heard_ = 0;
    shuffleRound();
    const std::int32_t playing = current();
    if (currentPlayed && playing >= 0 && std::size_t(playing) < n) played(playing);
}

bool THIPlayOrder::inStep() {
    if (!modes_[kShuffle]) return false;
    if (listCount() != round_.size()) startShuffle(false);
    return !round_.empty();
}

void THIPlayOrder::shuffleRound() {
    for (std::size_t k = round_.size(); k > 1; --k) std::swap(round_[k - 1], round_[chance_.below(std::uint32_t(k))]);
    playedInRound_ = 0;
    if (round_.size() > 1 && heard_ > 0 && round_.front() == history_[heard_ - 1])
        std::swap(round_.front(), round_[1 + chance_.below(std::uint32_t(round_.size() - 1))]);
}

void THIPlayOrder::played(std::int32_t entry) {
    const auto at = std::find(round_.begin() + std::ptrdiff_t(playedInRound_), round_.end(), entry);
    if (at != round_.end()) std::iter_swap(at, round_.begin() + std::ptrdiff_t(playedInRound_++));
    if (heard_ > 0 && history_[heard_ - 1] == entry) return;
    while (history_.size() > heard_) history_.pop_back();
    history_.push_back(entry);
    heard_ = history_.size();
}

void THIPlayOrder::play(std::int32_t entry) { elements::fire(onIndex, TData(entry)); }

std::int32_t THIPlayOrder::current() { return elements::read(currentIndex).toInt(); }

std::size_t THIPlayOrder::listCount() { return std::size_t(std::max(0, elements::read(count).toInt())); }

}  // namespace kestrune::playback
