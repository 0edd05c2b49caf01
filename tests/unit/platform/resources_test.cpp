#include <gtest/gtest.h>

#include "platform/cp1251.h"
#include "platform/sim/sim_platform.h"

namespace kestrune::platform::sim {
namespace {

TEST(SimResources, ServesTheGeneratedTableByNameWithoutRegardToCase) {
    SimPlatform sim;
    Resources& r = sim.resources();
    auto logo = r.loadBitmap("bitmap0");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->width, 80);
    EXPECT_EQ(logo->height, 35);
    EXPECT_EQ(logo->pixels.size(), 80u * 35u);
    EXPECT_FALSE(r.loadBitmap("BITMAP19"));
    EXPECT_FALSE(r.loadBitmap(""));

    EXPECT_TRUE(r.hasIconGroup("radu"));
    EXPECT_FALSE(r.hasIconGroup("BITMAP0"));
    EXPECT_FALSE(r.hasIconGroup(""));

    const std::string menu = r.loadStringList("str1");
    EXPECT_EQ(menu, win1251("Добавить\r\nОчистить\r\n-\r\nСохранить\r\nОткрыть"));   // no trailing zero
    EXPECT_EQ(r.loadStringList(""), "");
    EXPECT_EQ(r.loadStringList("Str99"), "");

    // The window shows the icon only when the group exists.
    TopLevelParams params;
    params.iconResource = "RADU";
    auto with = sim.windows().createTopLevel(params);
    params.iconResource = "NOPE";
    auto without = sim.windows().createTopLevel(params);
    EXPECT_EQ(sim.info(with->handle()).iconName, "RADU");
    EXPECT_EQ(sim.info(without->handle()).iconName, "");
}

}  // namespace
}  // namespace kestrune::platform::sim
