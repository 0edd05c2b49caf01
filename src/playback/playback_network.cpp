/*
 * Wires the elements into three roads: choosing and starting a track, showing and seeking the
 * position, and removing an entry. Events push control from element to element, while data links
 * are pulled when an element runs, so the order of a hub's outputs decides what a later step sees.
 * currentIndex_ is the state the roads share: choosing a track and removing an entry write it, and
 * the steps to the next and previous track start from it.
 */
#include "playback/playback_network.h"

#include "display/display_panel.h"
#include "display/time_formatter.h"

namespace kestrune::playback {

using elements::dataLink;
using elements::eventLink;
using elements::THIDoData;
using elements::THIGetData;
using elements::THIHub;
using elements::THIMultiElementEx;

// The initialisers only make the elements. The links follow once all of them exist, because some
// run both ways, as between currentIndex_ and entryRemover_.
PlaybackNetwork::PlaybackNetwork(elements::Members& members, platform::Platform& platform,
                                 playlist::PlaylistNetwork& playlist, Hosts hosts)
    : mediaPlayer_(members, platform), currentIndex_(members), selectedIndexSource_(members),
      selectedIndexReader_(members), doubleClickFanOut_(members, 2), playIndexFanOut_(members, 4),
      pastEndTest_(members), wrapValue_(members), nextAdder_(members), previousSubtractor_(members),
      stepFanIn_(members, 2), trackReader_(members), trackPathSource_(members), trackStartFanOut_(members, 5),
      lengthReader_(members), lengthFanOut_(members, 2), selectedTextReader_(members), playFanOut_(members, 2),
      stopFanOut_(members, 2),
      positionTimer_(members, platform.timers(), 1000, true, 0), positionReader_(members),
      positionFanOut_(members, 2), seekFanOut_(members, 2), seekReader_(members),
      entryRemover_(members) {
    setUpTrackChoice();
    linkTrackChoice(playlist, hosts);
    linkPositionRoad(hosts);
    linkRemoval(playlist);
}

void PlaybackNetwork::setUpTrackChoice() {
    currentIndex_->defaultValue = elements::TData(0);
    // Greater or equal, because the last valid index is count - 1.
    pastEndTest_->comparison = elements::THIIf_else::Comparison::GreaterOrEqual;
    wrapValue_->expression = kWrapExpression;
    wrapValue_->resultInt = true;
    nextAdder_->op2Default = elements::TData(1.0);
    nextAdder_->resultInt = true;
    // Serves only while op2 is unjoined; linkRemoval joins it to the remover's step.
    previousSubtractor_->op2Default = elements::TData(1.0);
    previousSubtractor_->resultInt = true;
}

void PlaybackNetwork::linkTrackChoice(playlist::PlaylistNetwork& playlist, Hosts hosts) {
    namespace tp = panels::transport_points;
    namespace fp = display::time_points;
    playlist::THIListBox& view = playlist.listView();
    playlist::THIStrList& paths = playlist.pathList();
    THIMultiElementEx& transport = hosts.transportPanel;
    THIMultiElementEx& formatter = hosts.timeFormatter;

    // Play and the double click: the selected line, then a new pass-over round.
    transport.joinEvent(tp::kEventPlay, eventLink<&THIHub::doEvent>(*playFanOut_));
    playFanOut_->onEvent[0] = eventLink<&THIDoData::doData>(*selectedIndexReader_);
    // Resetting after the start is early enough: doPlay counts nothing itself, only a later watch
    // tick does.
    playFanOut_->onEvent[1] = eventLink<&THIMediaPlayer::doNewRound>(*mediaPlayer_);
    view.onDblClick = eventLink<&THIHub::doEvent>(*doubleClickFanOut_);
    doubleClickFanOut_->onEvent[0] = eventLink<&THIDoData::doData>(*selectedIndexReader_);
    doubleClickFanOut_->onEvent[1] = eventLink<&THIMediaPlayer::doNewRound>(*mediaPlayer_);
    selectedIndexSource_->data = dataLink<&playlist::THIListBox::getIndex>(view);
    selectedIndexReader_->data = dataLink<&THIGetData::getData>(*selectedIndexSource_);
    selectedIndexReader_->onData = eventLink<&THIHub::doEvent>(*playIndexFanOut_, 0);

    // Next, the end of a track and previous: a step from the current index.
    transport.joinEvent(tp::kEventNext, eventLink<&elements::THIMath::doAdd>(*nextAdder_));
    // The end of a track goes straight to the adder, past doNewRound. A reset here would clear the
    // count at each pass-over, and a list with nothing playable would never reach its limit.
    mediaPlayer_->onEndPlay = eventLink<&elements::THIMath::doAdd>(*nextAdder_);
    transport.joinEvent(tp::kEventPrevious, eventLink<&elements::THIMath::doSubtract>(*previousSubtractor_));
    nextAdder_->op1 = dataLink<&elements::THIMemory::getValue>(*currentIndex_);
    previousSubtractor_->op1 = dataLink<&elements::THIMemory::getValue>(*currentIndex_);
    // Both results leave the hub through output 0, so next, the end of a track and previous share
    // one road to the play-index hub.
    nextAdder_->onResult = eventLink<&THIHub::doEvent>(*stepFanIn_, 0);
    previousSubtractor_->onResult = eventLink<&THIHub::doEvent>(*stepFanIn_, 2);
    stepFanIn_->onEvent[0] = eventLink<&THIHub::doEvent>(*playIndexFanOut_, 2);

    // Choose and start.
    playIndexFanOut_->onEvent[0] = eventLink<&elements::THIIf_else::doCompare>(*pastEndTest_);
    playIndexFanOut_->onEvent[1] = eventLink<&THIArrayRW::doRead>(*trackReader_);
    playIndexFanOut_->onEvent[2] = eventLink<&playlist::THIListBox::doSelect>(view);
    pastEndTest_->op2 = dataLink<&playlist::THIStrList::getCount>(paths);
    pastEndTest_->onTrue = eventLink<&elements::THIMathParse::doCalc>(*wrapValue_);
    pastEndTest_->onFalse = eventLink<&elements::THIMemory::doValue>(*currentIndex_);
    wrapValue_->onResult = eventLink<&elements::THIMemory::doValue>(*currentIndex_);

    // A plain pointer into the path list, which must therefore outlive the reader's use of it.
    trackReader_->array = &paths.array();
    trackReader_->index = dataLink<&elements::THIMemory::getValue>(*currentIndex_);
    trackReader_->onRead = eventLink<&THIHub::doEvent>(*trackStartFanOut_, 0);
    // doRead stores the entry before it fires onRead, so the path doPlay pulls through here is the
    // one just read.
    trackPathSource_->data = dataLink<&THIArrayRW::getItem>(*trackReader_);
    mediaPlayer_->fileName = dataLink<&THIGetData::getData>(*trackPathSource_);
    // Pulled at each pass-over, so the limit follows the list as entries come and go.
    mediaPlayer_->passOverLimit = dataLink<&playlist::THIStrList::getCount>(paths);

    // Playing comes first because the next output pulls the length from the device doPlay has
    // opened; asked earlier, it would describe the track before.
    trackStartFanOut_->onEvent[0] = eventLink<&THIMediaPlayer::doPlay>(*mediaPlayer_);
    trackStartFanOut_->onEvent[1] = eventLink<&THIDoData::doData>(*lengthReader_);
    trackStartFanOut_->onEvent[2] = formatter.workPoint(fp::kPlays);
    trackStartFanOut_->onEvent[3] = eventLink<&THIDoData::doData>(*selectedTextReader_);
    lengthReader_->data = dataLink<&THIMediaPlayer::getLength>(*mediaPlayer_);
    lengthReader_->onData = eventLink<&THIHub::doEvent>(*lengthFanOut_);
    lengthFanOut_->onEvent[0] = transport.workPoint(tp::kWorkMax);
    lengthFanOut_->onEvent[1] = formatter.workPoint(fp::kLength);
    selectedTextReader_->data = dataLink<&playlist::THIListBox::getString>(view);
    selectedTextReader_->onData = hosts.displayPanel.workPoint(display::display_points::kText);

    // Stop, then a new pass-over round; pause goes straight to the player.
    transport.joinEvent(tp::kEventStop, eventLink<&THIHub::doEvent>(*stopFanOut_));
    stopFanOut_->onEvent[0] = eventLink<&THIMediaPlayer::doStop>(*mediaPlayer_);
    stopFanOut_->onEvent[1] = eventLink<&THIMediaPlayer::doNewRound>(*mediaPlayer_);
    transport.joinEvent(tp::kEventPause, eventLink<&THIMediaPlayer::doPause>(*mediaPlayer_));
}

void PlaybackNetwork::linkPositionRoad(Hosts hosts) {
    namespace tp = panels::transport_points;
    THIMultiElementEx& transport = hosts.transportPanel;

    positionTimer_->onTimer = eventLink<&THIDoData::doData>(*positionReader_);
    positionReader_->data = dataLink<&THIMediaPlayer::getPosition>(*mediaPlayer_);
    positionReader_->onData = eventLink<&THIHub::doEvent>(*positionFanOut_);
    positionFanOut_->onEvent[0] = transport.workPoint(tp::kWorkPosition);
    positionFanOut_->onEvent[1] = hosts.timeFormatter.workPoint(display::time_points::kPosition);

    // Without this stop, a tick would push the player's position into the bar while the user is
    // dragging it.
    transport.joinEvent(tp::kEventMouseDown, eventLink<&elements::THITimer::doStop>(*positionTimer_));
    transport.joinEvent(tp::kEventMouseUp, eventLink<&THIHub::doEvent>(*seekFanOut_));
    // Restarted apart from the seek, so the bar follows the player again even when doPosition
    // returns early for want of a length.
    seekFanOut_->onEvent[0] = eventLink<&elements::THITimer::doStart>(*positionTimer_);
    seekFanOut_->onEvent[1] = eventLink<&THIDoData::doData>(*seekReader_);
    seekReader_->data = transport.variablePoint(tp::kVariablePosition);
    seekReader_->onData = eventLink<&THIMediaPlayer::doPosition>(*mediaPlayer_);
}

void PlaybackNetwork::linkRemoval(playlist::PlaylistNetwork& playlist) {
    THIEntryRemover& remover = *entryRemover_;
    remover.selectedIndex = dataLink<&playlist::THIListBox::getIndex>(playlist.listView());
    remover.currentIndex = dataLink<&elements::THIMemory::getValue>(*currentIndex_);
    // Both deletions receive the same index, which keeps path and line paired.
    remover.onRemoveEntry = eventLink<&playlist::THIStrList::doDelete>(playlist.pathList());
    remover.onRemoveLine = eventLink<&playlist::THIListBox::doDelete>(playlist.listView());
    remover.onIndex = eventLink<&elements::THIMemory::doValue>(*currentIndex_);
    // The remover's own writes come back here too; its writing_ flag tells them from a newly
    // chosen track.
    currentIndex_->onData = eventLink<&THIEntryRemover::doIndexWritten>(remover);
    // With entry 2 playing and removed, the index becomes 1: next gives 2, the entry that moved
    // up, and previous gives 1 - 0 = 1, the one before it.
    previousSubtractor_->op2 = dataLink<&THIEntryRemover::getPreviousStep>(remover);
}

}  // namespace kestrune::playback
