// The skin as the Windows loader sees it in a program that links the resource script: every
// resource is found by name, in any case, and carries exactly the bytes of the embedded table
// the simulation serves.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>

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
        EXPECT_EQ(colour.bmWidth, size) << "the group's own image of that size, not a scaled one";
        DeleteObject(parts.hbmColor);
        DeleteObject(parts.hbmMask);
        DestroyIcon(icon);
    }
    EXPECT_NE(LoadIconA(self, "RADU"), nullptr);
}

}  // namespace
}  // namespace kestrune::resources
