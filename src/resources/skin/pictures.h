// The skin's pictures, drawn procedurally. Every function is deterministic: the same build
// always yields the same bytes, so the executable and the simulation agree.
#ifndef KESTRUNE_RESOURCES_SKIN_PICTURES_H
#define KESTRUNE_RESOURCES_SKIN_PICTURES_H

#include <cstdint>
#include <vector>

#include "platform/types.h"
#include "resources/skin/canvas.h"

namespace kestrune::skin {

using platform::Bitmap;

// Grounds: each picture's rectangle must vanish into the panel it stands on, except the volume
// bar's pieces, whose paler teal stands out a little from the volume panel.
inline constexpr Colour kDisplayPanel{139, 185, 235};
inline constexpr Colour kTransportPanel{124, 193, 205};
inline constexpr Colour kVolumeGround{145, 203, 208};
inline constexpr Colour kMainWindow{166, 202, 240};

platform::Bitmap drawLogo();          // 80 x 35
platform::Bitmap drawVolumeCap();     // 5 x 10, both ends of the volume bar
platform::Bitmap drawVolumeThumb();   // 20 x 10

enum class ButtonSymbol { Play, Next, Pause, Stop, Previous };
// 20 x 20; `lit` is the look under the mouse.
platform::Bitmap drawButton(ButtonSymbol symbol, bool lit);

// An icon image: colours (0x00RRGGBB, top row first) and which pixels are opaque.
struct MaskedImage {
    int size = 0;
    std::vector<std::uint32_t> colours;
    std::vector<bool> opaque;
};
MaskedImage drawChipIcon(int size);   // 16 or 32

// Turns a painted canvas into an opaque picture over `ground`.
platform::Bitmap toBitmap(const Canvas& canvas, Colour ground);

}  // namespace kestrune::skin

#endif
