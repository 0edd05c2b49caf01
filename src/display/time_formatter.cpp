/*
 * Turns milliseconds into "minutes : seconds" texts by pushing numbers in and pulling them out
 * later. A position or a length sent to the face passes through its own divider to whole seconds,
 * then through a hub into two evaluators that keep the minutes and the seconds. The formatters
 * read those kept results when they are triggered, the position's by the refresh timer and the
 * length's by a work point. A length must therefore arrive before the call that asks for its text.
 */
#include "display/time_formatter.h"

namespace kestrune::display {

namespace {

using elements::dataLink;
using elements::eventLink;

// Minutes or seconds of a whole number of seconds; the argument comes with the call.
void setUpEvaluator(elements::THIMathParse& e, const char* expression) {
    // The evaluators work on whole seconds: for 125, "%1 div 60" keeps 2 and "%1 mod 60" keeps 5.
    e.expression = expression;
    e.args.resize(1);
    e.resultInt = true;
}

// Milliseconds to whole seconds. The divisor's default is not zero, so it wins over anything
// the call carries; the dividend, with its zero default, takes the incoming value.
void setUpDivider(elements::THIMath& d) {
    d.op1Default = elements::TData(0.0);
    d.op2Default = elements::TData(1000.0);
    // The integer result is the nearest one, not the one below, so a text can run up to half a
    // second ahead: 59500 ms gives 59.5, which becomes 60 and shows as "1 : 0".
    d.resultInt = true;
}

void setUpFormatter(elements::THIFormatStr& f) {
    // The mask asks for no leading zero, so 125 seconds read "2 : 5". The count must match the two
    // data links that joinLinks() hands over.
    f.mask = "%1 : %2";
    f.count = 2;
}

}  // namespace

TClassMultiElementEx_10BA204::TClassMultiElementEx_10BA204(platform::Platform& platform,
                                                           elements::THIMultiElementEx& host)
    : face_(members, "timeFace"), lengthMinutes_(members, "lengthMinutes"), positionMinutes_(members, "positionMinutes"),
      positionSeconds_(members, "positionSeconds"), positionSecondsFanOut_(members, "positionSecondsFanOut", 2),
      lengthSeconds_(members, "lengthSeconds"), positionDivider_(members, "positionDivider"),
      lengthSecondsFanOut_(members, "lengthSecondsFanOut", 2), lengthDivider_(members, "lengthDivider"),
      refreshTimer_(members, "refreshTimer", platform.timers(), 1000, true, 0),
      positionFormatter_(members, "positionFormatter"), lengthFormatter_(members, "lengthFormatter") {
    // The empty names leave the variable and data lists empty, as this container offers neither
    // kind of point.
    face_->setNameLists(platform.resources(), "Str2", "Str3", "", "");
    face_->setHost(&host);
    setUpElements();
    joinLinks();
}

void TClassMultiElementEx_10BA204::setUpElements() {
    setUpEvaluator(*lengthMinutes_, "%1 div 60");
    setUpEvaluator(*positionMinutes_, "%1 div 60");
    setUpEvaluator(*positionSeconds_, "%1 mod 60");
    setUpEvaluator(*lengthSeconds_, "%1 mod 60");
    setUpDivider(*positionDivider_);
    setUpDivider(*lengthDivider_);
    setUpFormatter(*positionFormatter_);
    setUpFormatter(*lengthFormatter_);
}

void TClassMultiElementEx_10BA204::joinLinks() {
    using elements::THIFormatStr;
    using elements::THIHub;
    using elements::THIMath;
    using elements::THIMathParse;

    face_->joinWork(time_points::kPosition, eventLink<&THIMath::doDivide>(*positionDivider_));
    face_->joinWork(time_points::kLength, eventLink<&THIMath::doDivide>(*lengthDivider_));
    face_->joinWork(time_points::kPlays, eventLink<&THIFormatStr::doFormat>(*lengthFormatter_));

    // Minutes before seconds: each fan-out feeds the minutes evaluator first.
    KESTRUNE_JOIN(positionDivider_->onResult, eventLink<&THIHub::doEvent>(*positionSecondsFanOut_));
    positionSecondsFanOut_->outputs(eventLink<&THIMathParse::doCalc>(*positionMinutes_),
                                     eventLink<&THIMathParse::doCalc>(*positionSeconds_));
    KESTRUNE_JOIN(lengthDivider_->onResult, eventLink<&THIHub::doEvent>(*lengthSecondsFanOut_));
    lengthSecondsFanOut_->outputs(eventLink<&THIMathParse::doCalc>(*lengthMinutes_),
                                   eventLink<&THIMathParse::doCalc>(*lengthSeconds_));

    KESTRUNE_JOIN(refreshTimer_->onTimer, eventLink<&THIFormatStr::doFormat>(*positionFormatter_));

    // The order follows the mask: the first link fills %1 and the second %2. The links are read at
    // each formatting, so a timer tick with no new position formats the same pair again.
    positionFormatter_->arguments({dataLink<&THIMathParse::getResult>(*positionMinutes_),
                                   dataLink<&THIMathParse::getResult>(*positionSeconds_)});
    lengthFormatter_->arguments({dataLink<&THIMathParse::getResult>(*lengthMinutes_),
                                 dataLink<&THIMathParse::getResult>(*lengthSeconds_)});

    // The position text is event 1 and the length text event 0, the reverse of the work points'
    // order, so join by the named constants.
    KESTRUNE_JOIN(positionFormatter_->onResult, face_->eventPoint(time_points::kPositionText));
    KESTRUNE_JOIN(lengthFormatter_->onResult, face_->eventPoint(time_points::kLengthText));
}

elements::THIMultiElementEx::Creator timeFormatterCreator(platform::Platform& platform) {
    // The creator holds the platform by reference and runs later, from the host's build step, so
    // the platform must outlive that step.
    return elements::creatorFor<TClassMultiElementEx_10BA204>(platform);
}

}  // namespace kestrune::display
