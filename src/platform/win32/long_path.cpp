/*
 * Makes wide paths full, and gives overlong ANSI paths with a drive letter the prefixed form for
 * the wide file calls.
 */
#include "platform/win32/long_path.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace kestrune::platform::win32 {
namespace {

// "C:\a" and "c:/a" pass; "C:a", which depends on the drive's current folder, and "\\server\share"
// do not.
bool hasDriveLetter(const std::wstring& path) {
    const auto letter = [](wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); };
    return path.size() >= 3 && letter(path[0]) && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/');
}

}  // namespace

std::optional<std::wstring> fullWidePath(const std::wstring& path) {
    std::wstring full(path.size() + 1, L'\0');
    DWORD length = GetFullPathNameW(path.c_str(), DWORD(full.size()), full.data(), nullptr);
    if (length >= full.size()) {   // too small: the length asked for counts the terminator
        full.assign(length, L'\0');
        length = GetFullPathNameW(path.c_str(), DWORD(full.size()), full.data(), nullptr);
    }
    // On success the length leaves out the terminator, so it is below the buffer's size; a result
    // that still does not fit gives nothing.
    if (length == 0 || length >= full.size()) return std::nullopt;
    full.resize(length);
    return full;
}

std::optional<std::wstring> extendedLengthPath(const std::string& ansiPath) {
    const std::wstring wide = wideFromAnsi(ansiPath);
    // MAX_PATH is 260 and counts the terminator, so 259 characters still go to the ANSI calls.
    if (wide.size() < MAX_PATH || !hasDriveLetter(wide)) return std::nullopt;
    return L"\\\\?\\" + fullWidePath(wide).value_or(wide);
}

}  // namespace kestrune::platform::win32
