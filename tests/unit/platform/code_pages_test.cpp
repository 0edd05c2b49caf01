// The sim's code pages: which texts fit a legacy page, and the conversions both ways.
#include <gtest/gtest.h>

#include "platform/sim/sim_code_pages.h"
#include "../../support/unicode_cases.h"

namespace kestrune::platform::sim {
namespace {

using std::nullopt;
using namespace std::string_literals;

// A text converts only as a whole: one character the page lacks makes the result nullopt, with no
// '?' put in its place. In 1251, "café" fails for its é alone.
TEST(SimCodePages, LegacyPagesHoldTheirOwnScriptsOnly) {
    struct Case {
        unsigned page;
        std::string text;                      // UTF-8, the process's code page
        std::optional<std::string> legacy;
    };
    const Case cases[] = {
        {1252, "C:\\plain.mp3", "C:\\plain.mp3"},
        {1252, "café €Š", "caf\xE9 \x80\x8A"},
        {1252, "\xC2\x81\xC2\x9D", "\x81\x9D"},   // the bytes 1252 leaves undefined
        {1252, "Кириллица", nullopt},
        {1251, "Кириллица Ёё", "\xCA\xE8\xF0\xE8\xEB\xEB\xE8\xF6\xE0 \xA8\xB8"},
        {1251, "café", nullopt},
        {1252, "中文歌", nullopt},
        {1251, "😀", nullopt},
        {1252, "caf\xE9", nullopt},                // not UTF-8 at all
        {1252, "\xED\xA0\x80", nullopt},           // a surrogate
        {1252, "\xC0\xAF", nullopt},               // overlong
        {1252, "", ""},
        {1252, "a\0b"s, "a\0b"s},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps the page set for one from reaching the next.
        SimCodePages pages;
        pages.setLegacyCodePage(c.page);
        EXPECT_EQ(pages.legacyFromProcess(c.text), c.legacy) << c.page << " " << c.text;
        // Where nothing came out there is nothing to convert back, so the way back is checked for
        // fitting texts only.
        if (c.legacy) {
            EXPECT_EQ(pages.processFromLegacy(*c.legacy), c.text) << c.page << " " << c.text;
        }
        EXPECT_EQ(pages.utf8FromProcess(c.text), c.text) << "UTF-8 is the process's own";
        EXPECT_EQ(pages.processFromUtf8(c.text), c.text);
    }
}

TEST(SimCodePages, UnicodeTextComesOutWellFormedAsTheSystemConvertsIt) {
    SimCodePages pages;
    for (const auto& c : kestrune::testing::unicodeCases())
        EXPECT_EQ(pages.processFromUnicode(c.bytes, c.utf16), c.utf8) << c.what;
    // No legacy page is set here, so the next two results rest on the page a new object starts
    // with.
    pages.setManifestHonoured(false);
    EXPECT_EQ(pages.processFromUnicode("\xC3\xA9\xD0\x96 \xFF", false), "\xE9? ?") << "in 1252: what it lacks is '?'";
    // The bytes are UTF-16 with the low byte first: E9 00 is é, and 3D D8 is half a surrogate
    // pair, which becomes '?'. The s suffix keeps the zero byte from ending the text.
    EXPECT_EQ(pages.processFromUnicode("\xE9\0\x3D\xD8"s, true), "\xE9?");
}

TEST(SimCodePages, WhereTheManifestIsIgnoredTheProcessIsInTheLegacyPage) {
    SimCodePages pages;
    pages.setManifestHonoured(false);
    pages.setLegacyCodePage(1251);
    EXPECT_EQ(pages.legacyFromProcess("\xCF\xF0\xE8"), "\xCF\xF0\xE8") << "every byte fits its own page";
    EXPECT_EQ(pages.processFromLegacy("\xCF\xF0\xE8"), "\xCF\xF0\xE8");
    EXPECT_EQ(pages.utf8FromProcess("\xCF\xF0\xE8"), "При");
    // The three UTF-8 bytes of 中 give one '?', not three.
    EXPECT_EQ(pages.processFromUtf8("При 中 x"), "\xCF\xF0\xE8 ? x") << "what the page lacks is '?'";
    // The literal is split because b is a hex digit and would be read as part of the \xFF escape.
    EXPECT_EQ(pages.processFromUtf8("a\xFF" "b"), "a?b") << "and so is a malformed byte";
}

}  // namespace
}  // namespace kestrune::platform::sim
