// UTF-8 and UTF-16 text and what CodePages::processFromUnicode makes of it in a process whose
// code page is UTF-8: the same text, well formed whatever came in. The sim's tests and the
// Windows backend's (under Wine) check the same table.
#ifndef KESTRUNE_TESTS_SUPPORT_UNICODE_CASES_H
#define KESTRUNE_TESTS_SUPPORT_UNICODE_CASES_H

#include <string>
#include <vector>

namespace kestrune::testing {

struct UnicodeCase {
    const char* what;
    std::string bytes;
    bool utf16;   // little-endian units
    std::string utf8;
};

inline std::vector<UnicodeCase> unicodeCases() {
    using namespace std::string_literals;
    return {
        {"UTF-8 as it is", "Caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80", false, "Café 中 😀"},
        {"a malformed UTF-8 byte", "a\xFF" "b", false, "a\xEF\xBF\xBD" "b"},
        {"UTF-8 cut inside a character", "x\xE4\xB8", false, "x\xEF\xBF\xBD"},
        {"UTF-16 with a pair", "T\0\xE9\0\x2D\x4E\x3D\xD8\x00\xDE"s, true, "Té中😀"},
        {"a lone high surrogate", "a\0\x3D\xD8" "b\0"s, true, "a\xEF\xBF\xBD" "b"},
        {"a lone low surrogate at the end", "a\0\x00\xDE"s, true, "a\xEF\xBF\xBD"},
        {"nothing", "", true, ""},
    };
}

}  // namespace kestrune::testing

#endif
