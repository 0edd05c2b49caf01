// TClassChildPanelEx_10A8C1C: the volume slider inside the transport panel.
//
// Creation: the members below, the panel first (its window is the first made, a child of the
// transport panel's window, with no frame, so its children's margin is 0), then the face,
// named by "Str6" (work points), "Str7" (event points) and "Str8" (variable points), then the
// others. The start timer runs from creation: its one tick, 50 ms later, draws the thumb at
// the thumb offset 80 and sends the level string "65535" out through event point 0
// ("gromkost") after storing it in the level memory, which variable point 0 ("gromkosti")
// reads. A kept level from the last run (VolumeStart) replaces the 80 and the "65535".
//
// Dragging: any button pressed on the track starts the drag timer afresh (40 ticks of 50 ms);
// a release over the track stops it. Each tick, in this order: the track is cleared, the
// thumb offset becomes x - 10, the thumb is drawn there, and the level x * 655.35 is stored
// and sent out, x being the track's last pointer x. The track does not capture the mouse, so
// x stays at the last point seen over it.
//
// Work point 0 stores its value as the thumb offset and draws the thumb with the same value as
// its y (nothing in the program calls it).
//
// They are freed in creation order, the panel last.
#ifndef KESTRUNE_PANELS_VOLUME_PANEL_H
#define KESTRUNE_PANELS_VOLUME_PANEL_H

#include <cstdint>
#include <string>

#include "elements/arithmetic.h"
#include "elements/container.h"
#include "elements/format_str.h"
#include "elements/hub.h"
#include "elements/image.h"
#include "elements/memory.h"
#include "elements/panel.h"
#include "elements/timer.h"
#include "panels/bitmap.h"
#include "panels/img_bmp.h"
#include "platform/platform.h"

namespace kestrune::panels {

// The container's outward points.
namespace volume_points {
inline constexpr elements::WorkPoint kWorkPlaceThumb{0};    // "perviy_zapuskposizia_polzunka"
inline constexpr elements::EventPoint kEventLevel{0};       // "gromkost"
inline constexpr elements::VariablePoint kVariableLevel{0}; // "gromkosti"
}  // namespace volume_points

// Where the slider starts: the level its start tick sends, as text, and the thumb offset it is
// drawn at. The defaults are full volume with the thumb flush with the track's right end.
struct VolumeStart {
    std::string levelText = "65535";
    std::int32_t thumbOffset = 80;
};
inline const VolumeStart kFullVolumeStart{};

// The start for a kept level of 0 .. 65535: its text, with the thumb where the drag that sets
// that level leaves it (65535, which only the start tick sends, gives the defaults).
VolumeStart volumeStartAt(std::int32_t level);

class TClassChildPanelEx_10A8C1C : public elements::Container {
public:
    TClassChildPanelEx_10A8C1C(platform::Platform& platform, elements::THIMultiElementEx& host,
                               elements::THIWin& parentWindow, const VolumeStart& start = kFullVolumeStart);

    elements::THIEditMultiEx& face() { return *face_; }
    elements::THIPanel& panel() { return *panel_; }
    elements::THIImage& track() { return *track_; }
    elements::THITimer& dragTimer() { return *dragTimer_; }
    elements::THITimer& startTimer() { return *startTimer_; }

private:
    void setUpPanel();
    void setUpTrack();
    void setUpCaps();
    void joinLinks();

    elements::Member<elements::THIPanel> panel_;
    elements::Member<elements::THIEditMultiEx> face_;
    elements::Member<elements::THIFormatStr> levelFormatter_;
    elements::Member<elements::THIImage> track_;
    elements::Member<THIImg_Bmp> thumbPainter_;
    elements::Member<THIBitmap> thumbPicture_;
    elements::Member<elements::THIHub> dragTickFanOut_;
    elements::Member<elements::THIMath> offsetSubtractor_;
    elements::Member<elements::THIMemory> thumbOffset_;
    elements::Member<elements::THITimer> dragTimer_;
    elements::Member<elements::THIImage> leftCap_;
    elements::Member<elements::THIImage> rightCap_;
    elements::Member<elements::THIHub> startTickFanOut_;
    elements::Member<elements::THITimer> startTimer_;
    elements::Member<elements::THIMath> levelMultiplier_;
    elements::Member<elements::THIHub> scaleRelay_;
    elements::Member<elements::THIHub> placementFanOut_;
    elements::Member<elements::THIHub> levelFanOut_;
    elements::Member<elements::THIHub> startLevelFanOut_;
    elements::Member<elements::THIMemory> levelMemory_;
};

// The creation routine the transport panel gives its volume-panel host.
// `start` must outlive the creator.
elements::THIMultiElementEx::Creator volumePanelCreator(platform::Platform& platform,
                                                        elements::THIWin& parentWindow,
                                                        const VolumeStart& start = kFullVolumeStart);

}  // namespace kestrune::panels

#endif
