// TClassChildPanelEx_10A8C1C: the volume slider inside the transport panel.
//
// Creation: the panel first (its window at once, a child of the transport panel's window,
// with no frame, so its children's margin is 0), then the face, named by "Str6" (work points),
// "Str7" (event points) and "Str8" (variable points), then the other members in declaration
// order. The start timer runs from creation: its one tick, 50 ms later, draws the thumb at
// the thumb offset 80 and sends the level string "65535" out through event point 0
// ("gromkost") after storing it in the level memory, which variable point 0 ("gromkosti")
// reads.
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
// Destruction: the face first, the others in declaration order, the panel last.
#ifndef KESTRUNE_PANELS_VOLUME_PANEL_H
#define KESTRUNE_PANELS_VOLUME_PANEL_H

#include <memory>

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

class TClassChildPanelEx_10A8C1C : public elements::Container {
public:
    TClassChildPanelEx_10A8C1C(platform::Platform& platform, elements::THIMultiElementEx& host,
                               elements::THIWin& parentWindow);
    ~TClassChildPanelEx_10A8C1C() override;

    elements::THIEditMultiEx& face() { return *outwardFace_; }
    elements::THIPanel& panel() { return *panel_; }
    elements::THIImage& track() { return *track_; }
    elements::THITimer& dragTimer() { return *dragTimer_; }
    elements::THITimer& startTimer() { return *startTimer_; }

private:
    void createTrack(platform::Platform& platform);
    void createCaps(platform::Platform& platform);
    void joinLinks();

    std::unique_ptr<elements::THIEditMultiEx> face_;
    std::unique_ptr<elements::THIPanel> panel_;
    std::unique_ptr<elements::THIFormatStr> levelFormatter_;
    std::unique_ptr<elements::THIImage> track_;
    std::unique_ptr<THIImg_Bmp> thumbPainter_;
    std::unique_ptr<THIBitmap> thumbPicture_;
    std::unique_ptr<elements::THIHub> dragTickFanOut_;
    std::unique_ptr<elements::THIMath> offsetSubtractor_;
    std::unique_ptr<elements::THIMemory> thumbOffset_;
    std::unique_ptr<elements::THITimer> dragTimer_;
    std::unique_ptr<elements::THIImage> leftCap_;
    std::unique_ptr<elements::THIImage> rightCap_;
    std::unique_ptr<elements::THIHub> startTickFanOut_;
    std::unique_ptr<elements::THITimer> startTimer_;
    std::unique_ptr<elements::THIMath> levelMultiplier_;
    std::unique_ptr<elements::THIHub> scaleRelay_;
    std::unique_ptr<elements::THIHub> placementFanOut_;
    std::unique_ptr<elements::THIHub> levelFanOut_;
    std::unique_ptr<elements::THIHub> startLevelFanOut_;
    std::unique_ptr<elements::THIMemory> levelMemory_;
    // Handed back to the host.
    elements::THIEditMultiEx* outwardFace_ = nullptr;
};

// The creation routine the transport panel gives its volume-panel host.
elements::THIMultiElementEx::Creator volumePanelCreator(platform::Platform& platform,
                                                        elements::THIWin& parentWindow);

}  // namespace kestrune::panels

#endif
