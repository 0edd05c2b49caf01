// What a failed comparison of the program's values prints (tests/support/printers.h): their
// contents, never their raw bytes.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "elements/data.h"
#include "platform/types.h"

namespace kestrune::elements {
namespace {

// Nested calls build a longer chain from its tail: chain(TData(), chain(TData(2.5), TData(3))) is
// empty, then 2.5, then 3.
TData chain(TData first, TData second) {
    first.setNext(std::move(second));
    return first;
}

struct PrintCase {
    TData value;
    std::string printed;
};

TEST(TDataPrinter, NamesTheKindAndShowsThePayloadAndTheChain) {
    // The rows cover values that could look alike: 3.0 prints without a fraction, so only the word
    // Real tells it from an Int, and quotes tell the text 42 from the number. Long text is not
    // shortened; control characters and the byte E0 come out as escapes.
    const PrintCase cases[] = {
        {TData(), "Empty"},
        {TData(42), "Int 42"},
        {TData(-7), "Int -7"},
        {TData(19660.5), "Real 19660.5"},
        {TData(3.0), "Real 3"},
        {TData("a b"), "String \"a b\""},
        {TData(""), "String \"\""},
        {TData("42"), "String \"42\""},
        {TData(std::string(80, 'x')), "String \"" + std::string(80, 'x') + "\""},
        {TData("line\r\n\xE0"), "String \"line\\r\\n\\xE0\""},
        {chain(TData(1), TData("x")), "Int 1 -> String \"x\""},
        {chain(TData(), chain(TData(2.5), TData(3))), "Empty -> Real 2.5 -> Int 3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(::testing::PrintToString(c.value), c.printed);
    }
}

TEST(TDataPrinter, AFailedComparisonShowsBothValues) {
    // An integer and the text of it: equal as text, different values.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(TData(1), TData("1")), "Which is: Int 1");
    // The macro looks for one substring in the failure message, so the comparison runs again to
    // check the other operand.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(TData(1), TData("1")), "Which is: String \"1\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(TData::Kind::Real, TData(1).kind()), "Which is: Int");
}

// The number alone would not tell a point of one list from the same number in another.
TEST(PointPrinter, PointsOfAFaceSayWhichList) {
    EXPECT_EQ(::testing::PrintToString(EventPoint{3}), "event point 3");
    EXPECT_EQ(::testing::PrintToString(WorkPoint{0}), "work point 0");
    EXPECT_EQ(::testing::PrintToString(VariablePoint{12}), "variable point 12");
}

}  // namespace
}  // namespace kestrune::elements
