#include "playlist/file_mask.h"

#include <cstddef>

namespace kestrune::playlist {
namespace {

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool matchesOne(char maskChar, char nameChar) {
    if (maskChar == '?') return true;
    if (maskChar == '#') return nameChar >= '0' && nameChar <= '9';
    return lower(maskChar) == lower(nameChar);
}

}  // namespace

// Greedy match with one back-tracking point: the last '*' seen. Linear in practice and never
// recursive, so a long name with many stars cannot blow the stack.
bool maskMatches(std::string_view mask, std::string_view name) {
    std::size_t m = 0, n = 0;
    std::size_t starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() && matchesOne(mask[m], name[n])) {
            ++m;
            ++n;
        } else if (starMask != std::string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

}  // namespace kestrune::playlist
