// TClassChildPanelEx_1082738: the transport panel, the strip docked at the bottom of the main
// window: five image buttons, the position bar and the volume panel's host.
//
// Creation order: the panel (its window created at once, as a child of the parent window,
// docked at the bottom; children dock inside its 2-pixel frame), the face, the previous,
// stop, pause, next and play buttons, the volume-panel host, the position bar, the first-start
// fan-out. The bar's window comes first (docked at the bottom inside the frame); the buttons'
// windows follow in the order play, next, pause, stop, previous. Setting the volume-panel
// host's creator appends its build step to the init list, which is running while this panel
// is built, so the volume panel is built right after this constructor has run.
//
// Points (face named by "Str9", "Str10" and "Str11"): work 0 sets the bar's position, 1 its
// maximum, 2 is empty, 3 raises the panel through the fan-out; events 0 to 4 are the stop,
// play, previous, pause and next clicks, 5 and 6 the bar's press and release (button
// number), 7 the volume panel's event point 0; variables 0 the bar's position, 1 the volume
// panel's variable point 0.
//
// Destruction: the face, the previous, stop, pause, next and play buttons, the volume-panel
// host, the bar, the fan-out, the panel last.
#ifndef KESTRUNE_PANELS_TRANSPORT_PANEL_H
#define KESTRUNE_PANELS_TRANSPORT_PANEL_H

#include <memory>

#include "elements/container.h"
#include "elements/hub.h"
#include "elements/panel.h"
#include "panels/img_btn.h"
#include "panels/scroll_bar_ex.h"
#include "platform/platform.h"

namespace kestrune::panels {

// The container's outward points, by index.
namespace transport_points {
inline constexpr std::uint16_t kWorkPosition = 0;        // "doPosition_position"
inline constexpr std::uint16_t kWorkMax = 1;             // "doMax_position"
inline constexpr std::uint16_t kWorkVolumePosition = 2;  // "doPosition_volum", joined to nothing
inline constexpr std::uint16_t kWorkFirstStart = 3;      // "k_perviy_zapusk"

inline constexpr std::uint16_t kEventStop = 0;           // "stop"
inline constexpr std::uint16_t kEventPlay = 1;           // "play"
inline constexpr std::uint16_t kEventPrevious = 2;       // "prewie"
inline constexpr std::uint16_t kEventPause = 3;          // "pause"
inline constexpr std::uint16_t kEventNext = 4;           // "next"
inline constexpr std::uint16_t kEventMouseDown = 5;      // "onMouseDown_position"
inline constexpr std::uint16_t kEventMouseUp = 6;        // "onMouseUp_position"
inline constexpr std::uint16_t kEventVolumeLevel = 7;    // "onPosition_volum"

inline constexpr std::uint16_t kVariablePosition = 0;    // "position_player"
inline constexpr std::uint16_t kVariableVolumeLevel = 1; // "Position_volum"
}  // namespace transport_points

class TClassChildPanelEx_1082738 : public elements::Container {
public:
    TClassChildPanelEx_1082738(platform::Platform& platform, elements::THIMultiElementEx& host,
                               elements::THIWin& parentWindow);
    ~TClassChildPanelEx_1082738() override;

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
                     std::uint16_t eventPoint);

    // Members in declaration order.
    std::unique_ptr<elements::THIEditMultiEx> face_;
    std::unique_ptr<elements::THIPanel> panel_;
    std::unique_ptr<THIImgBtn> previousButton_;
    std::unique_ptr<THIImgBtn> stopButton_;
    std::unique_ptr<THIImgBtn> pauseButton_;
    std::unique_ptr<THIImgBtn> nextButton_;
    std::unique_ptr<THIImgBtn> playButton_;
    std::unique_ptr<elements::THIMultiElementEx> volumePanelHost_;
    std::unique_ptr<THIScrollBarEx> positionBar_;
    std::unique_ptr<elements::THIHub> firstStartFanOut_;
};

// The creation routine the main form gives the transport panel host.
elements::THIMultiElementEx::Creator transportPanelCreator(platform::Platform& platform,
                                                           elements::THIWin& parentWindow);

}  // namespace kestrune::panels

#endif
