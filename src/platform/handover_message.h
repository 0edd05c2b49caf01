// The message a launch hands its paths over in, checked whole before anything in it is used.
//
// The tag tells it from any other copied data the window might be sent. The body is a 32-bit
// little-endian count of paths, then each path's UTF-16 units, little-endian, each path
// followed by one 0 unit, and nothing after the last. A body with another tag, an odd or a
// short length, a count that does not match, an empty path, bytes after the last path, or
// more than kLargestHandover bytes is malformed.
//
// Paths that do not fit in one message go in several, in order: each but the last is tagged
// kHandoverMoreTag, and the window joins them to the next until one with kHandoverTag ends the
// hand-over, so the list takes them as one.
#ifndef KESTRUNE_PLATFORM_HANDOVER_MESSAGE_H
#define KESTRUNE_PLATFORM_HANDOVER_MESSAGE_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_pages.h"

namespace kestrune::platform {

inline constexpr std::uint32_t kHandoverTag = 0x4B535452;   // "KSTR"
inline constexpr std::uint32_t kMorePartsBit = 0x80000000;
inline constexpr std::uint32_t kHandoverMoreTag = kHandoverTag | kMorePartsBit;
// Far above the longest command line the system passes (32,767 units), made-whole paths
// included.
inline constexpr std::size_t kLargestHandover = 256 * 1024;

// The body for `paths` in UTF-8 (a malformed byte goes as U+FFFD); nothing when there are no
// paths, a path is empty or holds a 0, or the body would pass kLargestHandover.
std::optional<std::string> handoverBody(const std::vector<std::string>& paths);
// The body of the next part: the paths from `from` on that fit the bound, `from` moved past
// them. Nothing when the first of them is empty, holds a 0 or alone passes the bound.
std::optional<std::string> handoverBody(const std::vector<std::string>& paths, std::size_t& from);

// Sends `paths` (UTF-8) in as many parts as the bound asks, in order, each through
// `send(tag, body)`; false at the first part that cannot be made or is not taken, and for no
// paths.
template <class Send>
bool sendHandoverParts(const std::vector<std::string>& paths, Send send) {
    for (std::size_t from = 0; from < paths.size();) {
        const auto body = handoverBody(paths, from);
        if (!body || !send(from < paths.size() ? kHandoverMoreTag : kHandoverTag, *body)) return false;
    }
    return !paths.empty();
}

// The window's side: the parts it took, joined into whole hand-overs.
class HandoverParts {
public:
    // False for a malformed message (which changes nothing). Its paths are kept in the
    // process's code page.
    bool take(std::uint32_t tag, std::string_view body, CodePages& codePages);
    // The hand-overs taken whole, oldest first; the taker empties it.
    std::vector<std::vector<std::string>> whole;

private:
    std::vector<std::string> partial_;   // the parts so far of one that is not whole yet
};
// The paths in UTF-8 (an unpaired surrogate comes as U+FFFD); nothing when the message is
// malformed.
std::optional<std::vector<std::string>> handoverPaths(std::uint32_t tag, std::string_view body);

}  // namespace kestrune::platform

#endif
