/*
 * Reads and writes UTF-8 by bit arithmetic alone, so results do not depend on the system's code
 * page. nextCodePoint is the decoder, and wellFormedUtf8 walks a text with it until a marked byte
 * turns up. appendUtf8 is the reverse for valid code points, while foldedCase and isAscii work on
 * their own.
 */
#include "platform/utf8.h"

#include <cstdint>
#include <cstring>

namespace kestrune::platform {

// `at` must be below text.size(), since the lead byte is read before any check. Every failure
// moves on by one byte, so a loop always advances and a good character after a broken one is still
// found.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only begin overlong ones, and
    // 0xF5 upwards would pass U+10FFFF.
    const int more = lead < 0x80 ? 0 : lead >= 0xC2 && lead < 0xE0 ? 1 : lead >= 0xE0 && lead < 0xF0 ? 2
                   : lead >= 0xF0 && lead < 0xF5 ? 3 : -1;
    const char32_t malformed = kMalformedByte | lead;
    // Catches a sequence cut short: E2 82 at the end of a text needs index 2 of 2, so E2 comes
    // back as 0x800000E2.
    if (more < 0 || at + std::size_t(more) >= text.size() + (more == 0 ? 1 : 0)) {
        ++at;
        return malformed;
    }
    // Keeps the lead's payload bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    char32_t code = more == 0 ? lead : lead & (0x3Fu >> more);
    for (int k = 1; k <= more; ++k) {
        if ((byte(at + std::size_t(k)) & 0xC0) != 0x80) {
            ++at;
            return malformed;
        }
        code = (code << 6) | (byte(at + std::size_t(k)) & 0x3F);
    }
    constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (code < least[more] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
        ++at;
        return malformed;
    }
    at += std::size_t(more) + 1;
    return code;
}

bool wellFormedUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();)
        if (nextCodePoint(text, at) & kMalformedByte) return false;
    return true;
}

// The size of `c` alone picks the length; surrogates and marked bytes are not filtered here.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

char32_t foldedCase(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;          // Latin-1
    // Must precede the Greek range, which would turn it into 0x3A2 instead of the capital sigma.
    if (c == 0x3C2) return 0x3A3;                                         // final sigma
    if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;                        // Greek
    if (c == 0x3AC) return 0x386;                                         // and its accents
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c >= 0x3CD && c <= 0x3CE) return c - 0x3F;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;                        // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

// Eight bytes at a time: a playlist's whole text is tested before it is read.
bool isAscii(std::string_view bytes) {
    // ORs all bytes together, so one top bit set anywhere survives to the single test at the end.
    std::uint64_t any = 0;
    std::size_t at = 0;
    for (std::uint64_t word; at + 8 <= bytes.size(); at += 8) {
        std::memcpy(&word, bytes.data() + at, 8);
        any |= word;
    }
    for (; at < bytes.size(); ++at) any |= static_cast<unsigned char>(bytes[at]);
    return (any & 0x8080808080808080u) == 0;
}

}  // namespace kestrune::platform
