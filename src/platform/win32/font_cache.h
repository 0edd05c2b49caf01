// GDI fonts for the FontParams the elements describe, created once and kept until the backend
// goes: windows hold the handles through WM_SETFONT, so they must outlive every window.
#ifndef KESTRUNE_PLATFORM_WIN32_FONT_CACHE_H
#define KESTRUNE_PLATFORM_WIN32_FONT_CACHE_H

#include <windows.h>

#include <utility>
#include <vector>

#include "platform/types.h"

namespace kestrune::platform::win32 {

class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    HFONT get(const FontParams& params);

private:
    std::vector<std::pair<FontParams, HFONT>> fonts_;   // a handful at most: a list is enough
};

}  // namespace kestrune::platform::win32

#endif
