#include "playback/play_order.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kestrune::playback {

using elements::TData;

// The list-order roads get the value the step came with, as they did before this element.
void THIPlayOrder::doStep(TData& value, std::uint16_t step) {
    if (step == kEnd && modes_[kStopAfter]) {
        modes_[kStopAfter] = false;
        elements::fire(onStop, value);
        return;
    }
    if (step == kEnd && modes_[kRepeat]) {
        play(current());
        return;
    }
    if (!inStep()) {
        elements::fire(step == kBack ? onBack : onStep, value);
        return;
    }
    if (step == kBack) {
        // Before the history's start, as previous at index 0 in list order.
        heard_ = heard_ > 1 ? heard_ - 1 : 0;
        play(heard_ > 0 ? order_[heard_ - 1] : -1);
        return;
    }
    // At the history's end the next new track joins it.
    if (heard_ == played_) {
        if (played_ == size_) newRound();
        ++played_;
    }
    play(order_[heard_++]);
}

void THIPlayOrder::doChosen(TData&, std::uint16_t) {
    const std::int32_t chosen = current();
    if (inStep() && chosen >= 0 && std::size_t(chosen) < entries_) played(chosen);
}

void THIPlayOrder::doAdded(TData&, std::uint16_t) {
    if (!modes_[kShuffle]) return;
    if (listCount() != entries_ + 1) {
        startShuffle(false);
        return;
    }
    joinRound(std::int32_t(entries_++));
}

void THIPlayOrder::joinRound(std::int32_t entry) {
    // At a random place of the unplayed part: the entry there moves to the end instead.
    append(entry);
    std::swap(order_[size_ - 1], order_[played_ + chance->below(std::uint32_t(size_ - played_))]);
}

void THIPlayOrder::doRemoved(TData& value, std::uint16_t) {
    if (!modes_[kShuffle]) return;
    const std::int32_t removed = value.toInt();
    if (listCount() + 1 != entries_ || removed < 0 || std::size_t(removed) >= entries_) {
        startShuffle(false);
        return;
    }
    --entries_;
    renumber(removed);
}

void THIPlayOrder::doRenumber(TData&, std::uint16_t) {
    if (!modes_[kShuffle] || !renumbering) return;
    if (std::size_t(renumbering->count()) != entries_) {
        startShuffle(false);
        return;
    }
    renumber(-1);
    // An entry no entry before went to was put back by an undo: the current one (the entry
    // remover named it again) where the history lost it, any other into the unplayed part.
    entries_ = listCount();
    std::string kept(entries_, 0);
    for (std::int32_t k = 0; k < renumbering->count(); ++k) {
        const std::int32_t place = elements::intItem(*renumbering, k, -1);
        if (place >= 0 && std::size_t(place) < entries_) kept[std::size_t(place)] = 1;
    }
    const std::int32_t playing = current();
    for (std::size_t entry = 0; entry < entries_; ++entry) {
        if (kept[entry]) continue;
        if (std::int32_t(entry) != playing) {
            joinRound(std::int32_t(entry));
            continue;
        }
        append(playing);
        std::copy_backward(order_.get() + heard_, order_.get() + size_ - 1, order_.get() + size_);
        order_[heard_] = playing;
        ++heard_, ++played_;
    }
}

void THIPlayOrder::renumber(std::int32_t removed) {
    const std::size_t heard = heard_, played = played_;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < size_; ++k) {
        const std::int32_t entry = order_[k];
        const std::int32_t now = removed < 0 ? elements::intItem(*renumbering, entry, -1)
                                 : entry == removed ? -1
                                                    : entry - (entry > removed);
        if (now >= 0) {
            order_[kept++] = now;
            continue;
        }
        if (k < heard) --heard_;
        if (k < played) --played_;
    }
    size_ = kept;
}

void THIPlayOrder::doReplaced(TData&, std::uint16_t) {
    if (modes_[kShuffle]) startShuffle(false);
}

void THIPlayOrder::doToggle(TData&, std::uint16_t index) {
    if (index >= kModeCount) return;
    modes_[index] = !modes_[index];
    if (index == kShuffle && modes_[index]) startShuffle(true);
}

void THIPlayOrder::doSetMode(TData& value, std::uint16_t index) {
    if (index < kModeCount && (value.toInt() != 0) != modes_[index]) doToggle(value, index);
}

void THIPlayOrder::getMode(TData& out, std::uint16_t index) {
    out = TData(std::int32_t(index < kModeCount && modes_[index] ? 1 : 0));
}

void THIPlayOrder::getNext(TData& out, std::uint16_t) {
    std::int32_t next = current();
    if (modes_[kStopAfter] || !entries) return;
    if (modes_[kRepeat]) {
    } else if (modes_[kShuffle]) {
        next = heard_ < size_ ? order_[heard_] : -1;   // the history, then the round's next entry
    } else if (std::size_t(++next) >= listCount()) {
        next = 0;   // the wrap
    }
    if (auto entry = entries->item(next)) out = std::move(*entry);
}

void THIPlayOrder::startShuffle(bool currentPlayed) {
    size_ = 0;
    played_ = heard_ = 0;
    entries_ = listCount();
    newRound();
    const std::int32_t playing = current();
    if (currentPlayed && playing >= 0 && std::size_t(playing) < entries_) played(playing);
}

bool THIPlayOrder::inStep() {
    if (!modes_[kShuffle]) return false;
    if (listCount() != entries_) startShuffle(false);
    return entries_ > 0;
}

void THIPlayOrder::newRound() {
    // The round's entries follow the history, shuffled from the last place down.
    const std::size_t first = size_;
    for (std::size_t k = 0; k < entries_; ++k) append(std::int32_t(k));
    for (std::size_t k = entries_; k > 1; --k) std::swap(order_[first + k - 1], order_[first + chance->below(std::uint32_t(k))]);
    if (entries_ > 1 && heard_ > 0 && order_[first] == order_[heard_ - 1])
        std::swap(order_[first], order_[first + 1 + chance->below(std::uint32_t(entries_ - 1))]);
}

void THIPlayOrder::played(std::int32_t entry) {
    std::size_t at = played_;
    while (at < size_ && order_[at] != entry) ++at;
    if (heard_ > 0 && order_[heard_ - 1] == entry) {
        // The current track already: it only leaves the unplayed part.
        if (at < size_) erase(at, at + 1);
        return;
    }
    // To the unplayed part's front (a copy when it was played this round), then the tracks
    // ahead along the history are forgotten and it follows the current one.
    if (at == size_) append(entry);
    std::swap(order_[at], order_[played_]);
    erase(heard_, played_);
    played_ = ++heard_;
}

void THIPlayOrder::append(std::int32_t entry) {
    if (size_ == capacity_) {
        capacity_ = capacity_ * 2 + 16;
        auto grown = std::make_unique_for_overwrite<std::int32_t[]>(capacity_);
        std::copy(order_.get(), order_.get() + size_, grown.get());
        order_ = std::move(grown);
    }
    order_[size_++] = entry;
}

void THIPlayOrder::erase(std::size_t from, std::size_t to) {
    std::copy(order_.get() + to, order_.get() + size_, order_.get() + from);
    size_ -= to - from;
}

void THIPlayOrder::play(std::int32_t entry) { elements::fire(onIndex, TData(entry)); }

std::int32_t THIPlayOrder::current() { return elements::readInt(currentIndex); }

std::size_t THIPlayOrder::listCount() { return std::size_t(std::max(0, elements::readInt(count))); }

}  // namespace kestrune::playback
