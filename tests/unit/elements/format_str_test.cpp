// The format string: mask rules and where its arguments come from.
#include <gtest/gtest.h>

#include "elements/format_str.h"
#include "recorder.h"

namespace kestrune::elements {
namespace {

using testing::Call;
using testing::Recorder;
using testing::Source;

// Checks how %n placeholders in a mask are replaced, first through the static format call with a
// fixed argument list, then through doFormat on a whole element. doFormat takes its arguments from
// the links in args or, where these are unjoined, from the values chained in the incoming event,
// and fires the finished string at onResult. The fixture joins that output to a Recorder, so each
// call adds one entry to the log.
TEST(FormatMask, Rules) {
    const std::vector<std::string> args = {"A", "%2", "C"};
    // Percent signs pair up from the left: in "%%%1" the first two give one "%" and the remaining
    // "%1" gives "A", while in "%%1" the pair leaves a plain "1" behind it.
    const struct {
        const char* mask;
        // The number of arguments a mask may name, which can be lower than the size of args: "%3"
        // with count 2 stays as text although a third argument exists.
        std::size_t count;
        const char* expected;
    } cases[] = {
        {"%1 : %2", 3, "A : %2"},          // inserted text is not scanned again
        {"%1%1%3", 3, "AAC"},
        {"%%1", 3, "%1"},
        {"100%%", 3, "100%"},
        {"%%%1", 3, "%A"},
        {"%", 3, "%"},
        {"50% off", 3, "50% off"},
        {"%0", 3, "%0"},
        {"%4", 3, "%4"},                   // beyond count: copied
        {"%3", 2, "%3"},
        {"%12", 3, "%12"},                  // the number is the whole digit run
        {"%01", 3, "A"},
        {"65535", 2, "65535"},
        {"", 3, ""},
        {"%1\\", 1, "A\\"},
        {"%99999999999999999999", 3, "%99999999999999999999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(THIFormatStr::format(c.mask, c.count, args), c.expected) << c.mask;
    }
}

class Formatter : public ::testing::Test {
protected:
    void SetUp() override {
        setDeliveryEnabled(true);
        fmt.onResult = out.link();
    }
    // Must stay declared before out, whose initialiser binds a reference to it.
    std::vector<Call> log;
    Recorder out{log, "out"};
    THIFormatStr fmt;
};

TEST_F(Formatter, ArgumentsThroughLinksAsPlainNumbers) {
    Source minutes(TData(3)), seconds(TData(7));
    fmt.mask = "%1 : %2";
    fmt.count = 2;
    fmt.args = {minutes.link(), seconds.link()};
    TData ignored("ignored");
    fmt.doFormat(ignored, 0);
    minutes.value = TData(-1);
    // A real without a fraction prints like an integer, so both kinds give "-1" in the second
    // result.
    seconds.value = TData(-1.0);
    fmt.doFormat(ignored, 0);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].value, TData("3 : 7"));
    EXPECT_EQ(log[1].value, TData("-1 : -1"));
    EXPECT_EQ(minutes.reads, 2) << "each argument is read once per call";
}

TEST_F(Formatter, UnjoinedArgumentsTakeTheIncomingValues) {
    fmt.mask = "%1\\";
    fmt.count = 1;
    TData path("C:\\Music");
    fmt.doFormat(path, 0);

    // Values are taken from the event in argument order, not in the order the mask names them: %1
    // takes "first", %2 takes the chained 2, and the second %2 repeats that value without taking
    // another.
    fmt.mask = "%2-%1-%2";
    fmt.count = 2;
    TData pair("first");
    pair.setNext(TData(2));
    fmt.doFormat(pair, 0);

    // Alone, the second argument still comes after the first one.
    fmt.mask = "%2";
    // Builds the chain "one", "two", "three" from its tail. The mask names only %2, yet "one" is
    // still taken first as argument 1, so the result is "two".
    TData three("one");
    TData rest("two");
    rest.setNext(TData("three"));
    three.setNext(rest);
    fmt.doFormat(three, 0);

    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].value, TData("C:\\Music\\"));
    EXPECT_EQ(log[1].value, TData("2-first-2"));
    EXPECT_EQ(log[2].value, TData("two"));
    EXPECT_EQ(log[2].value.next(), nullptr) << "the rest of the event stays behind";
    // Two values were taken off the front, which leaves the third as the event's own value.
    EXPECT_EQ(three, TData("three"));
}

TEST_F(Formatter, ResultIsAStringEvenWithoutPlaceholders) {
    fmt.mask = "65535";
    fmt.count = 2;
    TData none;
    fmt.doFormat(none, 0);
    ASSERT_EQ(log.size(), 1u);
    // The text reads as a number, so the kind is checked apart from the content.
    EXPECT_TRUE(log[0].value.isString());
    EXPECT_EQ(log[0].value, TData("65535"));
}

TData chained(const char* first, const char* second) {
    TData value(first);
    value.setNext(TData(second));
    return value;
}

// A mask of one argument alone passes that argument's text on as a string; masks naming more
// arguments than a few read every one of them.
TEST_F(Formatter, OneArgumentAloneAndManyArguments) {
    const struct {
        const char* mask;
        std::size_t count;
        TData argument;
        const char* expected;
    } cases[] = {
        {"%1", 1, TData(42), "42"},
        {"%1", 1, TData(0.5), "0.5"},
        {"%01", 1, TData("C:\\Music\\a long enough name to live on the heap.mp3"),
         "C:\\Music\\a long enough name to live on the heap.mp3"},
        {"%1", 1, TData(), ""},
        {"%1", 0, TData("unused"), "%1"},
        {"%6-%1", 6, TData("x"), "x-x"},
        {"%1", 1, chained("head", "tail"), "head"},
    };
    for (const auto& c : cases) {
        // The cases share one element and one log; clearing it makes log[0] belong to the current
        // case.
        log.clear();
        Source source(c.argument);
        fmt.mask = c.mask;
        fmt.count = c.count;
        // Six links to one source, so its counter adds up the reads of all arguments, and "%6-%1"
        // gives the same text twice.
        fmt.args.assign(6, source.link());
        TData none;
        fmt.doFormat(none, 0);
        ASSERT_EQ(log.size(), 1u) << c.mask;
        EXPECT_TRUE(log[0].value.isString()) << c.mask;
        EXPECT_EQ(log[0].value, TData(c.expected)) << c.mask;
        EXPECT_EQ(log[0].value.next(), nullptr) << c.mask;
        // The expected count follows the highest argument, not how many are named: "%6-%1" names
        // two, but the arguments between them are read as well.
        EXPECT_EQ(source.reads, int(THIFormatStr::highestArgument(c.mask, c.count))) << c.mask;
    }
}

}  // namespace
}  // namespace kestrune::elements
