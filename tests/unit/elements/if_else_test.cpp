// The comparator: six comparisons over the first operand's kind, and its second operand.
#include <gtest/gtest.h>

#include "elements/if_else.h"
#include "platform/cp1251.h"
#include "recorder.h"

namespace kestrune::elements {
namespace {

using testing::Call;
using testing::Recorder;
using testing::Source;
using C = THIIf_else::Comparison;

TEST(Comparator, ComparesByTheFirstOperandsKind) {
    const struct {
        TData first;
        TData second;
        // Expected for Equal, Less, Greater, LessOrEqual, GreaterOrEqual, NotEqual.
        bool expected[6];
    } cases[] = {
        {TData(3), TData(3), {true, false, false, true, true, false}},
        {TData(2), TData(3), {false, true, false, true, false, true}},
        {TData(4), TData(3), {false, false, true, false, true, true}},
        // The second converted to an integer: 2.5 rounds to 2, "3x" reads 3.
        {TData(2), TData(2.5), {true, false, false, true, true, false}},
        {TData(3), TData("3x"), {true, false, false, true, true, false}},
        {TData(-1), TData(), {false, true, false, true, false, true}},
        // A real first operand keeps the fraction.
        {TData(2.5), TData(2), {false, false, true, false, true, true}},
        {TData(2.0), TData("2"), {true, false, false, true, true, false}},
        // Strings byte for byte, case-sensitively; a number second operand as its text.
        {TData("mp3"), TData("mp3"), {true, false, false, true, true, false}},
        {TData("mp3"), TData("MP3"), {false, false, true, false, true, true}},
        {TData("10"), TData(9), {false, true, false, true, false, true}},
        {TData("abc"), TData("abcd"), {false, true, false, true, false, true}},
        {TData(""), TData(""), {true, false, false, true, true, false}},
        // Bytes above 127 order after ASCII.
        {TData(platform::win1251("я")), TData("z"), {false, false, true, false, true, true}},
        // An empty first operand is the zero of the second's kind.
        {TData(), TData(), {true, false, false, true, true, false}},
        {TData(), TData(0), {true, false, false, true, true, false}},
        {TData(), TData(1), {false, true, false, true, false, true}},
        {TData(), TData("mp3"), {false, true, false, true, false, true}},
    };
    const C comparisons[] = {C::Equal, C::Less, C::Greater, C::LessOrEqual, C::GreaterOrEqual, C::NotEqual};
    for (const auto& c : cases) {
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(THIIf_else::holds(comparisons[i], c.first, c.second), c.expected[i])
                << "comparison " << i << " of \"" << c.first.toText() << "\" with \"" << c.second.toText() << "\"";
        }
    }
}

class ComparatorElement : public ::testing::Test {
protected:
    void SetUp() override {
        setDeliveryEnabled(true);
        cmp.onTrue = yes.link();
        cmp.onFalse = no.link();
    }
    std::vector<Call> log;
    Recorder yes{log, "true"}, no{log, "false"};
    THIIf_else cmp;
};

TEST_F(ComparatorElement, FiresWithTheIncomingValueUnchanged) {
    cmp.comparison = C::GreaterOrEqual;
    Source count(TData(3));
    cmp.op2 = count.link();
    TData index(3);
    cmp.doCompare(index, 0);
    TData lower(2);
    cmp.doCompare(lower, 0);
    ASSERT_EQ(testing::names(log), (std::vector<std::string>{"true", "false"}));
    EXPECT_EQ(log[0].value, TData(3));
    EXPECT_EQ(log[1].value, TData(2));
}

TEST_F(ComparatorElement, SecondOperandIsTheDefaultUnlessJoined) {
    cmp.op2Default = TData(1);   // the existing-file switch: equal to integer 1
    TData one(1), zero(0);
    cmp.doCompare(one, 0);
    cmp.doCompare(zero, 0);

    Source linked(TData(0));
    cmp.op2 = linked.link();
    cmp.doCompare(zero, 0);
    EXPECT_EQ(testing::names(log), (std::vector<std::string>{"true", "false", "true"}));
}

TEST_F(ComparatorElement, ZeroDefaultTakesTheValueChainedBehindTheFirst) {
    TData value(5);
    value.setNext(TData(5));
    cmp.doCompare(value, 0);
    TData single(5);   // nothing behind it: the default 0 is used
    cmp.doCompare(single, 0);
    EXPECT_EQ(testing::names(log), (std::vector<std::string>{"true", "false"}));
}

}  // namespace
}  // namespace kestrune::elements
