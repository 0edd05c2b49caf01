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
    if (name.size() == 4) {
        const std::uint32_t digit = key & 0xFF;
        key = digit >= '1' && digit <= '9' ? key >> 8 : 0;
        return key == word("COM") || key == word("LPT");
    }
    return name.size() == 3 && (key == word("NUL") || key == word("CON") || key == word("PRN") || key == word("AUX"));
}

std::string caseFolded(std::string_view path) {
    if (isAscii(path)) {
        std::string out(path);
        for (char& c : out)
            if (c >= 'a' && c <= 'z') c = char(c - 0x20);
        return out;
    }
    std::string out;
    out.reserve(path.size());
    for (std::size_t at = 0; at < path.size();) {
        const std::size_t from = at;
        const char32_t c = nextCodePoint(path, at);
        if (c & kMalformedByte)
            out.append(path.substr(from, at - from));
        else
            appendUtf8(out, foldedCase(c));
    }
    return out;
}

}  // namespace kestrune::platform
