// Colours of the control strip.
#ifndef KESTRUNE_PANELS_PANEL_COLOURS_H
#define KESTRUNE_PANELS_PANEL_COLOURS_H

#include <cstdint>

namespace kestrune::panels {

// RGB 124, 193, 205: the transport and volume panels, the position bar's and the volume
// bar's tracks, and the ground of the button pictures.
inline constexpr std::int32_t kTeal = 13484412;

}  // namespace kestrune::panels

#endif
