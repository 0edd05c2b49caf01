// TClassChildPanelEx_10AC574: the display panel, the strip docked at the top of the main
// window: the playing position and the track's length with the word "из" between them, and
// the logo at the right.
//
// Creation order: the members below, the panel first (its window is the first made, a child
// of the parent window), then the face (named by "Str4" for work points and "Str5" for event
// points) and the four children of the panel, which then receive their settings and create
// their windows in the order logo, of label, total time label, current time label. They are
// freed in creation order, the panel last.
//
// Outward points:
//   work 0  "Text"           accepts a value and changes nothing
//   work 1  "Time"           the current time label's text
//   work 2  "Razmer_sempla"  the total time label's text
//   event 0 "onClick"        a left press on the panel's own surface, fired while the button
//                            is still down (presses on the labels and the logo are theirs)
#ifndef KESTRUNE_DISPLAY_DISPLAY_PANEL_H
#define KESTRUNE_DISPLAY_DISPLAY_PANEL_H

#include <cstdint>

#include "display/label.h"
#include "elements/container.h"
#include "elements/image.h"
#include "elements/panel.h"
#include "platform/platform.h"

namespace kestrune::display {

// Indices of the display panel's outward points, by their line in the name lists.
namespace display_points {
inline constexpr elements::WorkPoint kText{0};         // "Text"
inline constexpr elements::WorkPoint kTime{1};         // "Time"
inline constexpr elements::WorkPoint kLengthText{2};   // "Razmer_sempla"
inline constexpr elements::EventPoint kOnClick{0};     // "onClick"
}  // namespace display_points

class TClassChildPanelEx_10AC574 : public elements::Container {
public:
    TClassChildPanelEx_10AC574(platform::Platform& platform, elements::THIMultiElementEx& host,
                               elements::THIWin& parentWindow);

    elements::THIEditMultiEx& face() { return *face_; }
    elements::THIPanel& panel() { return *panel_; }
    THILabel& currentTimeLabel() { return *currentTimeLabel_; }
    THILabel& totalTimeLabel() { return *totalTimeLabel_; }
    THILabel& ofLabel() { return *ofLabel_; }
    elements::THIImage& logo() { return *logo_; }

private:
    void setUpLogo();
    void setUpLabels();

    elements::Member<elements::THIPanel> panel_;
    elements::Member<elements::THIEditMultiEx> face_;
    elements::Member<THILabel> currentTimeLabel_;
    elements::Member<THILabel> totalTimeLabel_;
    elements::Member<THILabel> ofLabel_;
    elements::Member<elements::THIImage> logo_;
};

// The creation routine the main form gives the display panel host.
elements::THIMultiElementEx::Creator displayPanelCreator(platform::Platform& platform,
                                                         elements::THIWin& parentWindow);

}  // namespace kestrune::display

#endif
