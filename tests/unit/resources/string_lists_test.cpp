/*
 * Checks the resources embedded in the program at three levels: the bytes of the string lists, the
 * lookup by type and name, and the full set of names. The expected list items are kept in UTF-8
 * and turned into Windows-1251 before they are compared with the stored text, split at its line
 * breaks. Three bytes are also checked as plain numbers, so a mistake shared by the conversion and
 * the stored data would still show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp1251.h"
#include "resources/embedded.h"
#include "skin_bytes.h"

namespace kestrune::resources {
namespace {

struct ListCase {
    const char* name;
    std::vector<std::string> items;   // UTF-8
};

// The items must match the resources letter for letter, odd spellings included. A new list also
// needs the count in the last test raised and the lookup case that expects no Str13 changed.
const std::vector<ListCase>& expectedLists() {
    static const std::vector<ListCase> lists = {
        {"Str1", {"Добавить", "Очистить", "-", "Сохранить", "Открыть"}},
        {"Str2", {"K_tekucshey_posizii", "K_dline_files", "K_plays"}},
        {"Str3", {"Polnaiy_posizia", "Otdelinaiy_posizia"}},
        {"Str4", {"Text", "Time", "Razmer_sempla"}},
        {"Str5", {"onClick"}},
        {"Str6", {"perviy_zapuskposizia_polzunka"}},
        {"Str7", {"gromkost"}},
        {"Str8", {"gromkosti"}},
        {"Str9", {"doPosition_position", "doMax_position", "doPosition_volum", "k_perviy_zapusk"}},
        {"Str10", {"stop", "play", "prewie", "pause", "next", "onMouseDown_position", "onMouseUp_position",
                   "onPosition_volum"}},
        {"Str11", {"position_player", "Position_volum"}},
        {"Str12", {"Перемешать", "Повтор трека", "Стоп после трека", "-", "Удалить повторы", "Удалить отсутствующие", "Отменить"}},
    };
    return lists;
}

// Splits at CR LF the way a container reads its point names.
std::vector<std::string> splitAtCrLf(const std::string& text) {
    std::vector<std::string> items;
    // Without this an empty text would give one empty item instead of none.
    if (text.empty()) return items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        // At the last item end is npos, and substr cuts the huge count to what is left. For
        // "stop\r\nplay" the first break is at 4, the next start is 6, and "play" is taken to the
        // end.
        items.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return items;
        start = end + 2;
    }
}

TEST(SkinStringLists, EachListHoldsItsItemsInWindows1251EndedByOneZeroByte) {
    for (const ListCase& list : expectedLists()) {
        SCOPED_TRACE(list.name);
        const auto b = testing::bytesOf(ResourceType::StringList, list.name);
        // Stops here on an empty result, since back() and end() - 1 below need at least one byte.
        ASSERT_FALSE(b.empty());
        EXPECT_EQ(b.back(), 0) << "ends in a zero byte";
        const std::string text(b.begin(), b.end() - 1);
        EXPECT_EQ(text.find('\0'), std::string::npos) << "a single zero byte, only at the end";
        EXPECT_FALSE(text.ends_with("\r\n")) << "no line break after the last item";

        std::vector<std::string> expected;
        for (const std::string& item : list.items) expected.push_back(platform::win1251(item));
        EXPECT_EQ(splitAtCrLf(text), expected);
    }
}

TEST(SkinStringLists, MenuItemsAreCyrillicInCodePage1251) {
    const auto b = testing::bytesOf(ResourceType::StringList, "Str1");
    // The first item, "Добавить", has eight letters and so takes eight bytes in this code page;
    // the check also covers the indexing below.
    ASSERT_GE(b.size(), 8u);
    // "Д" "о" "б" in Windows-1251, not UTF-8.
    EXPECT_EQ(b[0], 0xC4);
    EXPECT_EQ(b[1], 0xEE);
    EXPECT_EQ(b[2], 0xE1);
}

TEST(SkinResourceNames, MatchWithoutRegardToCaseAndOnlyInTheirOwnType) {
    struct Case {
        ResourceType type;
        const char* asked;
        const char* found;   // nullptr: nothing
    };
    // BITMAP19 lies one past the last bitmap, and BITMAP alone shows that the start of a name is
    // not enough. RADU and Str1 exist, but under other types than the ones asked for.
    const Case cases[] = {
        {ResourceType::Bitmap, "bitmap7", "BITMAP7"},
        {ResourceType::Bitmap, "Bitmap18", "BITMAP18"},
        {ResourceType::Bitmap, "BITMAP1", "BITMAP1"},
        {ResourceType::StringList, "STR10", "Str10"},
        {ResourceType::StringList, "str1", "Str1"},
        {ResourceType::IconGroup, "radu", "RADU"},
        {ResourceType::Icon, "2", "2"},
        {ResourceType::Bitmap, "BITMAP19", nullptr},
        {ResourceType::Bitmap, "BITMAP", nullptr},
        {ResourceType::StringList, "STR12", "Str12"},
        {ResourceType::StringList, "Str13", nullptr},
        {ResourceType::StringList, "", nullptr},
        {ResourceType::Bitmap, "RADU", nullptr},
        {ResourceType::IconGroup, "Str1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const EmbeddedResource* r = findEmbedded(c.type, c.asked);
        if (c.found == nullptr) {
            EXPECT_EQ(r, nullptr);
        } else {
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->name, c.found);
            EXPECT_EQ(r->type, c.type);
        }
    }
}

// Expects 34 names: 19 bitmaps, RADU, 1, 2 and 12 lists. Both sides are sorted, so the table's
// order is free, but a name missing, added or doubled fails.
TEST(SkinResourceNames, TheTableHoldsExactlyTheProgramsResources) {
    std::vector<std::string> names;
    for (const EmbeddedResource& r : embeddedResources()) names.push_back(std::string(r.name));
    std::vector<std::string> expected;
    for (int i = 0; i <= 18; ++i) expected.push_back("BITMAP" + std::to_string(i));
    expected.push_back("RADU");
    expected.push_back("1");
    expected.push_back("2");
    for (int i = 1; i <= 12; ++i) expected.push_back("Str" + std::to_string(i));
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace kestrune::resources
