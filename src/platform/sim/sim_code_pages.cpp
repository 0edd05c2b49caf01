/*
 * Converts text between the process's code page, the legacy page, UTF-8 and UTF-16 by way of code
 * points: the source is decoded into a u32string and the result encoded from that. Two settings,
 * the legacy page and whether the process is UTF-8, decide which steps run; where both sides share
 * an encoding the bytes pass through unchanged, malformed ones included. A character the legacy
 * page lacks makes legacyFromProcess give nothing, while the conversions into the process's page
 * put '?' for it.
 */
#include "platform/sim/sim_code_pages.h"

#include <stdexcept>

#include "platform/cp1251.h"
#include "platform/utf8.h"

namespace kestrune::platform::sim {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The characters of bytes 0x80 to 0xFF.
std::u32string highHalf(unsigned page) {
    // Must come out as 128 characters in byte order: decodeLegacy indexes it with byte - 0x80, and
    // encodeLegacy turns a position back into a byte. For 1252 that is 32 from the table and 96
    // equal to their byte.
    std::u32string out;
    if (page == 1251) {
        std::string bytes;
        for (int b = 0x80; b < 0x100; ++b) bytes += char(b);
        for (char16_t c : utf16From1251(bytes)) out += char32_t(c);
        return out;
    }
    static const char16_t from80[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (char16_t c : from80) out += char32_t(c);
    for (char32_t c = 0xA0; c < 0x100; ++c) out += c;
    return out;
}

// How many bytes from `lead` begin a character and could still go on to one: the system puts
// one replacement for them all (a character cut short is one, as under Wine).
std::size_t maximalSubpart(std::string_view text, std::size_t lead) {
    const unsigned b = static_cast<unsigned char>(text[lead]);
    const std::size_t n = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 1;
    std::size_t k = 1;
    for (; k < n && lead + k < text.size(); ++k) {
        const unsigned c = static_cast<unsigned char>(text[lead + k]);
        // The second byte has a narrower range after four leads: E0 and F0 would otherwise allow
        // overlong forms, ED surrogates, and F4 values above 10FFFF. So E2 82 41 gives 2, and the
        // 41 is read as a letter; ED A0 80 gives 1, as A0 is above 9F.
        const unsigned low = k == 1 && b == 0xE0 ? 0xA0 : k == 1 && b == 0xF0 ? 0x90 : 0x80;
        const unsigned high = k == 1 && b == 0xED ? 0x9F : k == 1 && b == 0xF4 ? 0x8F : 0xBF;
        if (c < low || c > high) break;
    }
    return k;
}

// Every code point of UTF-8 text; a malformed sequence becomes `malformed`.
std::u32string codePointsOf(std::string_view text, char32_t malformed) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t c = nextCodePoint(text, at);
        // Replaces the position nextCodePoint left, so one replacement covers the whole cut-short
        // character. The step is at least 1, which keeps the loop moving.
        if (c & kMalformedByte) at = start + maximalSubpart(text, start);
        out += c & kMalformedByte ? malformed : c;
    }
    return out;
}

std::string utf8Of(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

std::u32string decodeLegacy(unsigned page, std::string_view bytes) {
    const std::u32string high = highHalf(page);
    std::u32string out;
    for (char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        out += byte < 0x80 ? char32_t(byte) : high[byte - 0x80];
    }
    return out;
}

// Nothing when a character has no byte, unless `missing` stands in for it.
std::optional<std::string> encodeLegacy(unsigned page, const std::u32string& text, std::optional<char> missing) {
    // Searched by character: under 1252 the euro sign, U+20AC, is found at position 0 and becomes
    // byte 0x80.
    const std::u32string high = highHalf(page);
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += char(c);
        } else if (const auto at = high.find(c); at != std::u32string::npos) {
            out += char(0x80 + at);
        } else if (missing) {
            out += *missing;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace

void SimCodePages::setLegacyCodePage(unsigned page) {
    // Refused here because highHalf would treat any page but 1251 as 1252.
    if (page != 1252 && page != 1251) throw std::invalid_argument("the sim knows code pages 1252 and 1251");
    legacy_ = page;
}

void SimCodePages::setManifestHonoured(bool honoured) { processIsUtf8_ = honoured; }

std::optional<std::string> SimCodePages::legacyFromProcess(std::string_view text) {
    if (!processIsUtf8_) return std::string(text);
    if (!wellFormedUtf8(text)) return std::nullopt;
    return encodeLegacy(legacy_, codePointsOf(text, kReplacement), std::nullopt);
}

std::string SimCodePages::processFromLegacy(std::string_view bytes) {
    if (!processIsUtf8_ || isAscii(bytes)) return std::string(bytes);
    return utf8Of(decodeLegacy(legacy_, bytes));
}

std::string SimCodePages::utf8FromProcess(std::string_view text) {
    if (processIsUtf8_) return std::string(text);
    return utf8Of(decodeLegacy(legacy_, text));
}

std::string SimCodePages::processFromUnicode(std::string_view bytes, bool utf16) {
    std::u32string text;
    if (!utf16) text = codePointsOf(bytes, kReplacement);
    const auto unit = [&](std::size_t at) { return char32_t(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8); };
    // Stops before a lone last byte, so an odd length loses that byte.
    for (std::size_t at = 0; utf16 && at + 1 < bytes.size(); at += 2) {
        char32_t c = unit(at);
        if (c >= 0xD800 && c < 0xE000) {
            // A high surrogate needs a whole unit after it. D83D DE00 gives 0x10000 + 0xF400 +
            // 0x200 = 0x1F600 and skips the second unit; an unpaired surrogate becomes one
            // replacement, and the unit after it is still read on its own.
            const char32_t low = c < 0xDC00 && at + 3 < bytes.size() ? unit(at + 2) : 0;
            c = low >= 0xDC00 && low < 0xE000 ? 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00) : kReplacement;
            if (c != kReplacement) at += 2;
        }
        text += c;
    }
    // With '?' standing in, encodeLegacy never returns nothing, so the result can be dereferenced.
    return processIsUtf8_ ? utf8Of(text) : *encodeLegacy(legacy_, text, '?');
}

std::string SimCodePages::processFromUtf8(std::string_view bytes) {
    if (processIsUtf8_) return std::string(bytes);
    // As MultiByteToWideChar does: a malformed byte is the replacement character.
    return *encodeLegacy(legacy_, codePointsOf(bytes, kReplacement), '?');
}

bool SimCodePages::isWellFormedUtf8(std::string_view bytes) { return wellFormedUtf8(bytes); }


}  // namespace kestrune::platform::sim
