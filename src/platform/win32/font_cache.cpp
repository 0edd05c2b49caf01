#include "platform/win32/font_cache.h"

#include "platform/win32/wide_text.h"

namespace kestrune::platform::win32 {

FontCache::~FontCache() {
    for (auto& [params, font] : fonts_) DeleteObject(font);
}

HFONT FontCache::get(const FontParams& params) {
    for (auto& [known, font] : fonts_)
        if (known == params) return font;

    // A negative height asks for the character height, which is what a point size means, here
    // at 96 DPI whatever the system reports: the skin is in pixels, and the text is sized with
    // it. Windows scales a program that is not DPI-aware as a whole; Wine scales nothing and
    // reports its own DPI, at which the text alone would grow.
    const std::wstring face = wideFrom1251(params.face);
    HFONT font = CreateFontW(-MulDiv(params.pointSize, 96, 72), 0, 0, 0,
                             params.bold ? FW_BOLD : FW_NORMAL, params.italic, params.underline,
                             params.strikeOut, DWORD(params.charset), OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             face.c_str());
    if (!font) font = HFONT(GetStockObject(DEFAULT_GUI_FONT));
    fonts_.emplace_back(params, font);
    return font;
}

}  // namespace kestrune::platform::win32
