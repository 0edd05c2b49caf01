/*
 * Checks the conversions between UTF-8, code page 1251 and UTF-16, using fixed byte strings, so
 * that a mistake made alike in both directions still shows.
 */
#include <gtest/gtest.h>

#include "platform/cp1251.h"

namespace kestrune::platform {
namespace {

TEST(Cp1251, RoundTripOfTheInformationMessage) {
    const std::string utf8 = "Сделано в Kestrune Studio.";
    const std::string bytes = win1251(utf8);
    EXPECT_EQ(bytes, "\xD1\xE4\xE5\xEB\xE0\xED\xEE \xE2 Kestrune Studio.");
    EXPECT_EQ(utf16From1251(bytes), u"Сделано в Kestrune Studio.");
    EXPECT_EQ(utf8From1251(bytes), utf8);
}

TEST(Cp1251, LettersOutsideTheAlphabetBlockAndUnmappableCharacters) {
    struct Case { std::string utf8; std::string bytes; };
    const Case cases[] = {
        {"Ёё", "\xA8\xB8"},
        {"из", "\xE8\xE7"},
        {"€№", "\x88\xB9"},
        {"日", "?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(win1251(c.utf8), c.bytes) << c.utf8;
        // A '?' cannot be turned back into the character it replaced, so that row is checked one
        // way only.
        if (c.bytes != "?") {
            EXPECT_EQ(utf8From1251(c.bytes), c.utf8) << c.utf8;
        }
    }
}

}  // namespace
}  // namespace kestrune::platform
