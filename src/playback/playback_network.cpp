#include "playback/playback_network.h"

#include "display/time_formatter.h"

namespace kestrune::playback {

using elements::dataLink;
using elements::eventLink;
using elements::THIDoData;
using elements::THIGetData;
using elements::THIHub;
using elements::THIMultiElementEx;

PlaybackNetwork::PlaybackNetwork(platform::Platform& platform, playlist::PlaylistNetwork& playlist, Hosts hosts) {
    createTrackChoice(platform);
    createPositionRoad(platform);
    linkTrackChoice(playlist, hosts);
    linkPositionRoad(hosts);
}

PlaybackNetwork::~PlaybackNetwork() {
    mediaPlayer_.reset();
    currentIndex_.reset();
    selectedIndexSource_.reset();
    selectedIndexReader_.reset();
    doubleClickFanOut_.reset();
    playIndexFanOut_.reset();
    pastEndTest_.reset();
    wrapValue_.reset();
    nextAdder_.reset();
    previousSubtractor_.reset();
    stepFanIn_.reset();
    trackReader_.reset();
    trackPathSource_.reset();
    trackStartFanOut_.reset();
    lengthReader_.reset();
    lengthFanOut_.reset();
    selectedTextReader_.reset();
    positionTimer_.reset();
    positionReader_.reset();
    positionFanOut_.reset();
    seekFanOut_.reset();
    seekReader_.reset();
}

void PlaybackNetwork::createTrackChoice(platform::Platform& platform) {
    mediaPlayer_ = std::make_unique<THIMediaPlayer>(platform);
    currentIndex_ = std::make_unique<elements::THIMemory>();
    currentIndex_->defaultValue = elements::TData(0);
    selectedIndexSource_ = std::make_unique<THIGetData>();
    selectedIndexReader_ = std::make_unique<THIDoData>();
    doubleClickFanOut_ = std::make_unique<THIHub>(2);
    playIndexFanOut_ = std::make_unique<THIHub>(4);
    pastEndTest_ = std::make_unique<elements::THIIf_else>();
    pastEndTest_->comparison = elements::THIIf_else::Comparison::GreaterOrEqual;
    wrapValue_ = std::make_unique<elements::THIMathParse>();
    wrapValue_->expression = kWrapExpression;
    wrapValue_->resultInt = true;
    nextAdder_ = std::make_unique<elements::THIMath>();
    nextAdder_->op2Default = elements::TData(1.0);
    nextAdder_->resultInt = true;
    previousSubtractor_ = std::make_unique<elements::THIMath>();
    previousSubtractor_->op2Default = elements::TData(1.0);
    previousSubtractor_->resultInt = true;
    stepFanIn_ = std::make_unique<THIHub>(2);
    trackReader_ = std::make_unique<THIArrayRW>();
    trackPathSource_ = std::make_unique<THIGetData>();
    trackStartFanOut_ = std::make_unique<THIHub>(5);
    lengthReader_ = std::make_unique<THIDoData>();
    lengthFanOut_ = std::make_unique<THIHub>(2);
    selectedTextReader_ = std::make_unique<THIDoData>();
}

void PlaybackNetwork::createPositionRoad(platform::Platform& platform) {
    positionTimer_ = std::make_unique<elements::THITimer>(platform.timers(), 1000, true, 0);
    positionReader_ = std::make_unique<THIDoData>();
    positionFanOut_ = std::make_unique<THIHub>(2);
    seekFanOut_ = std::make_unique<THIHub>(2);
    seekReader_ = std::make_unique<THIDoData>();
}

void PlaybackNetwork::linkTrackChoice(playlist::PlaylistNetwork& playlist, Hosts hosts) {
    namespace tp = panels::transport_points;
    namespace fp = display::time_points;
    playlist::THIListBox& view = playlist.listView();
    playlist::THIStrList& paths = playlist.pathList();
    THIMultiElementEx& transport = hosts.transportPanel;
    THIMultiElementEx& formatter = hosts.timeFormatter;

    // Play and the double click: the selected line.
    transport.joinEvent(tp::kEventPlay, eventLink<&THIDoData::doData>(*selectedIndexReader_));
    view.onDblClick = eventLink<&THIHub::doEvent>(*doubleClickFanOut_);
    doubleClickFanOut_->onEvent[0] = eventLink<&THIDoData::doData>(*selectedIndexReader_);
    selectedIndexSource_->data = dataLink<&playlist::THIListBox::getIndex>(view);
    selectedIndexReader_->data = dataLink<&THIGetData::getData>(*selectedIndexSource_);
    selectedIndexReader_->onData = eventLink<&THIHub::doEvent>(*playIndexFanOut_, 0);

    // Next, the end of a track and previous: a step from the current index.
    transport.joinEvent(tp::kEventNext, eventLink<&elements::THIMath::doAdd>(*nextAdder_));
    mediaPlayer_->onEndPlay = eventLink<&elements::THIMath::doAdd>(*nextAdder_);
    transport.joinEvent(tp::kEventPrevious, eventLink<&elements::THIMath::doSubtract>(*previousSubtractor_));
    nextAdder_->op1 = dataLink<&elements::THIMemory::getValue>(*currentIndex_);
    previousSubtractor_->op1 = dataLink<&elements::THIMemory::getValue>(*currentIndex_);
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

    trackReader_->array = &paths.array();
    trackReader_->index = dataLink<&elements::THIMemory::getValue>(*currentIndex_);
    trackReader_->onRead = eventLink<&THIHub::doEvent>(*trackStartFanOut_, 0);
    trackPathSource_->data = dataLink<&THIArrayRW::getItem>(*trackReader_);
    mediaPlayer_->fileName = dataLink<&THIGetData::getData>(*trackPathSource_);
    mediaPlayer_->passOverLimit = dataLink<&playlist::THIStrList::getCount>(paths);

    trackStartFanOut_->onEvent[0] = eventLink<&THIMediaPlayer::doPlay>(*mediaPlayer_);
    trackStartFanOut_->onEvent[1] = eventLink<&THIDoData::doData>(*lengthReader_);
    trackStartFanOut_->onEvent[2] = eventLink<&THIMultiElementEx::doWork>(formatter, fp::kPlays);
    trackStartFanOut_->onEvent[3] = eventLink<&THIDoData::doData>(*selectedTextReader_);
    lengthReader_->data = dataLink<&THIMediaPlayer::getLength>(*mediaPlayer_);
    lengthReader_->onData = eventLink<&THIHub::doEvent>(*lengthFanOut_);
    lengthFanOut_->onEvent[0] = eventLink<&THIMultiElementEx::doWork>(transport, tp::kWorkMax);
    lengthFanOut_->onEvent[1] = eventLink<&THIMultiElementEx::doWork>(formatter, fp::kLength);
    selectedTextReader_->data = dataLink<&playlist::THIListBox::getString>(view);
    selectedTextReader_->onData = eventLink<&THIMultiElementEx::doWork>(hosts.displayPanel, kDisplayText);

    // Stop and pause go straight to the player.
    transport.joinEvent(tp::kEventStop, eventLink<&THIMediaPlayer::doStop>(*mediaPlayer_));
    transport.joinEvent(tp::kEventPause, eventLink<&THIMediaPlayer::doPause>(*mediaPlayer_));
}

void PlaybackNetwork::linkPositionRoad(Hosts hosts) {
    namespace tp = panels::transport_points;
    THIMultiElementEx& transport = hosts.transportPanel;

    positionTimer_->onTimer = eventLink<&THIDoData::doData>(*positionReader_);
    positionReader_->data = dataLink<&THIMediaPlayer::getPosition>(*mediaPlayer_);
    positionReader_->onData = eventLink<&THIHub::doEvent>(*positionFanOut_);
    positionFanOut_->onEvent[0] = eventLink<&THIMultiElementEx::doWork>(transport, tp::kWorkPosition);
    positionFanOut_->onEvent[1] = eventLink<&THIMultiElementEx::doWork>(hosts.timeFormatter, display::time_points::kPosition);

    transport.joinEvent(tp::kEventMouseDown, eventLink<&elements::THITimer::doStop>(*positionTimer_));
    transport.joinEvent(tp::kEventMouseUp, eventLink<&THIHub::doEvent>(*seekFanOut_));
    seekFanOut_->onEvent[0] = eventLink<&elements::THITimer::doStart>(*positionTimer_);
    seekFanOut_->onEvent[1] = eventLink<&THIDoData::doData>(*seekReader_);
    seekReader_->data = dataLink<&THIMultiElementEx::getVar>(transport, tp::kVariablePosition);
    seekReader_->onData = eventLink<&THIMediaPlayer::doPosition>(*mediaPlayer_);
}

}  // namespace kestrune::playback
