/*
 * Draws rectangles, lines, text and bitmaps with GDI on a borrowed DC, and offers an off-screen DC
 * to draw on first. The canvas selects the stock DC pen once, so lines and fills just set a colour
 * and create no pen or brush. Text and its measuring select fonts from the shared cache, and the
 * destructor puts back the DC's own font, pen and background mode.
 */
#include "platform/win32/gdi_canvas.h"

#include "platform/win32/wide_text.h"

namespace kestrune::platform::win32 {

GdiCanvas::GdiCanvas(HDC dc, Size size, FontCache& fonts)
    : dc_(dc), size_(size), fonts_(fonts),
      originalFont_(GetCurrentObject(dc, OBJ_FONT)),
      originalPen_(SelectObject(dc, GetStockObject(DC_PEN))),
      originalBkMode_(SetBkMode(dc, TRANSPARENT)) {}

GdiCanvas::~GdiCanvas() {
    // Takes the cached font out of the DC, since GDI does not delete a font that is still selected
    // when the cache goes.
    SelectObject(dc_, originalFont_);
    SelectObject(dc_, originalPen_);
    SetBkMode(dc_, originalBkMode_);
}

void GdiCanvas::fillRect(Rect r, Rgb colour) {
    if (r.width <= 0 || r.height <= 0) return;
    const RECT area{r.left, r.top, r.right(), r.bottom()};
    SetDCBrushColor(dc_, colour);
    FillRect(dc_, &area, HBRUSH(GetStockObject(DC_BRUSH)));
}

void GdiCanvas::line(Point from, Point to, Rgb colour) {
    SetDCPenColor(dc_, colour);
    MoveToEx(dc_, from.x, from.y, nullptr);
    // LineTo leaves out the end point: from (0,0) to (5,0) it paints x 0 to 4.
    LineTo(dc_, to.x, to.y);
}

void GdiCanvas::bevel(Rect r, Rgb topLeft, Rgb bottomRight, int width) {
    // Each ring: the top row and left column in `topLeft`, then the right column and bottom row
    // in `bottomRight`, which therefore owns the top-right and bottom-left corner pixels.
    for (int i = 0; i < width && r.width > 0 && r.height > 0; ++i) {
        fillRect({r.left, r.top, r.width - 1, 1}, topLeft);
        fillRect({r.left, r.top, 1, r.height - 1}, topLeft);
        fillRect({r.right() - 1, r.top, 1, r.height}, bottomRight);
        fillRect({r.left, r.bottom() - 1, r.width, 1}, bottomRight);
        // A 4 by 4 rectangle at (0,0) goes on as 2 by 2 at (1,1), then 0 by 0, which ends the loop
        // whatever the width asked for.
        r = {r.left + 1, r.top + 1, r.width - 2, r.height - 2};
    }
}

void GdiCanvas::text(Point at, std::string_view text1251, const FontParams& font, Rgb colour) {
    const std::wstring wide = wideFrom1251(text1251);
    SelectObject(dc_, fonts_.get(font));
    SetTextColor(dc_, colour);
    TextOutW(dc_, at.x, at.y, wide.c_str(), int(wide.size()));
}

Size GdiCanvas::textExtent(std::string_view text1251, const FontParams& font) {
    const std::wstring wide = wideFrom1251(text1251);
    SelectObject(dc_, fonts_.get(font));
    SIZE extent{0, 0};
    GetTextExtentPoint32W(dc_, wide.c_str(), int(wide.size()), &extent);
    return {int(extent.cx), int(extent.cy)};
}

void GdiCanvas::drawBitmap(Point at, const Bitmap& bitmap) {
    if (bitmap.empty()) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = bitmap.width;
    info.bmiHeader.biHeight = -bitmap.height;   // top row first, as our buffer holds it
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // A 32-bit DIB keeps blue, green, red, unused in memory: the 0x00RRGGBB words as they are.
    SetDIBitsToDevice(dc_, at.x, at.y, DWORD(bitmap.width), DWORD(bitmap.height), 0, 0, 0,
                      UINT(bitmap.height), bitmap.pixels.data(), &info, DIB_RGB_COLORS);
}

// The bitmap is made from the target, because a new memory DC is monochrome and would give a
// monochrome bitmap. It is at least 1 by 1, while size_ keeps the size asked for, which is what
// present copies.
BackBuffer::BackBuffer(HDC target, Size size)
    : size_(size), memory_(CreateCompatibleDC(target)),
      bitmap_(CreateCompatibleBitmap(target, size.width > 0 ? size.width : 1,
                                     size.height > 0 ? size.height : 1)),
      original_(SelectObject(memory_, bitmap_)) {}

BackBuffer::~BackBuffer() {
    // The bitmap has to leave the DC before it can be deleted.
    SelectObject(memory_, original_);
    DeleteObject(bitmap_);
    DeleteDC(memory_);
}

void BackBuffer::present(HDC target, Point at) const {
    BitBlt(target, at.x, at.y, size_.width, size_.height, memory_, 0, 0, SRCCOPY);
}

}  // namespace kestrune::platform::win32
