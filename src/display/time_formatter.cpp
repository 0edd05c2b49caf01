#include "display/time_formatter.h"

namespace kestrune::display {

namespace {

using elements::dataLink;
using elements::eventLink;

// Minutes or seconds of a whole number of seconds; the argument comes with the call.
std::unique_ptr<elements::THIMathParse> evaluator(const char* expression) {
    auto e = std::make_unique<elements::THIMathParse>();
    e->expression = expression;
    e->args.resize(1);
    e->resultInt = true;
    return e;
}

// Milliseconds to whole seconds. The divisor's default is not zero, so it wins over anything
// the call carries; the dividend, with its zero default, takes the incoming value.
std::unique_ptr<elements::THIMath> divider() {
    auto d = std::make_unique<elements::THIMath>();
    d->op1Default = elements::TData(0.0);
    d->op2Default = elements::TData(1000.0);
    d->resultInt = true;
    return d;
}

std::unique_ptr<elements::THIFormatStr> formatter() {
    auto f = std::make_unique<elements::THIFormatStr>();
    f->mask = "%1 : %2";
    f->count = 2;
    f->args.resize(2);
    return f;
}

}  // namespace

TClassMultiElementEx_10BA204::TClassMultiElementEx_10BA204(platform::Platform& platform,
                                                           elements::THIMultiElementEx& host)
    : face_(std::make_unique<elements::THIEditMultiEx>()) {
    face_->setNameLists(platform.resources(), "Str2", "Str3", "", "");
    face_->setHost(&host);
    createElements(platform);
    joinLinks();
}

TClassMultiElementEx_10BA204::~TClassMultiElementEx_10BA204() {
    face_.reset();
    lengthMinutes_.reset();
    positionMinutes_.reset();
    positionSeconds_.reset();
    positionSecondsFanOut_.reset();
    lengthSeconds_.reset();
    positionDivider_.reset();
    lengthSecondsFanOut_.reset();
    lengthDivider_.reset();
    refreshTimer_.reset();
    positionFormatter_.reset();
    lengthFormatter_.reset();
}

void TClassMultiElementEx_10BA204::createElements(platform::Platform& platform) {
    lengthMinutes_ = evaluator("%1 div 60");
    positionMinutes_ = evaluator("%1 div 60");
    positionSeconds_ = evaluator("%1 mod 60");
    positionSecondsFanOut_ = std::make_unique<elements::THIHub>(2);
    lengthSeconds_ = evaluator("%1 mod 60");
    positionDivider_ = divider();
    lengthSecondsFanOut_ = std::make_unique<elements::THIHub>(2);
    lengthDivider_ = divider();
    refreshTimer_ = std::make_unique<elements::THITimer>(platform.timers(), 1000, true, 0);
    positionFormatter_ = formatter();
    lengthFormatter_ = formatter();
}

void TClassMultiElementEx_10BA204::joinLinks() {
    using elements::THIEditMultiEx;
    using elements::THIFormatStr;
    using elements::THIHub;
    using elements::THIMath;
    using elements::THIMathParse;

    face_->joinWork(time_points::kPosition, eventLink<&THIMath::doDivide>(*positionDivider_));
    face_->joinWork(time_points::kLength, eventLink<&THIMath::doDivide>(*lengthDivider_));
    face_->joinWork(time_points::kPlays, eventLink<&THIFormatStr::doFormat>(*lengthFormatter_));

    // Minutes before seconds: each fan-out feeds the minutes evaluator first.
    positionDivider_->onResult = eventLink<&THIHub::doEvent>(*positionSecondsFanOut_);
    positionSecondsFanOut_->onEvent[0] = eventLink<&THIMathParse::doCalc>(*positionMinutes_);
    positionSecondsFanOut_->onEvent[1] = eventLink<&THIMathParse::doCalc>(*positionSeconds_);
    lengthDivider_->onResult = eventLink<&THIHub::doEvent>(*lengthSecondsFanOut_);
    lengthSecondsFanOut_->onEvent[0] = eventLink<&THIMathParse::doCalc>(*lengthMinutes_);
    lengthSecondsFanOut_->onEvent[1] = eventLink<&THIMathParse::doCalc>(*lengthSeconds_);

    refreshTimer_->onTimer = eventLink<&THIFormatStr::doFormat>(*positionFormatter_);

    positionFormatter_->args[0] = dataLink<&THIMathParse::getResult>(*positionMinutes_);
    positionFormatter_->args[1] = dataLink<&THIMathParse::getResult>(*positionSeconds_);
    lengthFormatter_->args[0] = dataLink<&THIMathParse::getResult>(*lengthMinutes_);
    lengthFormatter_->args[1] = dataLink<&THIMathParse::getResult>(*lengthSeconds_);

    positionFormatter_->onResult = eventLink<&THIEditMultiEx::doEvent>(*face_, time_points::kPositionText);
    lengthFormatter_->onResult = eventLink<&THIEditMultiEx::doEvent>(*face_, time_points::kLengthText);
}

elements::THIMultiElementEx::Creator timeFormatterCreator(platform::Platform& platform) {
    return elements::creatorFor<TClassMultiElementEx_10BA204>(platform);
}

}  // namespace kestrune::display
