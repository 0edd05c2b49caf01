/*
 * Turns lists of UTF-8 paths into the byte bodies of hand-over messages and back. The sending side
 * fills one body at a time and moves `from` on, so repeated calls cover a long list. The receiving
 * side checks and decodes a whole body before HandoverParts keeps its paths, then gathers parts
 * until one arrives without the more-parts bit.
 */
#include "platform/handover_message.h"

#include "platform/utf8.h"

namespace kestrune::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void putBytes(std::string& out, std::uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out += char((value >> (8 * k)) & 0xFF);
}

std::uint32_t readBytes(std::string_view body, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    // The cast keeps a byte of 0x80 or above from sign-extending and setting the higher bits of
    // `value`.
    for (int k = bytes - 1; k >= 0; --k) value = (value << 8) | static_cast<unsigned char>(body[at + std::size_t(k)]);
    return value;
}

bool isHigh(std::uint32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool isLow(std::uint32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

}  // namespace

std::optional<std::string> handoverBody(const std::vector<std::string>& paths, std::size_t& from) {
    // Four bytes are held for the count, which is known only once the loop ends.
    std::string body(4, '\0');
    std::uint32_t count = 0;
    for (; from < paths.size(); ++from, ++count) {
        const std::string& path = paths[from];
        if (path.empty() || path.find('\0') != std::string::npos) break;
        const std::size_t before = body.size();
        for (std::size_t at = 0; at < path.size();) {
            char32_t c = nextCodePoint(path, at);
            if (c & kMalformedByte) c = kReplacement;
            if (c >= 0x10000) {
                // U+1F600 leaves 0xF600 after the subtraction, giving the units 0xD83D and 0xDE00.
                putBytes(body, 0xD800 + ((c - 0x10000) >> 10), 2);
                c = 0xDC00 + ((c - 0x10000) & 0x3FF);
            }
            putBytes(body, c, 2);
        }
        putBytes(body, 0, 2);
        // The path that passes the bound is cut off whole, and `break` skips the increment, so
        // `from` still names it for the next part.
        if (body.size() > kLargestHandover) {
            body.resize(before);
            break;
        }
    }
    if (!count) return std::nullopt;
    for (int k = 0; k < 4; ++k) body[std::size_t(k)] = char((count >> (8 * k)) & 0xFF);
    return body;
}

std::optional<std::string> handoverBody(const std::vector<std::string>& paths) {
    std::size_t from = 0;
    auto body = handoverBody(paths, from);
    if (from < paths.size()) return std::nullopt;
    return body;
}

std::optional<std::vector<std::string>> handoverPaths(std::uint32_t tag, std::string_view body) {
    if (tag != kHandoverTag || body.size() > kLargestHandover || body.size() < 4 || body.size() % 2) return std::nullopt;
    const std::uint32_t count = readBytes(body, 0, 4);
    std::vector<std::string> paths;
    std::string path;
    for (std::size_t at = 4; at < body.size(); at += 2) {
        std::uint32_t unit = readBytes(body, at, 2);
        if (unit == 0) {
            // Checked at each terminator, so a path beyond the announced count is refused before
            // it is stored.
            if (path.empty() || paths.size() == count) return std::nullopt;
            paths.push_back(std::move(path));
            path.clear();
            continue;
        }
        if (isHigh(unit) && at + 2 < body.size() && isLow(readBytes(body, at + 2, 2))) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (readBytes(body, at + 2, 2) - 0xDC00);
            // Steps over the low surrogate; the loop's own step covers the high one.
            at += 2;
        } else if (isHigh(unit) || isLow(unit)) {
            unit = kReplacement;
        }
        appendUtf8(path, unit);
    }
    // A non-empty `path` here means the last one had no 0 unit after it.
    if (!path.empty() || paths.size() != count || paths.empty()) return std::nullopt;
    return paths;
}

bool HandoverParts::take(std::uint32_t tag, std::string_view body, CodePages& codePages) {
    const auto paths = handoverPaths(tag & ~kMorePartsBit, body);
    if (!paths) return false;
    for (const auto& path : *paths) partial_.push_back(codePages.processFromUtf8(path));
    // The swap also leaves `partial_` empty for the next hand-over.
    if (!(tag & kMorePartsBit)) whole.emplace_back().swap(partial_);
    return true;
}

}  // namespace kestrune::platform
