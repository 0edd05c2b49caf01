// The Windows backend's code pages under Wine's English locale: the process's page is UTF-8
// (the manifest), the legacy one 1252.
#include "backend_fixture.h"
#include "../support/unicode_cases.h"

#include <optional>
#include <string>

namespace kestrune::platform::testing {
namespace {

using std::nullopt;
using namespace std::string_literals;

using CodePagesTest = BackendTest;

TEST_F(CodePagesTest, UnicodeTextComesOutWellFormedAsTheSystemConvertsIt) {
    ASSERT_EQ(GetACP(), 65001u);
    for (const auto& c : kestrune::testing::unicodeCases())
        EXPECT_EQ(platform->codePages().processFromUnicode(c.bytes, c.utf16), c.utf8) << c.what;
}

TEST_F(CodePagesTest, TextsFitTheLegacyPageOnlyWhenEveryCharacterIsInIt) {
    ASSERT_EQ(GetACP(), 65001u);
    struct Case {
        std::string text;
        std::optional<std::string> legacy;
    };
    const Case cases[] = {
        {"C:\\plain.mp3", "C:\\plain.mp3"},
        {"café €Š", "caf\xE9 \x80\x8A"},
        {"\xC2\x81\xC2\x9D", "\x81\x9D"},
        {"Кириллица", nullopt},
        {"中文歌", nullopt},
        {"😀", nullopt},
        {"Ā", nullopt},                 // a best fit would make it 'A'
        {"caf\xE9", nullopt},           // not UTF-8
        {"\xED\xA0\x80", nullopt},      // a surrogate
        {"\xC0\xAF", nullopt},          // overlong
        {"", ""},
        {"a\0b"s, "a\0b"s},
    };
    CodePages& pages = platform->codePages();
    for (const Case& c : cases) {
        EXPECT_EQ(pages.legacyFromProcess(c.text), c.legacy) << c.text;
        if (c.legacy) {
            EXPECT_EQ(pages.processFromLegacy(*c.legacy), c.text) << c.text;
        }
        EXPECT_EQ(pages.utf8FromProcess(c.text), c.text) << "UTF-8 is the process's own";
        EXPECT_EQ(pages.processFromUtf8(c.text), c.text);
    }
}

}  // namespace
}  // namespace kestrune::platform::testing
