// TClassMultiElementEx_10BA204: the time formatter, a container without a window. It turns
// milliseconds into "minutes : seconds" texts for the display panel.
//
// Outward points (work points from "Str2", event points from "Str3"; no variable or data
// points):
//   work 0  "K_tekucshey_posizii"  a position in ms: its minutes and seconds are held, nothing fires
//   work 1  "K_dline_files"        a length in ms: likewise held, nothing fires
//   work 2  "K_plays"              any value, ignored: event 0 fires at once with the held length
//   event 0 "Polnaiy_posizia"      the length text
//   event 1 "Otdelinaiy_posizia"   the position text, once a second from the refresh timer
//
// Timing: the refresh timer runs from the moment the container is built (the host builds it
// from the init list), so the first position text comes 1000 ms after the build and one every
// 1000 ms after that, repeating the held position when no new one has arrived. A work-point
// call finishes its whole chain before it returns, so a "K_plays" right after "K_dline_files"
// formats the new length.
//
// Creation order: the face, then the eleven elements in the order of the members below;
// they are freed in the same order.
#ifndef KESTRUNE_DISPLAY_TIME_FORMATTER_H
#define KESTRUNE_DISPLAY_TIME_FORMATTER_H

#include <cstdint>

#include "elements/arithmetic.h"
#include "elements/container.h"
#include "elements/format_str.h"
#include "elements/hub.h"
#include "elements/math_parse.h"
#include "elements/timer.h"
#include "platform/platform.h"

namespace kestrune::display {

// Indices of the time formatter's outward points, by their line in the name lists.
namespace time_points {
inline constexpr elements::WorkPoint kPosition{0};       // "K_tekucshey_posizii"
inline constexpr elements::WorkPoint kLength{1};         // "K_dline_files"
inline constexpr elements::WorkPoint kPlays{2};          // "K_plays"
inline constexpr elements::EventPoint kLengthText{0};    // "Polnaiy_posizia"
inline constexpr elements::EventPoint kPositionText{1};  // "Otdelinaiy_posizia"
}  // namespace time_points

class TClassMultiElementEx_10BA204 : public elements::Container {
public:
    TClassMultiElementEx_10BA204(platform::Platform& platform, elements::THIMultiElementEx& host);

    elements::THIEditMultiEx& face() { return *face_; }

private:
    void setUpElements();
    void joinLinks();

    elements::Member<elements::THIEditMultiEx> face_;
    elements::Member<elements::THIMathParse> lengthMinutes_;
    elements::Member<elements::THIMathParse> positionMinutes_;
    elements::Member<elements::THIMathParse> positionSeconds_;
    elements::Member<elements::THIHub> positionSecondsFanOut_;
    elements::Member<elements::THIMathParse> lengthSeconds_;
    elements::Member<elements::THIMath> positionDivider_;
    elements::Member<elements::THIHub> lengthSecondsFanOut_;
    elements::Member<elements::THIMath> lengthDivider_;
    elements::Member<elements::THITimer> refreshTimer_;
    elements::Member<elements::THIFormatStr> positionFormatter_;
    elements::Member<elements::THIFormatStr> lengthFormatter_;
};

// The creation routine the main form gives the time formatter host.
elements::THIMultiElementEx::Creator timeFormatterCreator(platform::Platform& platform);

}  // namespace kestrune::display

#endif
