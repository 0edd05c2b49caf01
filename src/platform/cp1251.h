// The system's own texts are Windows-1251 bytes. Sources spell them in UTF-8 for readability
// and turn them into 1251 with win1251(); the backends turn 1251 into UTF-16 to show them
// right whatever the system's ANSI code page is.
#ifndef KESTRUNE_PLATFORM_CP1251_H
#define KESTRUNE_PLATFORM_CP1251_H

#include <string>
#include <string_view>

namespace kestrune::platform {

// UTF-8 to Windows-1251. Characters that 1251 cannot hold become '?'.
std::string win1251(std::string_view utf8);

// Windows-1251 to UTF-16 (every byte maps to one code unit).
std::u16string utf16From1251(std::string_view text1251);

// Windows-1251 to UTF-8, for logs and test messages.
std::string utf8From1251(std::string_view text1251);

}  // namespace kestrune::platform

#endif
