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
    if (place_ + 1 < std::ptrdiff_t(history_.size())) {
        play(history_[std::size_t(++place_)]);
        return;
    }
    if (playedInRound_ >= round_.size()) newRound();
    const Token token = round_[playedInRound_++];
    history_.push_back(token);
    place_ = std::ptrdiff_t(history_.size()) - 1;
    play(token);
}

void THIPlayOrder::doPrevious(TData&, std::uint16_t) {
    if (!inStep()) {
        elements::fire(onBack);
        return;
    }
    if (place_ > 0) {
        play(history_[std::size_t(--place_)]);
        return;
    }
    place_ = -1;
    elements::fire(onIndex, TData(-1));
}

void THIPlayOrder::doEnd(TData& value, std::uint16_t index) {
    if (modes_[kStopAfter]) {
        modes_[kStopAfter] = false;
        elements::fire(onStop);
    } else if (modes_[kRepeat]) {
        elements::fire(onIndex, TData(current()));
    } else {
        doNext(value, index);
    }
}

void THIPlayOrder::doChosen(TData&, std::uint16_t) {
    const std::int32_t chosen = current();
    if (!inStep() || chosen < 0 || chosen >= std::int32_t(entries_.size())) return;
    played(entries_[std::size_t(chosen)]);
}

void THIPlayOrder::doAdded(TData&, std::uint16_t) {
    if (!modes_[kShuffle]) return;
    if (std::size_t(std::max(0, elements::read(count).toInt())) != entries_.size() + 1) {
        startShuffle(false);
        return;
    }
    entries_.push_back(nextToken_);
    const auto unplayed = std::uint32_t(round_.size() - playedInRound_);
    round_.insert(round_.begin() + std::ptrdiff_t(playedInRound_ + chance_.below(unplayed + 1)), nextToken_++);
}

void THIPlayOrder::doRemoved(TData& value, std::uint16_t) {
    if (!modes_[kShuffle]) return;
    const std::int32_t removed = value.toInt();
    if (std::size_t(std::max(0, elements::read(count).toInt())) + 1 != entries_.size() || removed < 0 ||
        removed >= std::int32_t(entries_.size())) {
        startShuffle(false);
        return;
    }
    const Token token = entries_[std::size_t(removed)];
    entries_.erase(entries_.begin() + removed);
    const auto inRound = std::find(round_.begin(), round_.end(), token);
    if (inRound != round_.end()) {
        if (std::size_t(inRound - round_.begin()) < playedInRound_) --playedInRound_;
        round_.erase(inRound);
    }
    for (std::ptrdiff_t k = std::ptrdiff_t(history_.size()) - 1; k >= 0; --k) {
        if (history_[std::size_t(k)] != token) continue;
        history_.erase(history_.begin() + k);
        if (k <= place_) --place_;
    }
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
    if (mode != kShuffle || was == on) return;
    if (on) {
        startShuffle(true);
    } else {
        entries_.clear();
        round_.clear();
        history_.clear();
    }
}

void THIPlayOrder::startShuffle(bool currentPlayed) {
    const std::int32_t n = std::max(0, elements::read(count).toInt());
    entries_.clear();
    for (std::int32_t k = 0; k < n; ++k) entries_.push_back(nextToken_++);
    history_.clear();
    place_ = -1;
    newRound();
    const std::int32_t playing = current();
    if (currentPlayed && playing >= 0 && playing < n) played(entries_[std::size_t(playing)]);
}

bool THIPlayOrder::inStep() {
    if (!modes_[kShuffle]) return false;
    // A change of the list this element was not told of: start afresh rather than guess.
    if (std::size_t(std::max(0, elements::read(count).toInt())) != entries_.size()) startShuffle(false);
    return !entries_.empty();
}

void THIPlayOrder::newRound() {
    round_ = entries_;
    for (std::size_t k = round_.size(); k > 1; --k) std::swap(round_[k - 1], round_[chance_.below(std::uint32_t(k))]);
    playedInRound_ = 0;
    if (round_.size() > 1 && place_ >= 0 && round_.front() == history_[std::size_t(place_)])
        std::swap(round_.front(), round_[1 + chance_.below(std::uint32_t(round_.size() - 1))]);
}

void THIPlayOrder::played(Token token) {
    const auto at = std::find(round_.begin() + std::ptrdiff_t(playedInRound_), round_.end(), token);
    if (at != round_.end()) std::iter_swap(at, round_.begin() + std::ptrdiff_t(playedInRound_++));
    if (place_ >= 0 && history_[std::size_t(place_)] == token) return;
    history_.resize(std::size_t(place_ + 1));
    history_.push_back(token);
    ++place_;
}

void THIPlayOrder::play(Token token) { elements::fire(onIndex, TData(indexOf(token))); }

std::int32_t THIPlayOrder::indexOf(Token token) const {
    const auto at = std::find(entries_.begin(), entries_.end(), token);
    return at == entries_.end() ? -1 : std::int32_t(at - entries_.begin());
}

std::int32_t THIPlayOrder::current() { return elements::read(currentIndex).toInt(); }

}  // namespace kestrune::playback
