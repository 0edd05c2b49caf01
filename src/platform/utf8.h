// UTF-8, the process's code page under the manifest: code points read one at a time and
// written back.
#ifndef KESTRUNE_PLATFORM_UTF8_H
#define KESTRUNE_PLATFORM_UTF8_H

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrune::platform {

// A byte that does not begin a well-formed sequence (overlong, a surrogate, past U+10FFFF or
// cut short) stands for itself, marked so that it equals no code point.
inline constexpr char32_t kMalformedByte = 0x80000000u;

// The code point at `at`, which moves past it.
char32_t nextCodePoint(std::string_view text, std::size_t& at);
bool wellFormedUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t codePoint);

// Small letters to capitals for the scripts a file name is likely to be in, as the system
// compares names with letter case ignored.
char32_t foldedCase(char32_t c);

// Bytes below 0x80 only: the same characters in UTF-8 and in every ANSI code page, so such a
// text goes from one to another unchanged.
bool isAscii(std::string_view bytes);

}  // namespace kestrune::platform

#endif
