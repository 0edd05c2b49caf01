// The byte layouts the resource compiler reads (.bmp, .ico) and the ones it links in.
//
// Bitmaps: a .bmp is BITMAPFILEHEADER (14 bytes) + BITMAPINFOHEADER (40) + pixels, 32 bits per
// pixel, bottom-up, the fourth byte 0; the linked resource is the same minus the file header.
// Icons: a .ico is a directory followed by images; each image (the linked RT_ICON) is a
// BITMAPINFOHEADER of twice the height, 24-bit colour rows, then the 1-bit mask rows (1 is
// transparent), every row padded to four bytes. The linked RT_GROUP_ICON repeats the directory
// with each image's resource number in place of its file offset.
#ifndef KESTRUNE_RESOURCES_SKIN_FILE_FORMATS_H
#define KESTRUNE_RESOURCES_SKIN_FILE_FORMATS_H

#include <vector>

#include "resources/skin/pictures.h"

namespace kestrune::skin {

using Bytes = std::vector<unsigned char>;

Bytes bmpFile(const Bitmap& picture);
constexpr std::size_t kBmpFileHeaderSize = 14;

Bytes iconImage(const MaskedImage& image);
Bytes icoFile(const std::vector<MaskedImage>& images);
// The group directory for images numbered firstId, firstId + 1, ...
Bytes iconGroup(const std::vector<MaskedImage>& images, int firstId);

}  // namespace kestrune::skin

#endif
