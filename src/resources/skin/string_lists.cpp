/*
 * Builds the named string lists and turns one list's items into the bytes of its resource. The two
 * menu lists are cut from the shared caption table, so a reordered menu item moves its line here
 * too.
 */
#include "resources/skin/string_lists.h"

#include <iterator>

#include "platform/cp1251.h"
#include "resources/skin/playlist_menu.h"

namespace kestrune::skin {

const std::vector<StringList>& stringLists() {
    static const std::vector<StringList> lists = {
        {playlist_menu::kStringList, std::vector<std::string>(std::begin(playlist_menu::kCaptions),
                                                              std::begin(playlist_menu::kCaptions) +
                                                                  playlist_menu::kModesSeparator)},
        {"Str2", {"K_tekucshey_posizii", "K_dline_files", "K_plays"}},
        {"Str3", {"Polnaiy_posizia", "Otdelinaiy_posizia"}},
        {"Str4", {"Text", "Time", "Razmer_sempla"}},
        {"Str5", {"onClick"}},
        {"Str6", {"perviy_zapuskposizia_polzunka"}},
        {"Str7", {"gromkost"}},
        {"Str8", {"gromkosti"}},
        {"Str9", {"doPosition_position", "doMax_position", "doPosition_volum", "k_perviy_zapusk"}},
        {"Str10", {"stop", "play", "prewie", "pause", "next", "onMouseDown_position", "onMouseUp_position",
                   "onPosition_volum"}},
        {"Str11", {"position_player", "Position_volum"}},
        {playlist_menu::kModesStringList,
         std::vector<std::string>(std::begin(playlist_menu::kCaptions) + playlist_menu::kShuffle,
                                  std::end(playlist_menu::kCaptions))},
    };
    return lists;
}

Bytes encodeStringList(const std::vector<std::string>& utf8Items) {
    std::string text;
    for (std::size_t i = 0; i < utf8Items.size(); ++i) {
        // The break goes before each item but the first, so none trails: "a" and "b" give 61 0D 0A
        // 62 00. An item holding a line break itself would shift the lines after it.
        if (i > 0) text += "\r\n";
        text += platform::win1251(utf8Items[i]);
    }
    Bytes b(text.begin(), text.end());
    // Added even for an empty list, which becomes a single zero byte.
    b.push_back(0);
    return b;
}

}  // namespace kestrune::skin
