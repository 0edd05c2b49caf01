// Plain value types shared by every platform service.
//
// Colours are COLORREF-style words: red in the lowest byte, green next, blue third, top byte 0.
// Bitmap pixels are 0x00RRGGBB words (the byte order of a 32-bit DIB in memory), top row first.
#ifndef KESTRUNE_PLATFORM_TYPES_H
#define KESTRUNE_PLATFORM_TYPES_H

#include <cstdint>
#include <string>
#include <vector>

namespace kestrune::platform {

// A window handle (or any other OS handle) carried as an integer, as the network sees it.
using NativeHandle = std::int64_t;

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }    // one past the last column
    int bottom() const { return top + height; }   // one past the last row
    bool contains(Point p) const {
        return p.x >= left && p.x < right() && p.y >= top && p.y < bottom();
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// COLORREF layout: 0x00BBGGRR.
using Rgb = std::uint32_t;

constexpr Rgb rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Rgb(r) | (Rgb(g) << 8) | (Rgb(b) << 16);
}
constexpr std::uint8_t redOf(Rgb c) { return std::uint8_t(c & 0xFF); }
constexpr std::uint8_t greenOf(Rgb c) { return std::uint8_t((c >> 8) & 0xFF); }
constexpr std::uint8_t blueOf(Rgb c) { return std::uint8_t((c >> 16) & 0xFF); }

// The system colours the skin uses.
enum class SystemColour { ButtonFace, ButtonHighlight, ButtonShadow, Highlight, HighlightText, Window, WindowText };

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// A key as the system names it (a virtual-key code) with the modifiers held at its press.
struct KeyPress {
    int virtualKey = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// Virtual-key codes the program gives a meaning to.
namespace keys {
inline constexpr int kTab = 0x09, kReturn = 0x0D, kSpace = 0x20, kEnd = 0x23, kHome = 0x24, kLeft = 0x25,
                     kUp = 0x26, kRight = 0x27, kDown = 0x28, kInsert = 0x2D, kDelete = 0x2E, kApps = 0x5D,
                     kF10 = 0x79, kMediaNext = 0xB0, kMediaPrevious = 0xB1, kMediaStop = 0xB2,
                     kMediaPlayPause = 0xB3;
}  // namespace keys

// The transport keys of a keyboard or remote, as the system reports them to a player.
enum class MediaKey { PlayPause, Stop, Next, Previous };

// A font as the elements describe it. `charset` is the GDI charset number (1 = default).
struct FontParams {
    std::string face = "MS Sans Serif";
    int pointSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charset = 1;
    friend bool operator==(const FontParams&, const FontParams&) = default;
};

// Our own 32-bit picture: width * height words of 0x00RRGGBB, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, std::uint32_t fill = 0)
        : width(w), height(h), pixels(std::size_t(w > 0 && h > 0 ? w * h : 0), fill) {}

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint32_t& at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

// Converts between a COLORREF word and a bitmap pixel word.
constexpr std::uint32_t pixelOf(Rgb c) {
    return (std::uint32_t(redOf(c)) << 16) | (std::uint32_t(greenOf(c)) << 8) | blueOf(c);
}
constexpr Rgb rgbOfPixel(std::uint32_t px) {
    return rgb(std::uint8_t((px >> 16) & 0xFF), std::uint8_t((px >> 8) & 0xFF), std::uint8_t(px & 0xFF));
}

}  // namespace kestrune::platform

#endif
