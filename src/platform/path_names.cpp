#include "platform/path_names.h"

#include "platform/utf8.h"

namespace kestrune::platform {

bool namesDevice(std::string_view path) {
    const auto cut = path.find_last_of("\\/:");
    std::string_view name = cut == std::string_view::npos ? path : path.substr(cut + 1);
    name = name.substr(0, name.find('.'));
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (name.size() != 3 && name.size() != 4) return false;
    char upper[4] = {};
    for (std::size_t k = 0; k < name.size(); ++k) upper[k] = char(name[k] & ~((name[k] >= 'a' && name[k] <= 'z') ? 0x20 : 0));
    const std::string_view three(upper, 3);
    if (name.size() == 3) return three == "NUL" || three == "CON" || three == "PRN" || three == "AUX";
    return (three == "COM" || three == "LPT") && upper[3] >= '1' && upper[3] <= '9';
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
