// TClassChildPanelEx_1082738: the transport panel, the strip docked at the bottom of the main
// window: five image buttons, the position bar and the volume panel's host.
//
// Creation order: the members below, the panel first. Its window is the first made (a child
// of the parent window, docked at the bottom; children dock inside its 2-pixel frame); the
// bar's window comes next (docked at the bottom inside the frame); the buttons' windows
// follow in the order play, next, pause, stop, previous. Setting the volume-panel
// host's creator appends its build step to the init list, which is running while this panel
// is built, so the volume panel is built right after this constructor has run.
//
// Points (face named by "Str9", "Str10" and "Str11"): work 0 sets the bar's position, 1 its
// maximum, 2 is empty, 3 raises the panel through the fan-out; events 0 to 4 are the stop,
// play, previous, pause and next clicks, 5 and 6 the bar's press and release (button
// number), 7 the volume panel's event point 0; variables 0 the bar's position, 1 the volume
// panel's variable point 0.
//
// They are freed in creation order, the panel last.
#ifndef KESTRUNE_PANELS_TRANSPORT_PANEL_H
#define KESTRUNE_PANELS_TRANSPORT_PANEL_H

#include "elements/container.h"
#include "elements/hub.h"
#include "elements/panel.h"
#include "panels/img_btn.h"
#include "panels/scroll_bar_ex.h"
#include "panels/volume_panel.h"
#include "platform/platform.h"

namespace kestrune::panels {

// The container's outward points.
namespace transport_points {
inline constexpr elements::WorkPoint kWorkPosition{0};          // "doPosition_position"
inline constexpr elements::WorkPoint kWorkMax{1};               // "doMax_position"
inline constexpr elements::WorkPoint kWorkVolumePosition{2};    // "doPosition_volum", joined to nothing
inline constexpr elements::WorkPoint kWorkFirstStart{3};        // "k_perviy_zapusk"

inline constexpr elements::EventPoint kEventStop{0};            // "stop"
inline constexpr elements::EventPoint kEventPlay{1};            // "play"
inline constexpr elements::EventPoint kEventPrevious{2};        // "prewie"
inline constexpr elements::EventPoint kEventPause{3};           // "pause"
inline constexpr elements::EventPoint kEventNext{4};            // "next"
inline constexpr elements::EventPoint kEventMouseDown{5};       // "onMouseDown_position"
inline constexpr elements::EventPoint kEventMouseUp{6};         // "onMouseUp_position"
inline constexpr elements::EventPoint kEventVolumeLevel{7};     // "onPosition_volum"

inline constexpr elements::VariablePoint kVariablePosition{0};      // "position_player"
inline constexpr elements::VariablePoint kVariableVolumeLevel{1};   // "Position_volum"
}  // namespace transport_points

class TClassChildPanelEx_1082738 : public elements::Container {
public:
    TClassChildPanelEx_1082738(platform::Platform& platform, elements::THIMultiElementEx& host,
                               elements::THIWin& parentWindow, const VolumeStart& volumeStart = kFullVolumeStart);

    elements::THIEditMultiEx& face() { return *face_; }
    elements::THIPanel& panel() { return *panel_; }
    THIImgBtn& previousButton() { return *previousButton_; }
    THIImgBtn& stopButton() { return *stopButton_; }
    THIImgBtn& pauseButton() { return *pauseButton_; }
    THIImgBtn& nextButton() { return *nextButton_; }
    THIImgBtn& playButton() { return *playButton_; }
    elements::THIMultiElementEx& volumePanelHost() { return *volumePanelHost_; }
    THIScrollBarEx& positionBar() { return *positionBar_; }
    elements::THIHub& firstStartFanOut() { return *firstStartFanOut_; }

private:
    void setUpBar();
    void setUpButton(THIImgBtn& button, int left, const char* normal, const char* hover, const char* held,
                     elements::EventPoint eventPoint);

    elements::Member<elements::THIPanel> panel_;
    elements::Member<elements::THIEditMultiEx> face_;
    elements::Member<THIImgBtn> previousButton_;
    elements::Member<THIImgBtn> stopButton_;
    elements::Member<THIImgBtn> pauseButton_;
    elements::Member<THIImgBtn> nextButton_;
    elements::Member<THIImgBtn> playButton_;
    elements::Member<elements::THIMultiElementEx> volumePanelHost_;
    elements::Member<THIScrollBarEx> positionBar_;
    elements::Member<elements::THIHub> firstStartFanOut_;
};

// The creation routine the main form gives the transport panel host; `volumeStart`, which the
// volume panel starts from, must outlive it.
elements::THIMultiElementEx::Creator transportPanelCreator(platform::Platform& platform,
                                                           elements::THIWin& parentWindow,
                                                           const VolumeStart& volumeStart = kFullVolumeStart);

}  // namespace kestrune::panels

#endif
