// THIPlayOrder: which track comes next, by the play modes: shuffle, repeat the track and stop
// after the track. With every mode off each operation passes straight on to the list-order
// road (onStep, onBack), so the player behaves as it does without this element.
//
//   doStep       a step of the kind the link's index names (one operation, so the three
//                share their code):
//     kForward   next. Shuffle off: onStep. On: the next track along the history when previous
//                went back, otherwise the next unplayed entry of the round's order (onIndex)
//     kBack      previous. Shuffle off: onBack. On: the track played before along the history;
//                before its start, onIndex with -1, as previous at index 0 does in list order
//     kEnd       the end of a track: stop after the track (clears the mark, then onStop);
//                otherwise repeat the track (onIndex with the current index); otherwise kForward
//   doChosen     a line the user started (play, double click, Enter): the current index
//                counts as played in its round and continues the history
//   doAdded      an entry was appended: while shuffling it joins the unplayed part at random
//   doRemoved    entry r (the value) left the list: it leaves the order and the history
//   doRenumber   the list changed as the array `renumbering` tells (for each entry before, its
//                index after, -1 for one that left): the order and the history name each entry
//                that stayed where it is now, and lose those that left; entries an undo put
//                back join the unplayed part at random, but the current track (named again
//                by the entry remover) goes back into the history where it was
//   doReplaced   the list was cleared or opened: a new order, nothing played
//   doToggle     the mode named by the link's index (kShuffle, kRepeat, kStopAfter) turns over
//   doSetMode    the same mode set to the value (non-zero: on); the kept state's road
//   getMode      1 while the mode of the link's index is on, else 0
//   getNext      the entry (of entries) that doEnd would play now, changing nothing; empty
//                where it would stop or a shuffle round is over (the next order is not drawn
//                yet). A guess where the list changed unseen; the end itself decides.
//
// Shuffle follows entries, not lines: the order names entries by index, and a removed entry's
// index leaves it while every later index there moves down with its line. A round is a random
// order of all entries, each played once; turning shuffle on, and a round that ends, make a new
// one (a new round does not start with the track just played, unless it is the only one). The
// current track when shuffle turns on counts as played in the new round. The random choices
// come from the platform's chance service. A change of the list this element was not told of
// (its count differs from the order's) starts a new order.
//
// The history and the round are one sequence: the tracks played, oldest first, then the
// round's entries not played yet, in the order they will play. Taking the next new track only
// moves the boundary between the two; what has been played this round is what is not after it.
#ifndef KESTRUNE_PLAYBACK_PLAY_ORDER_H
#define KESTRUNE_PLAYBACK_PLAY_ORDER_H

#include <cstddef>
#include <cstdint>
#include <memory>

#include "elements/array_access.h"
#include "elements/links.h"
#include "platform/chance.h"

namespace kestrune::playback {

class THIPlayOrder : public elements::Element {
public:
    const char* kind() const override { return "THIPlayOrder"; }
    enum Mode : std::uint16_t { kShuffle, kRepeat, kStopAfter, kModeCount };

    // Set by the container before the first operation: where the shuffle's choices come from.
    // (A setting rather than a constructor argument, so the element is made zeroed in one go.)
    platform::Chance* chance = nullptr;

    elements::DataLink count;
    elements::DataLink currentIndex;
    const elements::ArrayAccess* entries = nullptr;
    const elements::ArrayAccess* renumbering = nullptr;

    elements::EventLink onStep;
    elements::EventLink onBack;
    elements::EventLink onIndex;
    elements::EventLink onStop;

    enum Step : std::uint16_t { kForward, kBack, kEnd };
    void doStep(elements::TData& value, std::uint16_t step);
    void doChosen(elements::TData& value, std::uint16_t index);
    void doAdded(elements::TData& value, std::uint16_t index);
    void doRemoved(elements::TData& value, std::uint16_t index);
    void doRenumber(elements::TData& value, std::uint16_t index);
    void doReplaced(elements::TData& value, std::uint16_t index);
    void doToggle(elements::TData& value, std::uint16_t index);
    void doSetMode(elements::TData& value, std::uint16_t index);
    void getMode(elements::TData& out, std::uint16_t index);
    void getNext(elements::TData& out, std::uint16_t index);

private:
    void startShuffle(bool currentPlayed);
    bool inStep();
    void newRound();
    void play(std::int32_t entry);
    void played(std::int32_t entry);
    void append(std::int32_t entry);
    void joinRound(std::int32_t entry);
    void erase(std::size_t from, std::size_t to);
    std::int32_t current();
    std::size_t listCount();
    // Each entry of the history and the round where it is now, those that left taken out: the
    // one entry `removed` (every later one a place down), or for -1 as `renumbering` tells.
    void renumber(std::int32_t removed);

    bool modes_[kModeCount] = {};
    // The history, then the round's unplayed entries: size_ of capacity_ in use. Grown by hand:
    // nothing else in the program keeps a vector of ints, whose growth code costs more.
    std::unique_ptr<std::int32_t[]> order_;
    std::size_t size_ = 0, capacity_ = 0;
    std::size_t played_ = 0;            // the history is order_[0, played_)
    std::size_t heard_ = 0;             // the current track is order_[heard_ - 1]; 0 before the first
    std::size_t entries_ = 0;           // the list's count the order is made for
};

}  // namespace kestrune::playback

#endif
