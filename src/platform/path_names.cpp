#include "platform/path_names.h"

#include <cstdint>

#include "platform/utf8.h"

namespace kestrune::platform {

namespace {

// Up to four letters in one word, the first highest, for comparing names as numbers.
constexpr std::uint32_t word(std::string_view letters) {
    std::uint32_t out = 0;
    for (const char c : letters) out = out << 8 | std::uint8_t(c >= 'a' && c <= 'z' ? c - 0x20 : c);
    return out;
}

}  // namespace

bool namesDevice(std::string_view path) {
    std::string_view name = path.substr(path.find_last_of("\\/:") + 1);   // npos + 1 is 0
    name = name.substr(0, name.find('.'));
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    std::uint32_t key = word(name);
    // COM and LPT take a digit 1 to 9; the others stand alone. Words made at compile time.
    static constexpr std::uint32_t kNames[] = {word("COM"), word("LPT"), word("NUL"), word("CON"), word("PRN"), word("AUX")};
    std::size_t first = 2, last = name.size() == 3 ? 6 : 2;
    if (name.size() == 4) {
        const std::uint32_t digit = key & 0xFF;
        key = digit >= '1' && digit <= '9' ? key >> 8 : 0;
        first = 0;
    }
    for (std::size_t k = first; k < last; ++k)
        if (kNames[k] == key) return true;
    return false;
}

void caseFold(std::string_view path, std::string& out) {
    // Every letter foldedCase changes is one of two bytes and stays so: the text is folded in
    // place, and every other byte (longer sequences, malformed ones) stays as it is.
    out.assign(path);
    for (std::size_t k = 0; k < out.size(); ++k) {
        const auto lead = std::uint8_t(out[k]);
        if (lead >= 'a' && lead <= 'z') {
            out[k] = char(lead - 0x20);
        } else if (lead >= 0xC2 && lead <= 0xDF && k + 1 < out.size() && (std::uint8_t(out[k + 1]) & 0xC0) == 0x80) {
            const char32_t folded = foldedCase(char32_t(lead & 0x1F) << 6 | (std::uint8_t(out[k + 1]) & 0x3F));
            out[k] = char(0xC0 | folded >> 6);
            out[++k] = char(0x80 | (folded & 0x3F));
        }
    }
}

}  // namespace kestrune::platform
