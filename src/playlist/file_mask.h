// File-name masks of the folder search: '*' matches any run of characters (none included),
// '?' exactly one character, '#' exactly one decimal digit; every other character matches
// itself. Both sides are compared in lower case (ASCII letters), so a mask never depends on
// the case of the name the file system returns.
#ifndef KESTRUNE_PLAYLIST_FILE_MASK_H
#define KESTRUNE_PLAYLIST_FILE_MASK_H

#include <string_view>

namespace kestrune::playlist {

bool maskMatches(std::string_view mask, std::string_view name);

}  // namespace kestrune::playlist

#endif
