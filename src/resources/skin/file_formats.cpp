/*
 * Serialises pictures into byte vectors through small put functions that append at the end, so the
 * order of the calls is the layout. Numbers go out low byte first. An encoded icon image serves as
 * the body inside an .ico, and its length goes into both kinds of directory, which share their
 * head and the first twelve bytes of each entry.
 */
#include "resources/skin/file_formats.h"

#include <cstdint>

namespace kestrune::skin {
namespace {

void put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

// A 0x00RRGGBB word therefore lands as blue, green, red, 0.
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

void putInfoHeader(Bytes& b, int width, int height, int bitCount, std::uint32_t imageSize) {
    put32(b, 40);
    put32(b, std::uint32_t(width));
    put32(b, std::uint32_t(height));
    put16(b, 1);
    put16(b, unsigned(bitCount));
    put32(b, 0);   // uncompressed
    put32(b, imageSize);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
}

// Rounds up to a multiple of four: 49 gives 52, 48 stays 48.
std::size_t paddedRow(std::size_t bytes) { return (bytes + 3) / 4 * 4; }

}  // namespace

Bytes bmpFile(const Bitmap& picture) {
    const std::uint32_t pixelBytes = std::uint32_t(picture.width * picture.height * 4);
    const std::uint32_t offset = std::uint32_t(kBmpFileHeaderSize) + 40;
    Bytes b;
    b.push_back('B');
    b.push_back('M');
    put32(b, offset + pixelBytes);
    put32(b, 0);
    put32(b, offset);
    putInfoHeader(b, picture.width, picture.height, 32, pixelBytes);
    // A positive height in the header means the bottom row comes first; four-byte pixels need no
    // row padding.
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) put32(b, picture.at(x, y) & 0x00FFFFFFu);
    }
    return b;
}

Bytes iconImage(const MaskedImage& image) {
    const int n = image.size;
    const std::size_t colourRow = paddedRow(std::size_t(n) * 3);
    const std::size_t maskRow = paddedRow((std::size_t(n) + 7) / 8);
    Bytes b;
    // The doubled height counts colour and mask rows together. A 16-pixel image has rows of 48 and
    // 4 bytes, so it takes 40 + 52 * 16 = 872 bytes.
    putInfoHeader(b, n, 2 * n, 24, std::uint32_t((colourRow + maskRow) * std::size_t(n)));
    for (int y = n - 1; y >= 0; --y) {
        const std::size_t start = b.size();
        for (int x = 0; x < n; ++x) {
            const std::uint32_t c = image.colours[std::size_t(y * n + x)];
            b.push_back(static_cast<unsigned char>(c & 0xFF));
            b.push_back(static_cast<unsigned char>((c >> 8) & 0xFF));
            b.push_back(static_cast<unsigned char>((c >> 16) & 0xFF));
        }
        b.resize(start + colourRow, 0);
    }
    for (int y = n - 1; y >= 0; --y) {
        Bytes row(maskRow, 0);
        for (int x = 0; x < n; ++x) {
            // The leftmost pixel is the top bit: x = 10 sets 0x20 in byte 1.
            if (!image.opaque[std::size_t(y * n + x)]) row[std::size_t(x / 8)] |= static_cast<unsigned char>(0x80 >> (x % 8));
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

namespace {

void putDirectoryHead(Bytes& b, std::size_t count) {
    put16(b, 0);
    put16(b, 1);   // icons, not cursors
    put16(b, unsigned(count));
}

// The caller must complete the entry with a file offset or a resource number.
void putEntryHead(Bytes& b, const MaskedImage& image, std::size_t bytes) {
    b.push_back(static_cast<unsigned char>(image.size));
    b.push_back(static_cast<unsigned char>(image.size));
    b.push_back(0);   // not a palette image
    b.push_back(0);
    put16(b, 1);
    put16(b, 24);
    put32(b, std::uint32_t(bytes));
}

}  // namespace

Bytes icoFile(const std::vector<MaskedImage>& images) {
    std::vector<Bytes> bodies;
    for (const MaskedImage& image : images) bodies.push_back(iconImage(image));
    Bytes b;
    putDirectoryHead(b, images.size());
    // Bodies follow the 6-byte head and the 16-byte entries: with two images the first starts at
    // 38, and if it is 872 bytes long the second starts at 910.
    std::size_t offset = 6 + 16 * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        putEntryHead(b, images[i], bodies[i].size());
        put32(b, std::uint32_t(offset));
        offset += bodies[i].size();
    }
    for (const Bytes& body : bodies) b.insert(b.end(), body.begin(), body.end());
    return b;
}

Bytes iconGroup(const std::vector<MaskedImage>& images, int firstId) {
    Bytes b;
    putDirectoryHead(b, images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        putEntryHead(b, images[i], iconImage(images[i]).size());
        // Two bytes instead of a four-byte offset, so these entries are 14 bytes long.
        put16(b, unsigned(firstId) + unsigned(i));
    }
    return b;
}

}  // namespace kestrune::skin
