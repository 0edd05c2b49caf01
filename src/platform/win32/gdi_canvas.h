// The Canvas over a GDI device context. The DC belongs to the caller (a paint, an owner-draw
// item or a measuring DC) and must outlive the canvas; the canvas restores what it selects.
#ifndef KESTRUNE_PLATFORM_WIN32_GDI_CANVAS_H
#define KESTRUNE_PLATFORM_WIN32_GDI_CANVAS_H

#include <windows.h>

#include "platform/canvas.h"
#include "platform/win32/font_cache.h"

namespace kestrune::platform::win32 {

class GdiCanvas final : public Canvas {
public:
    GdiCanvas(HDC dc, Size size, FontCache& fonts);
    ~GdiCanvas() override;
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    Size size() const override { return size_; }
    void fillRect(Rect r, Rgb colour) override;
    void line(Point from, Point to, Rgb colour) override;
    void bevel(Rect r, Rgb topLeft, Rgb bottomRight, int width) override;
    void text(Point at, std::string_view text1251, const FontParams& font, Rgb colour) override;
    Size textExtent(std::string_view text1251, const FontParams& font) override;
    void drawBitmap(Point at, const Bitmap& bitmap) override;

private:
    HDC dc_;
    Size size_;
    FontCache& fonts_;
    HGDIOBJ originalFont_;
    HGDIOBJ originalPen_;
    int originalBkMode_;
};

// A memory DC and bitmap of a given size: paints go here first and reach the screen in one
// copy, so a window never shows its background before its content.
class BackBuffer {
public:
    BackBuffer(HDC target, Size size);
    ~BackBuffer();
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;

    HDC dc() const { return memory_; }
    // Copies the buffer to `target` with its top-left corner at `at`.
    void present(HDC target, Point at) const;

private:
    Size size_;
    HDC memory_;
    HBITMAP bitmap_;
    HGDIOBJ original_;
};

}  // namespace kestrune::platform::win32

#endif
