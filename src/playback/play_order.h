// THIPlayOrder: which track comes next, by the play modes: shuffle, repeat the track and stop
// after the track. With every mode off each operation passes straight on to the list-order
// road (onStep, onBack), so the player behaves as it does without this element.
//
//   doNext       shuffle off: onStep. On: the next track along the history when previous went
//                back, otherwise the next unplayed entry of the round's order (onIndex)
//   doPrevious   shuffle off: onBack. On: the track played before along the history; before
//                its start, onIndex with -1, as previous at index 0 does in list order
//   doEnd        the end of a track: stop after the track (clears the mark, then onStop);
//                otherwise repeat the track (onIndex with the current index); otherwise doNext
//   doChosen     a line the user started (play, double click, Enter): the current index
//                counts as played in its round and continues the history
//   doAdded      an entry was appended: while shuffling it joins the unplayed part at random
//   doRemoved    entry r (the value) left the list: it leaves the order and the history
//   doRenumber   the list changed as the array `renumbering` tells (for each entry before, its
//                index after, -1 for one that left): the order and the history name each entry
//                that stayed where it is now, and lose those that left
//   doReplaced   the list was cleared or opened: a new order, nothing played
//   doToggle     the mode named by the link's index (kShuffle, kRepeat, kStopAfter) turns over
//   doSetMode    the same mode set to the value (non-zero: on); the kept state's road
//   getMode      1 while the mode of the link's index is on, else 0
//
// Shuffle follows entries, not lines: the order and the history name entries by index, and a
// removed entry's index leaves them while every later index there moves down with its line. A
// round is a random order of all entries, each played once; turning shuffle on, and a round
// that ends, make a new one (a new round does not start with the track just played, unless it
// is the only one). The current track when shuffle turns on counts as played in the new round.
// The random choices come from the platform's chance service. A change of the list this
// element was not told of (its count differs from the order's) starts a new order.
#ifndef KESTRUNE_PLAYBACK_PLAY_ORDER_H
#define KESTRUNE_PLAYBACK_PLAY_ORDER_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "elements/array_access.h"
#include "elements/links.h"
#include "platform/chance.h"

namespace kestrune::playback {

class THIPlayOrder : public elements::Element {
public:
    const char* kind() const override { return "THIPlayOrder"; }
    enum Mode : std::uint16_t { kShuffle, kRepeat, kStopAfter, kModeCount };

    explicit THIPlayOrder(platform::Chance& chance) : chance_(chance) {}

    elements::DataLink count;
    elements::DataLink currentIndex;
    const elements::ArrayAccess* renumbering = nullptr;

    elements::EventLink onStep;
    elements::EventLink onBack;
    elements::EventLink onIndex;
    elements::EventLink onStop;

    void doNext(elements::TData& value, std::uint16_t index);
    void doPrevious(elements::TData& value, std::uint16_t index);
    void doEnd(elements::TData& value, std::uint16_t index);
    void doChosen(elements::TData& value, std::uint16_t index);
    void doAdded(elements::TData& value, std::uint16_t index);
    void doRemoved(elements::TData& value, std::uint16_t index);
    void doRenumber(elements::TData& value, std::uint16_t index);
    void doReplaced(elements::TData& value, std::uint16_t index);
    void doToggle(elements::TData& value, std::uint16_t index);
    void doSetMode(elements::TData& value, std::uint16_t index);
    void getMode(elements::TData& out, std::uint16_t index);

private:
    using Entries = std::vector<std::int32_t>;

    void setMode(std::uint16_t mode, bool on);
    void startShuffle(bool currentPlayed);
    bool inStep();
    void shuffleRound();
    void play(std::int32_t entry);
    void played(std::int32_t entry);
    std::int32_t current();
    std::size_t listCount();
    // Takes `removed` out of `entries` and moves every later index down one; `before` counts
    // down for each one taken from its first `before` places.
    // Each of `entries` renumbered, those that left taken out, as forget() does.
    void renumber(Entries& entries, std::size_t& before) const;
    static void forget(Entries& entries, std::int32_t removed, std::size_t& before);

    platform::Chance& chance_;
    bool modes_[kModeCount] = {};
    Entries round_;                // this round's order of all entries; the first `playedInRound_` played
    std::size_t playedInRound_ = 0;
    Entries history_;              // the tracks played, oldest first
    std::size_t heard_ = 0;        // the current track is history_[heard_ - 1]; 0 before the first
};

}  // namespace kestrune::playback

#endif
