#include "platform/path_names.h"

#include "platform/utf8.h"

namespace kestrune::platform {

bool namesDevice(std::string_view path) {
    const auto cut = path.find_last_of("\\/:");
    std::string_view name = cut == std::string_view::npos ? path : path.substr(cut + 1);
    name = name.substr(0, name.find('.'));
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    std::string upper;
    for (char c : name) upper += (c >= 'a' && c <= 'z') ? char(c - 0x20) : c;
    if (upper == "NUL" || upper == "CON" || upper == "PRN" || upper == "AUX") return true;
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
           upper[3] <= '9';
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
