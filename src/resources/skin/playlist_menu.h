// The playlist's context menu: its items in the order the menu shows them, each named once.
// The string lists are made from the captions below: "Str1" the items before kModesSeparator,
// "Str12" the play modes and the tidying items after it, so an item's name is its line in the lists (the separator
// between them is the menu's own).
#ifndef KESTRUNE_RESOURCES_SKIN_PLAYLIST_MENU_H
#define KESTRUNE_RESOURCES_SKIN_PLAYLIST_MENU_H

#include <cstdint>

namespace kestrune::playlist_menu {

inline constexpr const char* kStringList = "Str1";
inline constexpr const char* kModesStringList = "Str12";

enum Item : std::int32_t {
    kAdd,
    kClear,
    kSeparator,
    kSave,
    kOpen,
    kModesSeparator,
    kShuffle,
    kRepeatTrack,
    kStopAfterTrack,
    kTidySeparator,
    kRemoveRepeats,
    kRemoveMissing,
    kUndo,   // shown only while there is something to undo
    kItemCount
};

// UTF-8, by item; "-" is a separator.
inline constexpr const char* kCaptions[kItemCount] = {"Добавить",  "Очистить",     "-",
                                                      "Сохранить", "Открыть",      "-",
                                                      "Перемешать", "Повтор трека", "Стоп после трека",
                                                      "-",          "Удалить повторы", "Удалить отсутствующие",
                                                      "Отменить"};

}  // namespace kestrune::playlist_menu

#endif
