// The skin as the Windows loader sees it in a program that links the resource script: every
// resource is found by name, in any case, and carries exactly the bytes of the embedded table
// the simulation serves.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "resources/embedded.h"

namespace kestrune::resources {
namespace {

LPCSTR loaderType(ResourceType type) {
    switch (type) {
    case ResourceType::Bitmap: return MAKEINTRESOURCEA(2);
    case ResourceType::IconGroup: return MAKEINTRESOURCEA(14);
    case ResourceType::Icon: return MAKEINTRESOURCEA(3);
    case ResourceType::StringList: return MAKEINTRESOURCEA(100);
    }
    return nullptr;
}

std::string lowered(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Icon images are numbered; the others go by name.
HRSRC find(const EmbeddedResource& r, const std::string& name) {
    if (r.type == ResourceType::Icon) {
        return FindResourceA(nullptr, MAKEINTRESOURCEA(std::stoi(name)), loaderType(r.type));
    }
    return FindResourceA(nullptr, name.c_str(), loaderType(r.type));
}

TEST(LinkedSkin, EveryResourceLoadsByNameWithTheEmbeddedBytes) {
    for (const EmbeddedResource& r : embeddedResources()) {
        for (const std::string& name : {std::string(r.name), lowered(r.name)}) {
            SCOPED_TRACE(name);
            HRSRC found = find(r, name);
            ASSERT_NE(found, nullptr);
            HGLOBAL loaded = LoadResource(nullptr, found);
            ASSERT_NE(loaded, nullptr);
            const auto* bytes = static_cast<const unsigned char*>(LockResource(loaded));
            ASSERT_NE(bytes, nullptr);
            ASSERT_EQ(SizeofResource(nullptr, found), r.bytes.size());
            EXPECT_TRUE(std::equal(r.bytes.begin(), r.bytes.end(), bytes));
        }
    }
}

// The colour image of an icon as 0x00RRGGBB words, top row first.
std::vector<std::uint32_t> iconPixels(HBITMAP colour, int size) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = size;
    format.bmiHeader.biHeight = -size;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(std::size_t(size * size));
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, colour, 0, UINT(size), pixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(rows, size);
    for (std::uint32_t& p : pixels) p &= 0x00FFFFFFu;
    return pixels;
}

// The same from the embedded icon image: 24-bit rows, bottom-up, padded to four bytes.
std::vector<std::uint32_t> embeddedIconPixels(int size) {
    const EmbeddedResource* image = findEmbedded(ResourceType::Icon, size == 16 ? "1" : "2");
    std::vector<std::uint32_t> pixels;
    if (image == nullptr) {
        ADD_FAILURE() << "no embedded image of " << size;
        return pixels;
    }
    const std::size_t row = (std::size_t(size) * 3 + 3) / 4 * 4;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const unsigned char* p = image->bytes.data() + 40 + std::size_t(size - 1 - y) * row + std::size_t(x) * 3;
            pixels.push_back(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16));
        }
    }
    return pixels;
}

TEST(LinkedSkin, TheSystemMakesBitmapsAndTheIconFromThem) {
    HINSTANCE self = GetModuleHandleA(nullptr);
    HBITMAP logo = LoadBitmapA(self, "Bitmap0");
    ASSERT_NE(logo, nullptr);
    BITMAP info{};
    ASSERT_NE(GetObjectA(logo, sizeof info, &info), 0);
    EXPECT_EQ(info.bmWidth, 80);
    EXPECT_EQ(info.bmHeight, 35);
    DeleteObject(logo);

    for (int size : {16, 32}) {
        SCOPED_TRACE(size);
        HICON icon = static_cast<HICON>(LoadImageA(self, "radu", IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr);
        ICONINFO parts{};
        ASSERT_TRUE(GetIconInfo(icon, &parts));
        BITMAP colour{};
        ASSERT_NE(GetObjectA(parts.hbmColor, sizeof colour, &colour), 0);
        ASSERT_EQ(colour.bmWidth, size);
        ASSERT_EQ(colour.bmHeight, size);
        // The group's own image of that size, not another one scaled: the pixels match.
        EXPECT_EQ(iconPixels(parts.hbmColor, size), embeddedIconPixels(size));
        DeleteObject(parts.hbmColor);
        DeleteObject(parts.hbmMask);
        DestroyIcon(icon);
    }
    EXPECT_NE(LoadIconA(self, "RADU"), nullptr);
}

}  // namespace
}  // namespace kestrune::resources
