/*
 * Checks the platform's resource loader against the embedded table, which serves as the expected
 * answer: each entry is looked up by name and compared according to its type. A second test
 * follows an icon group's name into a top-level window and asks that window for its icons.
 */
#include "backend_fixture.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/dib.h"
#include "resources/embedded.h"

namespace kestrune::platform::testing {
namespace {

using resources::ResourceType;

// Changes the case of the table's names, so the bitmap and string list lookups also show that case
// does not matter. The unsigned char parameter keeps bytes above 127 from reaching tolower as
// negative values.
std::string lowered(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

using ResourceLoaderTest = BackendTest;

// The loader must find in the executable exactly what the embedded table (the simulation's
// copy) says the resource script linked in.
TEST_F(ResourceLoaderTest, LoaderFindsWhatTheTableSaysWasLinkedIn) {
    Resources& loader = platform->resources();
    int checked = 0;
    for (const auto& r : resources::embeddedResources()) {
        SCOPED_TRACE(std::string(r.name));
        switch (r.type) {
        case ResourceType::Bitmap: {
            const auto loaded = loader.loadBitmap(lowered(r.name));
            ASSERT_TRUE(loaded);
            EXPECT_FALSE(loaded->empty());
            EXPECT_EQ(*loaded, decodeDib(r.bytes));
            ++checked;
            break;
        }
        case ResourceType::StringList: {
            const std::string bytes(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size());
            // The list ends at the first NUL, if there is one: bytes "a\0b" are expected as "a".
            EXPECT_EQ(loader.loadStringList(lowered(r.name)), bytes.substr(0, bytes.find('\0')));
            ++checked;
            break;
        }
        case ResourceType::IconGroup:
            EXPECT_TRUE(loader.hasIconGroup(r.name));
            ++checked;
            break;
        // Not looked up and not counted; icons are reached through their group.
        case ResourceType::Icon:
            break;
        }
    }
    // An empty table would otherwise pass without a single comparison.
    EXPECT_GT(checked, 0) << "the test program carries no resources";
    EXPECT_FALSE(loader.loadBitmap("NOSUCHBITMAP"));
    EXPECT_FALSE(loader.loadBitmap(""));
    EXPECT_FALSE(loader.hasIconGroup("NOSUCHICON"));
    EXPECT_EQ(loader.loadStringList(""), "");
    EXPECT_EQ(loader.loadStringList("NoSuchList"), "");
}

TEST_F(ResourceLoaderTest, TopLevelShowsItsIconGroupBigAndSmall) {
    TopLevelParams params = mainWindowParams();
    params.iconResource = "RADU";
    auto withIcon = platform->windows().createTopLevel(params);
    EXPECT_NE(SendMessageW(hwndOf(*withIcon), WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(hwndOf(*withIcon), WM_GETICON, ICON_SMALL, 0), 0);

    // An unknown icon name still gives a window, just without a big icon.
    params.iconResource = "MISSING";
    auto without = platform->windows().createTopLevel(params);
    EXPECT_EQ(SendMessageW(hwndOf(*without), WM_GETICON, ICON_BIG, 0), 0);
}

}  // namespace
}  // namespace kestrune::platform::testing
