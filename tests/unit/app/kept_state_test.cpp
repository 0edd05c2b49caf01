// The kept state's file: what is written reads back, and each field that does not read soundly
// is left out on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/kept_state.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"

namespace kestrune::app {
namespace {

using Entries = std::vector<std::string>;

// Each test builds its own state bytes and reads them back through the same code pages, so the
// list's encoding is the same both ways. No file is touched.
class KeptStateTest : public ::testing::Test {
protected:
    platform::sim::SimPlatform sim{resources::embeddedResources()};
    // A reference into sim, so sim has to be declared first: members are initialised in the order
    // they are declared.
    platform::CodePages& pages = sim.codePages();

    // Modes left out are value-initialised, so a test that doesn't care about them can stop at the
    // level.
    std::string bytes(const Entries& entries, std::int32_t index, std::int32_t selected, std::int32_t level,
                      KeptModes modes = {}) {
        return keptStateBytes(entries, index, selected, level, pages, modes);
    }
};

TEST_F(KeptStateTest, WhatIsWrittenReadsBack) {
    struct Case {
        Entries entries;
        std::int32_t index, selected, level;
        KeptModes modes;
    };
    // The rows take the edges of what a state may hold: no entries with index 0 and selection -1,
    // the top level 65535, an empty entry that must keep its place in the list, and index -1
    // beside a list that isn't empty.
    const Case cases[] = {
        {{}, 0, -1, 65535, {}},
        {{"C:\\Music\\a.mp3", "C:\\Music\\b.wav", "D:\\c.wma"}, 1, 2, 32768, {true, false}},
        {{"C:\\Music\\a.mp3", "", "C:\\x.wav"}, -1, 0, 0, {false, true}},
        {{"C:\\Музыка\\песня.mp3", "C:\\音楽\\曲.wma"}, 1, 1, 19660, {true, true}},   // needs UTF-8 in the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.size());
        const auto state = readKeptState(bytes(c.entries, c.index, c.selected, c.level, c.modes), pages);
        ASSERT_TRUE(state);
        EXPECT_EQ(state->entries, c.entries);
        EXPECT_EQ(state->currentIndex, c.index);
        EXPECT_EQ(state->selectedLine, c.selected);
        EXPECT_EQ(state->level, c.level);
        EXPECT_EQ(state->shuffle, c.modes.shuffle);
        EXPECT_EQ(state->repeatTrack, c.modes.repeatTrack);
    }
}

// Pins the exact bytes, which a round trip alone would not. The number after "list" counts the
// bytes that follow its line: "C:\a.mp3" is 8 characters and its line end 2, so 10.
TEST_F(KeptStateTest, TheModesStandBeforeTheListWhichStaysLast) {
    EXPECT_EQ(bytes({"C:\\a.mp3"}, 0, -1, 100, {true, false}),
              "Kestrune state 2\r\nindex 0\r\nselected -1\r\nvolume 100\r\nshuffle 1\r\nrepeat 0\r\nlist 10\r\n"
              "C:\\a.mp3\r\n");
}

// A file of the version before, as earlier builds wrote it: read as it was, with no modes.
TEST_F(KeptStateTest, AVersionOneFileReadsAsBeforeWithoutModes) {
    struct Case {
        const char* what;
        std::string bytes;
        bool entries;
        std::optional<std::int32_t> index, selected, level;
    };
    const std::string list = "C:\\a.mp3\r\nC:\\b.mp3\r\n";
    // In the last row a shuffle line stands where version 1 has its list line, so no list is read.
    // The index and selection go with it, having no list to be places in, while the volume, read
    // on its own, stays 4000.
    const Case cases[] = {
        {"whole", "Kestrune state 1\r\nindex 1\r\nselected 0\r\nvolume 4000\r\nlist 20\r\n" + list, true, 1, 0, 4000},
        {"a bad volume", "Kestrune state 1\r\nindex 1\r\nselected 0\r\nvolume x\r\nlist 20\r\n" + list, true, 1, 0,
         std::nullopt},
        {"modes in a version 1 file are not its fields",
         "Kestrune state 1\r\nindex 1\r\nselected 0\r\nvolume 4000\r\nshuffle 1\r\nlist 20\r\n" + list, false,
         std::nullopt, std::nullopt, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto state = readKeptState(c.bytes, pages);
        ASSERT_TRUE(state);
        EXPECT_EQ(state->entries.has_value(), c.entries);
        if (c.entries) EXPECT_EQ(*state->entries, (Entries{"C:\\a.mp3", "C:\\b.mp3"}));
        EXPECT_EQ(state->currentIndex, c.index);
        EXPECT_EQ(state->selectedLine, c.selected);
        EXPECT_EQ(state->level, c.level);
        // The modes are optionals, so this asks that no value is held at all; a mode read as false
        // would fail here.
        EXPECT_FALSE(state->shuffle);
        EXPECT_FALSE(state->repeatTrack);
    }
}

TEST_F(KeptStateTest, EachFieldThatDoesNotReadSoundlyIsLeftOutOnItsOwn) {
    const Entries three = {"C:\\a.mp3", "C:\\b.mp3", "C:\\c.mp3"};
    const std::string good = bytes(three, 1, 2, 32768, {true, false});
    // Swaps the first match only, and the header lines come before the entries. The text looked
    // for must occur in good, or replace throws std::out_of_range.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        const char* what;
        std::string bytes;
        // The modes default to expected, so only the rows that spoil a mode need to name them.
        bool entries, index, selected, level, shuffle = true, repeat = true;
    };
    // With three entries the places run from -1 to 2, so index 3 is just outside. 4294967297 is
    // 2^32 + 1, which cut to 32 bits would pass as index 1. The list is 30 bytes: dropping 3 or
    // adding 10 breaks the match with its stated size, and index and selection fall with the list,
    // while volume and modes stay.
    const Case cases[] = {
        {"whole", good, true, true, true, true},
        {"index past the list", replaced("index 1", "index 3"), true, false, true, true},
        {"index below -1", replaced("index 1", "index -2"), true, false, true, true},
        {"index not a number", replaced("index 1", "index x"), true, false, true, true},
        {"index with a sign", replaced("index 1", "index +1"), true, false, true, true},
        {"index past 32 bits", replaced("index 1", "index 4294967297"), true, false, true, true},
        {"selection past the list", replaced("selected 2", "selected 7"), true, true, false, true},
        {"selection with a space", replaced("selected 2", "selected  2"), true, true, false, true},
        {"selection with a leading zero", replaced("selected 2", "selected 02"), true, true, false, true},
        {"volume past 65535", replaced("volume 32768", "volume 65536"), true, true, true, false},
        {"volume negative", replaced("volume 32768", "volume -1"), true, true, true, false},
        {"volume under another name", replaced("volume 32768", "level 32768"), true, true, true, false},
        {"shuffle past 1", replaced("shuffle 1", "shuffle 2"), true, true, true, true, false, true},
        {"shuffle not a number", replaced("shuffle 1", "shuffle on"), true, true, true, true, false, true},
        {"repeat negative", replaced("repeat 0", "repeat -1"), true, true, true, true, true, false},
        {"repeat under another name", replaced("repeat 0", "repeats 0"), true, true, true, true, true, false},
        {"list shorter than it says", good.substr(0, good.size() - 3), false, false, false, true},
        {"list longer than it says", good + "C:\\d.mp3\r\n", false, false, false, true},
        {"list size not a number", replaced("list ", "list x"), false, false, false, true},
        {"list size far past the playlist limit", replaced("list ", "list 99999999999"), false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto state = readKeptState(c.bytes, pages);
        // Even a spoilt list leaves a state to read; only the header line decides whether there is
        // one.
        ASSERT_TRUE(state);
        EXPECT_EQ(state->entries.has_value(), c.entries);
        if (c.entries) EXPECT_EQ(*state->entries, three);
        EXPECT_EQ(state->currentIndex.has_value(), c.index);
        EXPECT_EQ(state->selectedLine.has_value(), c.selected);
        EXPECT_EQ(state->level.has_value(), c.level);
        EXPECT_EQ(state->shuffle.has_value(), c.shuffle);
        EXPECT_EQ(state->repeatTrack.has_value(), c.repeat);
        // A mode that is read must also have the value written in good, shuffle on and repeat off.
        // An empty optional equals neither true nor false.
        if (c.shuffle) EXPECT_EQ(state->shuffle, true);
        if (c.repeat) EXPECT_EQ(state->repeatTrack, false);
    }
}

TEST_F(KeptStateTest, AnotherFormatOrVersionGivesNothing) {
    const std::string good = bytes({"C:\\a.mp3"}, 0, 0, 100);
    // "Kestrune state 2" is 16 characters, so substr(16) starts at the header's line end and each
    // altered header keeps a sound body behind it. The zero bytes need their length given, since a
    // plain C string would end at the first.
    const std::string cases[] = {
        "",
        "C:\\a.mp3\r\n",                                   // a plain playlist file
        "Kestrune state 3" + good.substr(16),              // a later version
        "Kestrune state 0" + good.substr(16),
        "kestrune state 2" + good.substr(16),
        good.substr(0, 16),                                // the header without its line end
        std::string("\0\0\0\0", 4),
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c);
        EXPECT_FALSE(readKeptState(c, pages));
    }
}

}  // namespace
}  // namespace kestrune::app
