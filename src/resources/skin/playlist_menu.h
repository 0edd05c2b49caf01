// The playlist's context menu: its items in the order the menu shows them, each named once.
// The string list is made from the captions below, so an item's name is its line in the list.
#ifndef KESTRUNE_RESOURCES_SKIN_PLAYLIST_MENU_H
#define KESTRUNE_RESOURCES_SKIN_PLAYLIST_MENU_H

#include <cstdint>

namespace kestrune::playlist_menu {

inline constexpr const char* kStringList = "Str1";

enum Item : std::int32_t { kAdd, kClear, kSeparator, kSave, kOpen, kItemCount };

// UTF-8, by item; "-" is a separator.
inline constexpr const char* kCaptions[kItemCount] = {"Добавить", "Очистить", "-", "Сохранить", "Открыть"};

}  // namespace kestrune::playlist_menu

#endif
