// The path list's entries, count and array access, and the forward enumerator over it.
#include <gtest/gtest.h>

#include "elements/links.h"
#include "playlist/array_enum.h"
#include "platform/sim/sim_code_pages.h"
#include "platform/sim/sim_files.h"
#include "playlist/str_list.h"
#include "sink.h"

namespace kestrune::playlist {
namespace {

using elements::TData;
using testing::Sink;

// Takes the value by copy because doAdd needs a variable to refer to; callers can then pass
// temporaries.
void add(THIStrList& list, TData value) { list.doAdd(value, 0); }

// Valid indexes run from 0 to count - 1. Outside them the result is an empty optional, which
// differs from the empty text of a real entry.
TEST(StrList, ArrayAccessRefusesEveryIndexOutsideTheEntries) {
    platform::sim::SimFiles files;
    platform::sim::SimCodePages pages;
    THIStrList list(files, pages);
    add(list, TData("C:\\a.mp3"));
    add(list, TData(""));
    add(list, TData(7));   // numbers arrive as their text

    const ArrayAccess& array = list.array();
    EXPECT_EQ(array.count(), 3);
    EXPECT_EQ(array.item(0), std::optional<TData>(TData("C:\\a.mp3")));
    EXPECT_EQ(array.item(1), std::optional<TData>(TData("")));   // an empty entry is still an entry
    EXPECT_EQ(array.item(2), std::optional<TData>(TData("7")));
    // Just outside both ends, then the two limits of a 32-bit integer; the smallest is written as
    // a subtraction because 2147483648 does not fit an int.
    for (std::int32_t refused : {-1, 3, 4, -2147483647 - 1, 2147483647}) {
        EXPECT_FALSE(array.item(refused).has_value()) << refused;
    }

    TData count;
    list.getCount(count, 0);
    EXPECT_EQ(count, TData(3));

    TData none;
    // The array reference taken earlier stays in use and must show the emptied list.
    list.doClear(none, 0);
    list.getCount(count, 0);
    EXPECT_EQ(count, TData(0));
    EXPECT_FALSE(array.item(0).has_value());
}

TEST(ArrayEnum, WalksForwardThenEnds) {
    // The switch is global, so the test sets it itself and does not rely on what ran before.
    elements::setDeliveryEnabled(true);
    platform::sim::SimFiles files;
    platform::sim::SimCodePages pages;
    THIStrList list(files, pages);
    THIArrayEnum walker;
    Sink items, ends;
    walker.array = &list.array();
    walker.onItem = items.link();
    walker.onEndEnum = ends.link();

    TData none;
    // An empty list gives no items but still reports its end once.
    walker.doStart(none, 0);
    EXPECT_TRUE(items.values.empty());
    EXPECT_EQ(ends.values.size(), 1u);

    add(list, TData("x"));
    add(list, TData(""));
    add(list, TData("z"));
    // A new start walks from the first entry again; the end count of 2 includes the earlier empty
    // walk.
    walker.doStart(none, 0);
    EXPECT_EQ(items.texts(), (std::vector<std::string>{"x", "", "z"}));
    EXPECT_EQ(ends.values.size(), 2u);
}

}  // namespace
}  // namespace kestrune::playlist
