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

std::string_view deviceWord(std::string_view path) {
    std::string_view name = path.substr(path.find_last_of("\\/:") + 1);   // npos + 1 is 0
    name = name.substr(0, name.find('.'));
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return name;
}

bool namesDevice(std::string_view path) {
    const std::string_view name = deviceWord(path);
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

std::uint32_t foldedWideLetter(std::string_view path, std::size_t& at) {
    // Every letter foldedCase changes is one of two bytes and stays so; every other byte
    // (longer sequences, malformed ones) stays as it is.
    const std::uint32_t lead = std::uint8_t(path[at - 1]);
    if (lead < 0xC2 || lead > 0xDF || at >= path.size() || (std::uint8_t(path[at]) & 0xC0) != 0x80) return lead;
    const char32_t folded = foldedCase(char32_t(lead & 0x1F) << 6 | (std::uint8_t(path[at++]) & 0x3F));
    return (0xC0 | folded >> 6) << 8 | (0x80 | (folded & 0x3F));
}

void caseFold(std::string_view path, std::string& out) {
    // In place: a letter folds to as many bytes as it had.
    out.assign(path);
    for (std::size_t at = 0; at < out.size();) {
        const std::uint32_t letter = foldedLetter(out, at);
        if (letter > 0xFF) out[at - 2] = char(letter >> 8);
        out[at - 1] = char(letter);
    }
}

bool sameFolded(std::string_view a, std::string_view b) {
    // Folding keeps every letter's length, so the letters of equal texts line up.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0, j = 0; i < a.size();)
        if (foldedLetter(a, i) != foldedLetter(b, j)) return false;
    return true;
}

}  // namespace kestrune::platform
