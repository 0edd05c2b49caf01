#include "resources/skin/catalogue.h"

#include "resources/skin/pictures.h"
#include "resources/skin/string_lists.h"

namespace kestrune::skin {
namespace {

// The resource compiler numbers icon images from 1 in the order it meets them; the program
// has a single icon file, so its images are 1 and 2.
constexpr int kFirstIconId = 1;

std::vector<Bitmap> allBitmaps() {
    std::vector<Bitmap> b;
    b.push_back(drawLogo());
    b.push_back(drawVolumeCap());
    b.push_back(drawVolumeCap());
    b.push_back(drawVolumeThumb());
    // Normal, lit, pressed; pressed is the normal picture itself.
    for (ButtonSymbol s : {ButtonSymbol::Play, ButtonSymbol::Next, ButtonSymbol::Pause, ButtonSymbol::Stop,
                           ButtonSymbol::Previous}) {
        const Bitmap normal = drawButton(s, false);
        b.push_back(normal);
        b.push_back(drawButton(s, true));
        b.push_back(normal);
    }
    return b;
}

}  // namespace

Skin buildSkin() {
    using resources::ResourceType;
    Skin skin;
    skin.bitmaps = allBitmaps();
    for (std::size_t i = 0; i < skin.bitmaps.size(); ++i) {
        const std::string name = "BITMAP" + std::to_string(i);
        Bytes file = bmpFile(skin.bitmaps[i]);
        Bytes linked(file.begin() + kBmpFileHeaderSize, file.end());
        skin.resources.push_back({ResourceType::Bitmap, name, name + ".bmp", std::move(file), std::move(linked)});
    }

    skin.icons = {drawChipIcon(16), drawChipIcon(32)};
    skin.resources.push_back(
        {ResourceType::IconGroup, "RADU", "RADU.ico", icoFile(skin.icons), iconGroup(skin.icons, kFirstIconId)});
    for (std::size_t i = 0; i < skin.icons.size(); ++i) {
        skin.resources.push_back(
            {ResourceType::Icon, std::to_string(kFirstIconId + int(i)), "", {}, iconImage(skin.icons[i])});
    }

    for (const StringList& list : stringLists()) {
        Bytes bytes = encodeStringList(list.items);
        skin.resources.push_back({ResourceType::StringList, list.name, list.name + ".bin", bytes, bytes});
    }
    return skin;
}

}  // namespace kestrune::skin
