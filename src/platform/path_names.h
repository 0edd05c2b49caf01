// Rules of Windows path names that need no call to the system, shared by the simulation's file
// system and by the program where it must judge a path as the system would.
#ifndef KESTRUNE_PLATFORM_PATH_NAMES_H
#define KESTRUNE_PLATFORM_PATH_NAMES_H

#include <string>
#include <string_view>

namespace kestrune::platform {

// The last name of the path, up to its first '.' and without trailing blanks, is a device's
// (NUL, CON, PRN, AUX, COM1 to COM9, LPT1 to LPT9, any case): the system opens the device
// there, in whatever folder, and reports it as a file.
bool namesDevice(std::string_view path);

// Sets `out` to the path with every letter made a capital (foldedCase), so two paths the
// system takes for the same name, letter case aside, give the same text. Into a string the
// caller keeps, so folding name after name allocates nothing once it is long enough.
void caseFold(std::string_view path, std::string& out);

}  // namespace kestrune::platform

#endif
