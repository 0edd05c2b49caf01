// Conversions of TData: the rules every element relies on when it reads an operand.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "elements/data.h"

namespace kestrune::elements {
namespace {

struct ToIntCase {
    TData value;
    std::int32_t expected;
};

TEST(TDataToInt, ConvertsEveryKind) {
    // Reals round to the nearest integer, halves to even: 30.5 gives 30, 31.5 gives 32 and -2.5
    // gives -2. Texts don't round. Their digits are read up to the first other character, so
    // "12.9" gives 12, and a leading space already ends the number, so " 12" gives 0. Values out
    // of range are clamped to the limits of the type, and NaN gives 0.
    const ToIntCase cases[] = {
        {TData(), 0},
        {TData(42), 42},
        {TData(-7), -7},
        {TData(30.5), 30},
        {TData(31.5), 32},
        {TData(-2.5), -2},
        {TData(-3.5), -4},
        {TData(0.5), 0},
        {TData(1.5), 2},
        {TData(2.4999), 2},
        {TData(2.5001), 3},
        {TData(-0.4), 0},
        {TData(19660.5), 19660},
        {TData(64879.65), 64880},
        {TData(1e12), std::numeric_limits<std::int32_t>::max()},
        {TData(-1e12), std::numeric_limits<std::int32_t>::min()},
        {TData(std::numeric_limits<double>::quiet_NaN()), 0},
        {TData("123"), 123},
        {TData("-45abc"), -45},
        {TData("+8"), 8},
        {TData("12.9"), 12},
        {TData(" 12"), 0},
        {TData("abc"), 0},
        {TData(""), 0},
        {TData("-"), 0},
        {TData("99999999999"), std::numeric_limits<std::int32_t>::max()},
        {TData("-2147483648"), std::numeric_limits<std::int32_t>::min()},
        {TData("-99999999999"), std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.toInt(), c.expected) << "value " << c.value.toText();
    }
}

TEST(TDataToReal, ConvertsEveryKind) {
    // The longest leading decimal number counts. An exponent without digits is left out, so "2e+"
    // gives 2, and "0x10" stops after its first 0. The words "inf" and "nan" aren't numbers here,
    // yet "1e400" overflows to infinity and "1e-400" underflows to 0.
    const struct {
        TData value;
        double expected;
    } cases[] = {
        {TData(), 0.0},
        {TData(5), 5.0},
        {TData(2.25), 2.25},
        {TData("187000"), 187000.0},
        {TData("3.5 s"), 3.5},
        {TData("-.5"), -0.5},
        {TData("7."), 7.0},
        {TData("1e3x"), 1000.0},
        {TData("2e"), 2.0},
        {TData("2e+"), 2.0},
        {TData("inf"), 0.0},
        {TData("nan"), 0.0},
        {TData("0x10"), 0.0},
        {TData("."), 0.0},
        {TData("word"), 0.0},
        {TData(""), 0.0},
        {TData("1e400"), std::numeric_limits<double>::infinity()},
        {TData("1e-400"), 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.toReal(), c.expected) << "value \"" << c.value.toText() << "\"";
    }
}

TEST(TDataToText, NumbersArePlainDecimals) {
    // Whole reals lose their decimal point, and negative zero loses its sign. Small values are
    // written out, as 1e-7 shows, while large ones change to an exponent: 123456789012345 is still
    // plain and 1e15 isn't.
    const struct {
        TData value;
        const char* expected;
    } cases[] = {
        {TData(), ""},
        {TData(0), "0"},
        {TData(-61), "-61"},
        {TData(std::numeric_limits<std::int32_t>::min()), "-2147483648"},
        {TData("as is"), "as is"},
        {TData(19660.5), "19660.5"},
        {TData(65535.0), "65535"},
        {TData(64879.65), "64879.65"},   // 99 * 655.35 as a double
        {TData(0.1), "0.1"},
        {TData(-3.0), "-3"},
        {TData(-0.0), "0"},
        {TData(1e-7), "0.0000001"},
        {TData(123456789012345.0), "123456789012345"},
        {TData(1e15), "1e+15"},
        {TData(2.5e20), "2.5e+20"},
        {TData(std::numeric_limits<double>::infinity()), "inf"},
        {TData(-std::numeric_limits<double>::infinity()), "-inf"},
        {TData(std::numeric_limits<double>::quiet_NaN()), "nan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.toText(), c.expected);
    }
}

TEST(TDataToText, AValueGivenUpGivesTheSameText) {
    for (const TData& value : {TData(-17), TData(19660.5), TData("a text longer than a short string's room"),
                               TData(""), TData()}) {
        // The copy is the one given up, so the original can still supply the text to compare with.
        TData spent = value;
        EXPECT_EQ(std::move(spent).toText(), value.toText());
    }
}

// Texts on both sides of the room kept inside a value behave alike, however they are made,
// copied, moved or taken out of a chain.
TEST(TDataText, ShortAndLongTextsAlike) {
    // The lengths include the last one that fits inside a value and the first that doesn't, since
    // a fault in changing between the two kinds of storage would show there.
    for (const std::size_t length : {std::size_t(0), std::size_t(15), std::size_t(16), TData::kInlineText,
                                     TData::kInlineText + 1, std::size_t(300)}) {
        std::string text = "42";
        while (text.size() < length) text += char('a' + text.size() % 26);
        // For length 0 this cuts off the initial "42" as well, which is why the number expected
        // below is 0 for that round. In the longer texts the filler starts with a letter, so the
        // number read stays 42.
        text.resize(length);
        const std::string copy = text;
        // Four ways to make the same text: from a C string, a string, a temporary string and a
        // view.
        const TData made[] = {TData(text.c_str()), TData(text), TData(std::string(text)), TData(std::string_view(text))};
        for (const TData& value : made) {
            EXPECT_TRUE(value.isString()) << length;
            EXPECT_EQ(value.text(), copy) << length;
            EXPECT_EQ(value.toText(), copy) << length;
            EXPECT_EQ(value.toInt(), length >= 2 ? 42 : 0) << length;
            EXPECT_EQ(value.isZeroOrEmpty(), length == 0) << length;
            TData copied = value;
            EXPECT_EQ(copied, value) << length;
            TData moved = std::move(copied);
            EXPECT_EQ(moved.text(), copy) << length;
            // The target starts as a number, so the assignment has to change its kind too.
            TData assigned(7);
            assigned = moved;
            EXPECT_EQ(assigned, value) << length;
            // The target starts with a text too long for the inner room, so assigning a short one
            // must replace that storage correctly.
            TData wasLong(std::string(300, 'z'));
            wasLong = value;
            EXPECT_EQ(wasLong.text(), copy) << length;
            TData alone = value;
            // Taking the only value of a chain leaves an empty value behind, whose text is "".
            EXPECT_EQ(alone.takeFirst(), value) << length;
            EXPECT_TRUE(alone.isEmpty()) << length;
            EXPECT_EQ(alone.text(), "") << length;
            // With a follower in place, taking the first must give back the whole text and move
            // "next" to the front.
            assigned.setNext(TData("next"));
            const TData first = assigned.takeFirst();
            EXPECT_EQ(first, value) << length;
            EXPECT_EQ(assigned, TData("next")) << length;
            EXPECT_EQ(std::move(moved).toText(), copy) << length;
        }
        // At the length that just fits, the two values are stored in different ways, and they must
        // still compare as different.
        EXPECT_NE(TData(text + "x"), TData(text)) << length;
    }
}

TEST(TDataToText, RealTextReadsBackToTheSameDouble) {
    // The comparison is exact, so the text has to carry enough digits for any rounding to be
    // undone. 5e-324 is the smallest positive double.
    for (double v : {99 * 655.35, 1.0 / 3.0, 30 * 655.35, -123.456, 5e-324, 987654321.125}) {
        EXPECT_EQ(TData(TData(v).toText()).toReal(), v) << TData(v).toText();
    }
}

TEST(TDataZeroOrEmpty, OnlyZeroAndEmptyValues) {
    EXPECT_TRUE(TData().isZeroOrEmpty());
    EXPECT_TRUE(TData(0).isZeroOrEmpty());
    EXPECT_TRUE(TData(0.0).isZeroOrEmpty());
    EXPECT_TRUE(TData("").isZeroOrEmpty());
    EXPECT_FALSE(TData(1).isZeroOrEmpty());
    EXPECT_FALSE(TData(1000.0).isZeroOrEmpty());
    // A text is judged by its length and not by the number in it, so "0" doesn't count as zero.
    EXPECT_FALSE(TData("0").isZeroOrEmpty());
}

TEST(TDataChain, TakeFirstLeavesTheRestAndCopiesAreDeep) {
    TData value(1);
    TData second("two");
    // The chain is built from the back: 3.0 is hung on "two" first, and the pair is then hung on
    // 1.
    second.setNext(TData(3.0));
    value.setNext(second);

    TData copy = value;
    EXPECT_EQ(value.takeFirst(), TData(1));
    // Equality looks at the first value alone: this holds although 3.0 still follows "two". Tests
    // that care about the rest of a chain therefore check next() separately.
    EXPECT_EQ(value, TData("two"));
    EXPECT_EQ(value.takeFirst(), TData("two"));
    EXPECT_EQ(value.takeFirst(), TData(3.0));
    EXPECT_TRUE(value.isEmpty());
    // Taking from an empty value is allowed and gives another empty value.
    EXPECT_TRUE(value.takeFirst().isEmpty());

    // The copy kept its own chain while the original was used up.
    ASSERT_NE(copy.next(), nullptr);
    ASSERT_NE(copy.next()->next(), nullptr);
    EXPECT_EQ(*copy.next()->next(), TData(3.0));
}

TEST(TDataChain, AValueTakesACopyOfItselfOrOfItsOwnChain) {
    const std::string longText(100, 'l');
    TData value("first");
    TData second(longText);
    second.setNext(TData(3));
    value.setNext(second);

    const TData& itself = value;
    // Self-assignment must keep both the text and the chain, so the old content can't be released
    // before it has been copied.
    value = itself;
    EXPECT_EQ(value, TData("first"));
    ASSERT_NE(value.next(), nullptr);
    EXPECT_EQ(*value.next(), TData(longText));

    value = *value.next();   // the value copied from is freed with the chain it stood in
    EXPECT_EQ(value, TData(longText));
    ASSERT_NE(value.next(), nullptr);
    EXPECT_EQ(*value.next(), TData(3));
    // The chain now ends after 3; nothing of the old, longer chain may remain attached.
    EXPECT_EQ(value.next()->next(), nullptr);
}

TEST(TDataEquality, KindAndPayloadBothCount) {
    EXPECT_EQ(TData(1), TData(1));
    // 1 and 1.0 are different values here, although both convert to the same number. The
    // arithmetic tests rely on this to tell integer results from real ones.
    EXPECT_NE(TData(1), TData(1.0));
    EXPECT_NE(TData(1), TData("1"));
    EXPECT_NE(TData(), TData(""));
    EXPECT_EQ(TData(), TData());
    EXPECT_NE(TData("a"), TData("A"));
}

}  // namespace
}  // namespace kestrune::elements
