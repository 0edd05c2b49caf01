/*
 * Builds the playback elements and wires them into one network in which events push an index
 * forward and data links are asked for values when an element needs them. A step goes through the
 * play order, which fires either an adder or subtractor or its own chosen index; both roads meet
 * in stepFanIn_ and go on to playIndexFanOut_, where play and double click arrive too. From there
 * the index is tested against the count, stored in currentIndex_, and the entry stored there is
 * read and started. currentIndex_ is the shared state: the play order, the entry remover, the step
 * arithmetic and the track reader all read it. The constructor joins the inner links, and join()
 * must follow before events flow, since the hub that starts a track gets its outputs only there.
 */
#include "playback/playback_network.h"

namespace kestrune::playback {

using elements::dataLink;
using elements::eventLink;
using elements::THIDoData;
using elements::THIGetData;
using elements::THIHub;

// The members are created in the order the header declares them, whatever the order of this list.
// The number given to each hub equals the count of links later passed to its outputs(), unjoined
// places included: playIndexFanOut_ has 4, for the test, the read, the line selection and one
// unjoined. Change the two together.
PlaybackNetwork::PlaybackNetwork(elements::Members& members, platform::Platform& platform)
    : mediaPlayer_(members, "mediaPlayer", platform), currentIndex_(members, "currentIndex"),
      selectedIndexSource_(members, "selectedIndexSource"), selectedIndexReader_(members, "selectedIndexReader"),
      doubleClickFanOut_(members, "doubleClickFanOut", 3), playIndexFanOut_(members, "playIndexFanOut", 4),
      pastEndTest_(members, "pastEndTest"), wrapValue_(members, "wrapValue"), nextAdder_(members, "nextAdder"),
      previousSubtractor_(members, "previousSubtractor"), stepFanIn_(members, "stepFanIn", 2),
      trackReader_(members, "trackReader"), trackPathSource_(members, "trackPathSource"),
      trackStartFanOut_(members, "trackStartFanOut", 5), lengthReader_(members, "lengthReader"),
      lengthFanOut_(members, "lengthFanOut", 2), selectedTextReader_(members, "selectedTextReader"),
      playFanOut_(members, "playFanOut", 3), stopFanOut_(members, "stopFanOut", 2),
      positionTimer_(members, "positionTimer", platform.timers(), 1000, true, 0),
      positionReader_(members, "positionReader"), positionFanOut_(members, "positionFanOut", 2),
      seekFanOut_(members, "seekFanOut", 2), seekReader_(members, "seekReader"),
      entryRemover_(members, "entryRemover"), removalFanOut_(members, "removalFanOut", 2),
      playOrder_(members, "playOrder"), renumberFanOut_(members, "renumberFanOut", 2),
      replacedFanOut_(members, "replacedFanOut", 2) {
    // newRound() and joinRound() use chance without a null test, so it has to be set before
    // shuffle can be turned on.
    playOrder_->chance = &platform.chance();
    setUpTrackChoice();
    linkTrackChoice();
    linkPositionRoad();
    linkRemoval();
}

void PlaybackNetwork::setUpTrackChoice() {
    currentIndex_->defaultValue = elements::TData(0);
    // An index equal to the count is already past the end: with 5 entries, 4 is kept and 5 wraps.
    // With an empty list 0 >= 0 holds as well, so the index becomes 0 and there is no entry to
    // read.
    pastEndTest_->comparison = elements::THIIf_else::Comparison::GreaterOrEqual;
    wrapValue_->expression = kWrapExpression;
    wrapValue_->resultInt = true;
    nextAdder_->op2Default = elements::TData(1.0);
    // The operand is the double 1.0 while the sum is used as a list index, so the result is asked
    // for as an integer.
    nextAdder_->resultInt = true;
    // linkRemoval() also joins op2 of this element to the entry remover's getPreviousStep, so the
    // size of a step back is the remover's to tell; a change to previous has to look there too.
    previousSubtractor_->op2Default = elements::TData(1.0);
    previousSubtractor_->resultInt = true;
}

void PlaybackNetwork::linkTrackChoice() {
    // Play and the double click: the selected line, then a new pass-over round; the line
    // counts as played in the shuffle's round.
    playFanOut_->outputs(eventLink<&THIDoData::doData>(*selectedIndexReader_),
                          eventLink<&THIMediaPlayer::doNewRound>(*mediaPlayer_),
                          eventLink<&THIPlayOrder::doChosen>(*playOrder_));
    // doChosen stays last because it ignores the value it is given and reads the current index.
    // The first output has by then run the whole choice and stored the new index; placed earlier,
    // doChosen would count the former track as played.
    doubleClickFanOut_->outputs(eventLink<&THIDoData::doData>(*selectedIndexReader_),
                                 eventLink<&THIMediaPlayer::doNewRound>(*mediaPlayer_),
                                 eventLink<&THIPlayOrder::doChosen>(*playOrder_));
    KESTRUNE_JOIN(selectedIndexReader_->data, dataLink<&THIGetData::getData>(*selectedIndexSource_));
    KESTRUNE_JOIN(selectedIndexReader_->onData, eventLink<&THIHub::doEvent>(*playIndexFanOut_, 0));

    // Next, the end of a track and previous: the play order's choice, or a step from the
    // current index.
    KESTRUNE_JOIN(mediaPlayer_->onEndPlay, eventLink<&THIPlayOrder::doStep>(*playOrder_, THIPlayOrder::kEnd));
    KESTRUNE_JOIN(playOrder_->currentIndex, dataLink<&elements::THIMemory::getValue>(*currentIndex_));
    KESTRUNE_JOIN(playOrder_->onStep, eventLink<&elements::THIMath::doAdd>(*nextAdder_));
    KESTRUNE_JOIN(playOrder_->onBack, eventLink<&elements::THIMath::doSubtract>(*previousSubtractor_));
    // An index chosen by the play order skips the arithmetic but still passes the range test. The
    // -1 it fires before the start of the history is below any count, so it is stored as it is and
    // no entry is found for it.
    KESTRUNE_JOIN(playOrder_->onIndex, eventLink<&THIHub::doEvent>(*stepFanIn_, 1));
    // Stop after the track takes the same road as the user's stop, so it starts a new pass-over
    // round too.
    KESTRUNE_JOIN(playOrder_->onStop, eventLink<&THIHub::doEvent>(*stopFanOut_));
    KESTRUNE_JOIN(nextAdder_->op1, dataLink<&elements::THIMemory::getValue>(*currentIndex_));
    KESTRUNE_JOIN(previousSubtractor_->op1, dataLink<&elements::THIMemory::getValue>(*currentIndex_));
    KESTRUNE_JOIN(nextAdder_->onResult, eventLink<&THIHub::doEvent>(*stepFanIn_, 0));
    KESTRUNE_JOIN(previousSubtractor_->onResult, eventLink<&THIHub::doEvent>(*stepFanIn_, 2));
    stepFanIn_->outputs(eventLink<&THIHub::doEvent>(*playIndexFanOut_, 2), elements::unjoined);
    KESTRUNE_JOIN(mediaPlayer_->nextFileName, dataLink<&THIPlayOrder::getNext>(*playOrder_));

    // Choose and start.
    KESTRUNE_JOIN(pastEndTest_->onTrue, eventLink<&elements::THIMathParse::doCalc>(*wrapValue_));
    KESTRUNE_JOIN(pastEndTest_->onFalse, eventLink<&elements::THIMemory::doValue>(*currentIndex_));
    KESTRUNE_JOIN(wrapValue_->onResult, eventLink<&elements::THIMemory::doValue>(*currentIndex_));

    // The reader takes its index from the memory, not from the event that triggers it. After the
    // last of 5 entries the event still carries 5 while the memory already holds the wrapped 0,
    // and entry 0 is the one to play.
    KESTRUNE_JOIN(trackReader_->index, dataLink<&elements::THIMemory::getValue>(*currentIndex_));
    KESTRUNE_JOIN(trackReader_->onRead, eventLink<&THIHub::doEvent>(*trackStartFanOut_, 0));
    KESTRUNE_JOIN(trackPathSource_->data, dataLink<&THIArrayRW::getItem>(*trackReader_));
    KESTRUNE_JOIN(mediaPlayer_->fileName, dataLink<&THIGetData::getData>(*trackPathSource_));
    KESTRUNE_JOIN(lengthReader_->data, dataLink<&THIMediaPlayer::getLength>(*mediaPlayer_));
    KESTRUNE_JOIN(lengthReader_->onData, eventLink<&THIHub::doEvent>(*lengthFanOut_));

    // Stop, then a new pass-over round.
    stopFanOut_->outputs(eventLink<&THIMediaPlayer::doStop>(*mediaPlayer_),
                          eventLink<&THIMediaPlayer::doNewRound>(*mediaPlayer_));
}

void PlaybackNetwork::linkPositionRoad() {
    KESTRUNE_JOIN(positionTimer_->onTimer, eventLink<&THIDoData::doData>(*positionReader_));
    KESTRUNE_JOIN(positionReader_->data, dataLink<&THIMediaPlayer::getPosition>(*mediaPlayer_));
    KESTRUNE_JOIN(positionReader_->onData, eventLink<&THIHub::doEvent>(*positionFanOut_));
    seekFanOut_->outputs(eventLink<&elements::THITimer::doStart>(*positionTimer_),
                          eventLink<&THIDoData::doData>(*seekReader_));
    // Nothing scales the value on the way: the bar's maximum is the track length in milliseconds,
    // so the bar's value serves directly as a position.
    KESTRUNE_JOIN(seekReader_->onData, eventLink<&THIMediaPlayer::doPosition>(*mediaPlayer_));
}

void PlaybackNetwork::linkRemoval() {
    THIEntryRemover& remover = *entryRemover_;
    KESTRUNE_JOIN(remover.currentIndex, dataLink<&elements::THIMemory::getValue>(*currentIndex_));
    KESTRUNE_JOIN(remover.onRemoveEntry, eventLink<&THIHub::doEvent>(*removalFanOut_));
    KESTRUNE_JOIN(remover.onIndex, eventLink<&elements::THIMemory::doValue>(*currentIndex_));
    // Links run both ways between the memory and the remover: the remover writes the index through
    // onIndex and is told of writes through doIndexWritten, its own among them.
    KESTRUNE_JOIN(currentIndex_->onData, eventLink<&THIEntryRemover::doIndexWritten>(remover));
    KESTRUNE_JOIN(previousSubtractor_->op2, dataLink<&THIEntryRemover::getPreviousStep>(remover));
    // The remover corrects the current index before the play order reads it. In doRenumber the
    // play order compares current() with the entries an undo put back; with a stale index the
    // playing track would land in the unplayed part and come up again.
    renumberFanOut_->outputs(eventLink<&THIEntryRemover::doRenumber>(remover),
                              eventLink<&THIPlayOrder::doRenumber>(*playOrder_));
    replacedFanOut_->outputs(eventLink<&THIPlayOrder::doReplaced>(*playOrder_), eventLink<&THIEntryRemover::doReplaced>(remover));
}

// next and previous enter at the play order, not at the adder and subtractor, so shuffle can
// redirect them; repeat and stop after act only on kEnd. setCurrentIndex writes the memory alone
// and starts no track. entryAdded, listReplaced and listRenumbered must be fired once the list has
// its new count, because the play order compares that count with its own.
PlaybackNetwork::Inputs PlaybackNetwork::inputs() {
    return Inputs{
        .play = eventLink<&THIHub::doEvent>(*playFanOut_),
        .next = eventLink<&THIPlayOrder::doStep>(*playOrder_, THIPlayOrder::kForward),
        .previous = eventLink<&THIPlayOrder::doStep>(*playOrder_, THIPlayOrder::kBack),
        .pause = eventLink<&THIMediaPlayer::doPause>(*mediaPlayer_),
        .stop = eventLink<&THIHub::doEvent>(*stopFanOut_),
        .barPressed = eventLink<&elements::THITimer::doStop>(*positionTimer_),
        .barReleased = eventLink<&THIHub::doEvent>(*seekFanOut_),
        .doubleClick = eventLink<&THIHub::doEvent>(*doubleClickFanOut_),
        .removeSelected = eventLink<&THIEntryRemover::doRemove>(*entryRemover_),
        .setCurrentIndex = eventLink<&elements::THIMemory::doValue>(*currentIndex_),
        .entryAdded = eventLink<&THIPlayOrder::doAdded>(*playOrder_),
        .listReplaced = eventLink<&THIHub::doEvent>(*replacedFanOut_),
        .listRenumbered = eventLink<&THIHub::doEvent>(*renumberFanOut_),
        .toggleShuffle = eventLink<&THIPlayOrder::doToggle>(*playOrder_, THIPlayOrder::kShuffle),
        .toggleRepeatTrack = eventLink<&THIPlayOrder::doToggle>(*playOrder_, THIPlayOrder::kRepeat),
        .toggleStopAfterTrack = eventLink<&THIPlayOrder::doToggle>(*playOrder_, THIPlayOrder::kStopAfter),
        .setShuffle = eventLink<&THIPlayOrder::doSetMode>(*playOrder_, THIPlayOrder::kShuffle),
        .setRepeatTrack = eventLink<&THIPlayOrder::doSetMode>(*playOrder_, THIPlayOrder::kRepeat),
        .currentIndex = dataLink<&elements::THIMemory::getValue>(*currentIndex_),
        .namedIndex = dataLink<&THIEntryRemover::getNamedIndex>(*entryRemover_),
        .active = dataLink<&THIMediaPlayer::getActive>(*mediaPlayer_),
        .position = dataLink<&THIMediaPlayer::getPosition>(*mediaPlayer_),
        .length = dataLink<&THIMediaPlayer::getLength>(*mediaPlayer_),
        .shuffleOn = dataLink<&THIPlayOrder::getMode>(*playOrder_, THIPlayOrder::kShuffle),
        .repeatTrackOn = dataLink<&THIPlayOrder::getMode>(*playOrder_, THIPlayOrder::kRepeat),
        .stopAfterTrackOn = dataLink<&THIPlayOrder::getMode>(*playOrder_, THIPlayOrder::kStopAfter),
    };
}

// Out of line: inlined into the program's entry, one more join here grew that function's frame
// past the reach of a one-byte displacement for dozens of its stack accesses.
[[gnu::noinline]] void PlaybackNetwork::join(const Needs& needs) {
    KESTRUNE_JOIN(mediaPlayer_->onPlayingChange, needs.playingChanged);
    KESTRUNE_JOIN(selectedIndexSource_->data, needs.selectedIndex);
    // The order matters: the test stores the index, possibly wrapped, before the reader fetches
    // the entry at it. Reading first would start the track of the former index.
    playIndexFanOut_->outputs(eventLink<&elements::THIIf_else::doCompare>(*pastEndTest_),
                               eventLink<&THIArrayRW::doRead>(*trackReader_), needs.selectLine, elements::unjoined);
    KESTRUNE_JOIN(pastEndTest_->op2, needs.count);
    KESTRUNE_JOIN(trackReader_->array, needs.entries);
    // The play order and the track reader share one array, so the entry getNext offers for opening
    // ahead is the one the reader finds under the same index.
    KESTRUNE_JOIN(playOrder_->entries, needs.entries);
    KESTRUNE_JOIN(mediaPlayer_->passOverLimit, needs.count);
    KESTRUNE_JOIN(mediaPlayer_->onActive, needs.activeChanged);
    KESTRUNE_JOIN(playOrder_->count, needs.count);
    // doPlay comes before the length is read, so the length asked for is that of the track just
    // started, not of the one before.
    trackStartFanOut_->outputs(eventLink<&THIMediaPlayer::doPlay>(*mediaPlayer_),
                                eventLink<&THIDoData::doData>(*lengthReader_), needs.plays,
                                eventLink<&THIDoData::doData>(*selectedTextReader_), elements::unjoined);
    lengthFanOut_->outputs(needs.barMax, needs.lengthText);
    KESTRUNE_JOIN(selectedTextReader_->data, needs.selectedText);
    KESTRUNE_JOIN(selectedTextReader_->onData, needs.trackTitle);

    positionFanOut_->outputs(needs.barPosition, needs.positionText);
    KESTRUNE_JOIN(seekReader_->data, needs.barValue);

    KESTRUNE_JOIN(entryRemover_->selectedIndex, needs.selectedIndex);
    KESTRUNE_JOIN(entryRemover_->count, needs.count);
    // The entry leaves the list before the play order hears of it, since doRemoved expects the
    // count to be one less than its own. Removing one of 5 gives 4 + 1 == 5 and the history is
    // kept; in the other order 5 + 1 != 5 would throw the history away and draw a new shuffle.
    removalFanOut_->outputs(needs.removeEntry, eventLink<&THIPlayOrder::doRemoved>(*playOrder_));
    KESTRUNE_JOIN(entryRemover_->onRemoveLine, needs.removeLine);
    KESTRUNE_JOIN(entryRemover_->renumbering, needs.renumbering);
    // This must be the array the remover uses, so that the index and the shuffle order move by the
    // same table. While it is null the play order ignores doRenumber.
    KESTRUNE_JOIN(playOrder_->renumbering, needs.renumbering);
}

}  // namespace kestrune::playback
