// Text in the process's code page from UTF-16 and the test of well-formed UTF-8, as the
// system's own conversions give them: a playlist's bytes are read through these, so the
// simulation must judge and replace exactly as Windows does.
#include <string>
#include <string_view>

#include "driver.h"

namespace kestrune::contract {
namespace {

class CodePagesContract : public Contract {
protected:
    platform::CodePages& pages = os.codePages();
};

// Under the program's manifest the process's page is UTF-8: a lone surrogate, either half,
// becomes U+FFFD there, and a pair is the one character it encodes.
TEST_F(CodePagesContract, UnitsOfUtf16BecomeTheProcesssTextALoneSurrogateReplaced) {
    ASSERT_EQ(pages.processFromUtf8("\xC3\xA9"), "\xC3\xA9") << "the process's page is UTF-8";
    const std::string replaced = "\xEF\xBF\xBD";
    const struct {
        std::u16string units;
        std::string text;
    } cases[] = {
        {u"ab", "ab"},
        {u"\u00E9\u0416", "\xC3\xA9\xD0\x96"},
        {std::u16string{char16_t(0xD83D), char16_t(0xDE00)}, "\xF0\x9F\x98\x80"},
        {std::u16string{u'a', char16_t(0xD800), u'b'}, "a" + replaced + "b"},
        {std::u16string{u'a', char16_t(0xDC00)}, "a" + replaced},
        {std::u16string{char16_t(0xDBFF)}, replaced},
        {std::u16string{char16_t(0xDE00), char16_t(0xD83D)}, replaced + replaced},
        {std::u16string{char16_t(0xD800), char16_t(0xD800), char16_t(0xDC00)}, replaced + "\xF0\x90\x80\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string bytes;   // little endian, as the system holds UTF-16
        for (const char16_t unit : c.units) bytes += {char(unit & 0xFF), char(unit >> 8)};
        EXPECT_EQ(pages.processFromUnicode(bytes, true), c.text);
    }
}

TEST_F(CodePagesContract, WellFormedUtf8IsWhatTheSystemsDecoderTakes) {
    const struct {
        std::string_view bytes;
        bool wellFormed;
    } cases[] = {
        {"", true},
        {"plain", true},
        {"\xC3\xA9", true},
        {"\xD0\x9F\xD0\xB5\xD1\x81\xD0\xBD\xD1\x8F", true},   // "Песня"
        {"\xF0\x9F\x98\x80", true},
        {"\xEF\xBB\xBF" "a", true},
        {"\xE9", false},                  // 1252's "é"
        {"\xCF\xE5\xF1\xED\xFF", false},  // 1251's "Песня"
        {"\xC3", false},                  // cut short
        {"\xE2\x82", false},
        {"\xC0\x80", false},              // overlong
        {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false},          // a surrogate's encoding
        {"\xF4\x90\x80\x80", false},      // past U+10FFFF
        {"\x80", false},                  // a continuation alone
        {"a\xFF" "b", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.bytes)));
        EXPECT_EQ(pages.isWellFormedUtf8(c.bytes), c.wellFormed);
    }
}

}  // namespace
}  // namespace kestrune::contract
