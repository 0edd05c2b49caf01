// What must hold for the entries read from any bytes of a playlist file: no entry holds a CR
// (CR always separates), none starts with a NUL (that ends the list), and writing the entries
// and reading them back gives the same entries. The fuzz target and the corpus replay test
// both check it.
#ifndef KESTRUNE_TESTS_FUZZ_PLAYLIST_TEXT_PROPERTIES_H
#define KESTRUNE_TESTS_FUZZ_PLAYLIST_TEXT_PROPERTIES_H

#include <string>
#include <string_view>

#include "playlist/playlist_text.h"

namespace kestrune::playlist::fuzz {

// Empty when the bytes read soundly, else what went wrong.
inline std::string playlistTextFault(std::string_view bytes) {
    const auto entries = playlistEntries(bytes);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].find('\r') != std::string::npos) return "entry " + std::to_string(i) + " holds a CR";
        if (!entries[i].empty() && entries[i][0] == '\0') return "entry " + std::to_string(i) + " starts with a NUL";
    }
    if (playlistEntries(playlistBytes(entries)) != entries) return "written and read back, the entries differ";
    return {};
}

}  // namespace kestrune::playlist::fuzz

#endif
