// What must hold for the paths read from any body of a hand-over message: under another tag
// nothing is read; what is read is at least one path, none empty, none holding a 0, each well
// formed UTF-8, from a body within the bound, and those paths sent again read back the same.
// The other way, the body's bytes taken as paths (cut at each 0) and sent read back as they
// were when they are well formed. The fuzz target and the corpus replay test both check it.
#ifndef KESTRUNE_TESTS_FUZZ_HANDOVER_PROPERTIES_H
#define KESTRUNE_TESTS_FUZZ_HANDOVER_PROPERTIES_H

#include <string>
#include <string_view>
#include <vector>

#include "platform/handover_message.h"
#include "platform/utf8.h"

namespace kestrune::platform::fuzz {

// Empty when the body reads soundly, else what went wrong.
inline std::string handoverFault(std::string_view body) {
    if (handoverPaths(kHandoverTag ^ 1, body)) return "read under another tag";
    if (const auto paths = handoverPaths(kHandoverTag, body)) {
        if (paths->empty()) return "read as no paths";
        if (body.size() > kLargestHandover) return "read from a body past the bound";
        for (const auto& path : *paths)
            if (path.empty() || path.find('\0') != std::string::npos || !wellFormedUtf8(path))
                return "a path read empty, with a 0 or not well formed";
        const auto again = handoverBody(*paths);
        if (!again || handoverPaths(kHandoverTag, *again) != paths) return "the paths read, sent again, read back otherwise";
    }
    std::vector<std::string> pieces;
    bool wellFormed = true;
    for (std::size_t at = 0; at < body.size();) {
        const std::size_t end = std::min(body.find('\0', at), body.size());
        if (end > at) {
            pieces.emplace_back(body.substr(at, end - at));
            wellFormed = wellFormed && wellFormedUtf8(pieces.back());
        }
        at = end + 1;
    }
    const auto sent = handoverBody(pieces);
    if (!pieces.empty() && !sent && body.size() * 2 + 6 <= kLargestHandover) return "paths that fit were not sent";
    if (sent) {
        const auto read = handoverPaths(kHandoverTag, *sent);
        if (!read || read->size() != pieces.size()) return "paths sent did not read back";
        if (wellFormed && *read != pieces) return "well-formed paths sent read back otherwise";
    }
    return {};
}

}  // namespace kestrune::platform::fuzz

#endif
