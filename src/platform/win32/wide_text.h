// Conversions between our two kinds of text and the wide-character API.
//
// The system's own texts are Windows-1251 bytes and are shown through the wide calls so that
// they read right on any system; paths are in the system's ANSI code page and convert through
// CP_ACP, so that they round-trip unchanged.
#ifndef KESTRUNE_PLATFORM_WIN32_WIDE_TEXT_H
#define KESTRUNE_PLATFORM_WIN32_WIDE_TEXT_H

#include <string>
#include <string_view>

namespace kestrune::platform::win32 {

std::wstring wideFrom1251(std::string_view text1251);
// Characters that 1251 cannot hold become '?'.
std::string text1251FromWide(std::wstring_view wide);

std::wstring wideFromAnsi(std::string_view ansi);
// Characters that the ANSI code page cannot hold come back as the system's default character.
std::string ansiFromWide(std::wstring_view wide);

}  // namespace kestrune::platform::win32

#endif
