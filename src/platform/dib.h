// The pictures of the skin are device-independent bitmaps as a bitmap resource holds them;
// both backends turn them into our own pixel buffer with the same decoder.
#ifndef KESTRUNE_PLATFORM_DIB_H
#define KESTRUNE_PLATFORM_DIB_H

#include <optional>
#include <span>

#include "platform/types.h"

namespace kestrune::platform {

// Decodes an RT_BITMAP resource (40-byte header, 32 bits per pixel, bottom-up) into our
// top-down pixel buffer; nothing for any other layout.
std::optional<Bitmap> decodeDib(std::span<const unsigned char> bytes);

}  // namespace kestrune::platform

#endif
