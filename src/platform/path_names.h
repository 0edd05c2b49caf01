// Rules of Windows path names that need no call to the system, shared by the simulation's file
// system and by the program where it must judge a path as the system would.
#ifndef KESTRUNE_PLATFORM_PATH_NAMES_H
#define KESTRUNE_PLATFORM_PATH_NAMES_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrune::platform {

// The last name of the path, up to its first '.' and without trailing blanks, is a device's
// (NUL, CON, PRN, AUX, COM1 to COM9, LPT1 to LPT9, any case): the system opens the device
// there, in whatever folder, and reports it as a file.
bool namesDevice(std::string_view path);
// The part of the path's last name that namesDevice judges: up to its first '.', without
// trailing blanks.
std::string_view deviceWord(std::string_view path);

// Sets `out` to the path with every letter made a capital (foldedCase), so two paths the
// system takes for the same name, letter case aside, give the same text. Into a string the
// caller keeps, so folding name after name allocates nothing once it is long enough.
void caseFold(std::string_view path, std::string& out);

// caseFold's text a letter at a time, for hashing and comparing names with no folded copy:
// the byte or two-byte letter at `at` (at < path.size()) folded, a two-byte one as
// lead << 8 | trail, and `at` moved past it. ASCII here; the rest out of line.
std::uint32_t foldedWideLetter(std::string_view path, std::size_t& at);
inline std::uint32_t foldedLetter(std::string_view path, std::size_t& at) {
    const std::uint32_t c = std::uint8_t(path[at++]);
    if (c < 0x80) return c - 'a' < 26 ? c - 0x20 : c;
    return foldedWideLetter(path, at);
}
// The two paths' caseFold texts are the same.
bool sameFolded(std::string_view a, std::string_view b);

}  // namespace kestrune::platform

#endif
