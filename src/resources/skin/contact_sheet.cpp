// The contact sheet: one band per panel, in the panel's colour, holding each picture at its
// own size and magnified four times without smoothing, with its resource name above it.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "resources/skin/outputs.h"
#include "resources/skin/pictures.h"
#include "resources/skin/stroke_font.h"

namespace kestrune::skin {
namespace {

constexpr int kGap = 8;
constexpr int kCaption = 12;
constexpr int kZoom = 4;

// One picture as a row-major grid of size x height pixels; `pixels` must hold that many words, and
// `opaque` either as many flags or none.
struct Item {
    std::string caption;
    int size = 0;                       // width; height below
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB
    std::vector<bool> opaque;           // empty: all opaque
};

struct Band {
    Colour colour;
    std::vector<Item> items;
};

// A row-major image that starts out light grey, which stays visible between the bands. Later
// drawing overwrites earlier, so a band must be filled before its captions and pictures.
class Sheet {
public:
    Sheet(int w, int h) : w_(w), h_(h), px_(std::size_t(w) * std::size_t(h), 0x00D8D8D8) {}

    void fill(int x, int y, int w, int h, std::uint32_t c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) set(i, j, c);
    }
    // Integer division maps each zoom x zoom block back to one source pixel: at zoom 4 and width
    // 20, i = 7 and j = 9 read column 1 of row 2, so k = 41. Transparent pixels are skipped and
    // leave the band's colour showing.
    void put(const Item& item, int x, int y, int zoom) {
        for (int j = 0; j < item.height * zoom; ++j) {
            for (int i = 0; i < item.size * zoom; ++i) {
                const std::size_t k = std::size_t((j / zoom) * item.size + i / zoom);
                if (item.opaque.empty() || item.opaque[k]) set(x + i, y + j, item.pixels[k]);
            }
        }
    }
    void caption(const std::string& text, int x, int y, Colour ground) {
        const TextStyle style{1.0, 1.2, 1.0, 2.0};
        const int w = int(textWidth(text, style)) + 2;
        Canvas c(w, kCaption);
        // Channels summing below 330 get pale letters: {40, 40, 48} sums to 128 and counts as
        // dark, white's 765 as light.
        const bool darkGround = ground.r + ground.g + ground.b < 3 * 110;
        c.paint(textShape(text, {0.5, 1.5}, style), darkGround ? Colour{230, 232, 240} : Colour{20, 30, 60});
        // The whole caption box is copied, ground included, so `ground` must equal the colour
        // already filled there or a rectangle would show.
        const std::vector<std::uint32_t> flat = c.flatten(ground);
        for (int j = 0; j < kCaption; ++j)
            for (int i = 0; i < w; ++i) set(x + i, y + j, flat[std::size_t(j * w + i)]);
    }
    bool write(const std::string& path) const;

private:
    void set(int x, int y, std::uint32_t c) {
        // Clipping here means a caption or picture that reaches past the sheet is cut off instead
        // of written outside px_.
        if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[std::size_t(y * w_ + x)] = c;
    }
    int w_, h_;
    std::vector<std::uint32_t> px_;
};

bool Sheet::write(const std::string& path) const {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Both vectors are built before setjmp, so a longjmp out of libpng skips no constructor or
    // destructor of theirs. They must outlive png_write_png, which reads the rows through these
    // pointers.
    std::vector<png_byte> rows(std::size_t(w_) * std::size_t(h_) * 3);
    for (std::size_t k = 0; k < px_.size(); ++k) {
        rows[k * 3] = png_byte(px_[k] >> 16);
        rows[k * 3 + 1] = png_byte(px_[k] >> 8);
        rows[k * 3 + 2] = png_byte(px_[k]);
    }
    std::vector<png_bytep> rowPointers;
    for (int y = 0; y < h_; ++y) rowPointers.push_back(&rows[std::size_t(y) * std::size_t(w_) * 3]);
    // With no error handlers passed above, libpng reports an error by jumping back here, so this
    // has to come before the calls that write.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(w_), png_uint_32(h_), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rowPointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

Item bitmapItem(const Skin& skin, int index) {
    const Bitmap& b = skin.bitmaps[std::size_t(index)];
    return {"BITMAP" + std::to_string(index), b.width, b.height, b.pixels, {}};
}

Item iconItem(const MaskedImage& icon) {
    return {"RADU " + std::to_string(icon.size), icon.size, icon.size, icon.colours, icon.opaque};
}

std::uint32_t word(Colour c) { return pixelWord(c); }

}  // namespace

bool writeContactSheet(const Skin& skin, const std::string& path) {
    std::vector<Band> bands;
    bands.push_back({kDisplayPanel, {bitmapItem(skin, 0)}});
    bands.push_back({kTransportPanel, {bitmapItem(skin, 1), bitmapItem(skin, 2), bitmapItem(skin, 3)}});
    // Five buttons of three pictures each start at 4, 7, 10, 13 and 16, after the logo and three
    // volume pieces; the indices depend on the order in which buildSkin adds bitmaps.
    for (int first = 4; first <= 16; first += 3) {
        bands.push_back({kTransportPanel, {bitmapItem(skin, first), bitmapItem(skin, first + 1), bitmapItem(skin, first + 2)}});
    }
    for (Colour ground : {kMainWindow, Colour{255, 255, 255}, Colour{40, 40, 48}}) {
        Band band{ground, {}};
        for (const MaskedImage& icon : skin.icons) band.items.push_back(iconItem(icon));
        bands.push_back(band);
    }

    // Room for both copies and the gap between them, or for the caption at six pixels a character
    // if that is wider: a 5-pixel cap needs 33, but its caption BITMAP1 takes 42.
    auto itemWidth = [](const Item& item) {
        return std::max(item.size * (1 + kZoom) + kGap, int(item.caption.size()) * 6);
    };
    // This measuring pass must add up exactly as the drawing loop below advances y; a band of
    // 20-pixel buttons takes 12 + 80 + 16 + 8 = 116.
    int width = 0, height = kGap;
    for (const Band& band : bands) {
        int w = kGap, h = 0;
        for (const Item& item : band.items) {
            w += itemWidth(item) + kGap * 2;
            h = std::max(h, item.height * kZoom);
        }
        width = std::max(width, w);
        height += kCaption + h + kGap * 2 + kGap;
    }

    Sheet sheet(width + kGap, height);
    int y = kGap;
    for (const Band& band : bands) {
        int h = 0;
        for (const Item& item : band.items) h = std::max(h, item.height * kZoom);
        const int bandHeight = kCaption + h + kGap * 2;
        sheet.fill(kGap, y, width - kGap, bandHeight, word(band.colour));
        int x = kGap * 2;
        for (const Item& item : band.items) {
            sheet.caption(item.caption, x, y + kGap / 2, band.colour);
            const int top = y + kGap / 2 + kCaption;
            sheet.put(item, x, top, 1);
            sheet.put(item, x + item.size + kGap, top, kZoom);
            x += itemWidth(item) + kGap * 2;
        }
        y += bandHeight + kGap;
    }
    return sheet.write(path);
}

}  // namespace kestrune::skin
