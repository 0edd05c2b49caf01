// The message a launch hands its paths over in, checked whole before anything in it is used.
//
// The tag tells it from any other copied data the window might be sent. The body is a 32-bit
// little-endian count of paths, then each path's UTF-16 units, little-endian, each path
// followed by one 0 unit, and nothing after the last. A body with another tag, an odd or a
// short length, a count that does not match, an empty path, bytes after the last path, or
// more than kLargestHandover bytes is malformed.
#ifndef KESTRUNE_PLATFORM_HANDOVER_MESSAGE_H
#define KESTRUNE_PLATFORM_HANDOVER_MESSAGE_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::platform {

inline constexpr std::uint32_t kHandoverTag = 0x4B535452;   // "KSTR"
// Far above the longest command line the system passes (32,767 units), made-whole paths
// included.
inline constexpr std::size_t kLargestHandover = 256 * 1024;

// The body for `paths` in UTF-8 (a malformed byte goes as U+FFFD); nothing when there are no
// paths, a path is empty or holds a 0, or the body would pass kLargestHandover.
std::optional<std::string> handoverBody(const std::vector<std::string>& paths);
// The paths in UTF-8 (an unpaired surrogate comes as U+FFFD); nothing when the message is
// malformed.
std::optional<std::vector<std::string>> handoverPaths(std::uint32_t tag, std::string_view body);

}  // namespace kestrune::platform

#endif
