// Full paths too long for the kernel's ANSI file calls.
//
// Those calls take a path of MAX_PATH - 1 characters at most (Wine one more), yet a path
// dropped from the shell or built by a folder walk can be longer. Such a path goes to the wide
// calls instead: turned to UTF-16 through the ANSI code page and given the "\\?\" prefix, which
// lifts the limit. The prefix also stops the system from tidying the path, so the path is made
// full first ("." and ".." resolved, "/" turned to "\"), as the ANSI calls would have done.
// Only a full path with a drive letter is taken this way; relative paths are left alone.
#ifndef KESTRUNE_PLATFORM_WIN32_LONG_PATH_H
#define KESTRUNE_PLATFORM_WIN32_LONG_PATH_H

#include <optional>
#include <string>

namespace kestrune::platform::win32 {

// The "\\?\" path for the wide calls when `ansiPath` is too long for the ANSI calls and is a
// full path with a drive letter; nothing when the ANSI calls are to take it as it is.
std::optional<std::wstring> extendedLengthPath(const std::string& ansiPath);

// `path` made full against the current folder by GetFullPathNameW, of any length; nothing when
// the system cannot.
std::optional<std::wstring> fullWidePath(const std::wstring& path);

}  // namespace kestrune::platform::win32

#endif
