#include "platform/win32/font_cache.h"

#include "platform/win32/wide_text.h"

namespace kestrune::platform::win32 {

FontCache::~FontCache() {
    for (auto& [spec, font] : fonts_) DeleteObject(font);
}

HFONT FontCache::get(const FontSpec& spec) {
    for (auto& [known, font] : fonts_)
        if (known == spec) return font;

    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);

    // A negative height asks for the character height, which is what a point size means.
    const std::wstring face = wideFrom1251(spec.face);
    HFONT font = CreateFontW(-MulDiv(spec.pointSize, pixelsPerInch, 72), 0, 0, 0,
                             spec.bold ? FW_BOLD : FW_NORMAL, spec.italic, spec.underline,
                             spec.strikeOut, DWORD(spec.charset), OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             face.c_str());
    if (!font) font = HFONT(GetStockObject(DEFAULT_GUI_FONT));
    fonts_.emplace_back(spec, font);
    return font;
}

}  // namespace kestrune::platform::win32
