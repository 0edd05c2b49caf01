// Resources linked into the program, found by name without regard to case: the skin's
// bitmaps as our own pixels, the icon group, the string lists without their ending zero.
#include "driver.h"
#include "platform/cp1251.h"

namespace kestrune::contract {
namespace {

using ResourcesContract = Contract;

TEST_F(ResourcesContract, FoundByNameWithoutRegardToCase) {
    platform::Resources& r = os.resources();
    for (const char* name : {"BITMAP0", "bitmap0", "Bitmap0"}) {
        const auto logo = r.loadBitmap(name);
        ASSERT_TRUE(logo) << name;
        EXPECT_EQ(logo->width, 80);
        EXPECT_EQ(logo->height, 35);
        EXPECT_EQ(logo->pixels.size(), 80u * 35u);
    }
    EXPECT_FALSE(r.loadBitmap("BITMAP19"));
    EXPECT_FALSE(r.loadBitmap(""));

    EXPECT_TRUE(r.hasIconGroup("radu"));
    EXPECT_TRUE(r.hasIconGroup("RADU"));
    EXPECT_FALSE(r.hasIconGroup("BITMAP0"));
    EXPECT_FALSE(r.hasIconGroup(""));

    EXPECT_EQ(r.loadStringList("str1"), platform::win1251("Добавить\r\nОчистить\r\n-\r\nСохранить\r\nОткрыть"));
    EXPECT_EQ(r.loadStringList(""), "");
    EXPECT_EQ(r.loadStringList("Str99"), "");
}

}  // namespace
}  // namespace kestrune::contract
