// Firing, the delivery switch, data links and the input-reading rule.
#include <gtest/gtest.h>

#include "elements/links.h"
#include "recorder.h"

namespace kestrune::elements {
namespace {

using testing::Call;
using testing::Recorder;
using testing::Source;

class DeliveryOn : public ::testing::Test {
protected:
    void SetUp() override { setDeliveryEnabled(true); }
    void TearDown() override { setDeliveryEnabled(true); }
};

using Firing = DeliveryOn;

TEST_F(Firing, CallsTheOperationWithValueAndIndex) {
    std::vector<Call> log;
    Recorder target(log, "target");
    TData value("x");
    fire(target.link(7), value);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].value, TData("x"));
    EXPECT_EQ(log[0].index, 7);
}

TEST_F(Firing, TheTargetMayUseTheValueUp) {
    std::vector<Call> log;
    Recorder target(log, "target");
    TData value(5);
    fire(target.consumer(), value);
    EXPECT_TRUE(value.isEmpty());
}

TEST_F(Firing, UnjoinedLinkDoesNothingAndSwitchOffDropsEvents) {
    std::vector<Call> log;
    Recorder target(log, "target");
    fire(EventLink{}, TData(1));   // must not crash

    setDeliveryEnabled(false);
    EXPECT_FALSE(deliveryEnabled());
    fire(target.link(), TData(1));
    EXPECT_TRUE(log.empty());

    setDeliveryEnabled(true);
    fire(target.link(), TData(2));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].value, TData(2));
}

TEST(DataLinks, ReadPullsThroughTheGetterAndUnjoinedReadsEmpty) {
    Source source(TData(12));
    EXPECT_EQ(read(source.link()), TData(12));
    EXPECT_TRUE(read(DataLink{}).isEmpty());
}

TEST(DataLinks, ReadIgnoresTheDeliverySwitch) {
    Source source(TData("kept"));
    setDeliveryEnabled(false);
    EXPECT_EQ(read(source.link()), TData("kept"));
    setDeliveryEnabled(true);
}

TEST(InputRule, JoinedDefaultedAndEventCarriedOperands) {
    struct Case {
        const char* what;
        bool joined;
        TData fallback;
        TData incoming;
        TData expected;
        bool incomingUsedUp;
    };
    const Case cases[] = {
        {"joined link wins over the event and the default", true, TData(5), TData(9), TData("linked"), false},
        {"zero default takes the event value", false, TData(0), TData(9), TData(9), true},
        {"empty default takes the event value", false, TData(), TData("s"), TData("s"), true},
        {"empty-string default takes the event value", false, TData(""), TData(2.5), TData(2.5), true},
        {"zero real default takes the event value", false, TData(0.0), TData(3), TData(3), true},
        {"non-zero default wins over the event", false, TData(1000.0), TData(9), TData(1000.0), false},
        {"zero default and no event value", false, TData(0), TData(), TData(0), false},
    };
    for (const auto& c : cases) {
        Source source(TData("linked"));
        TData incoming = c.incoming;
        const TData got = readInput(c.joined ? source.link() : DataLink{}, incoming, c.fallback);
        EXPECT_EQ(got, c.expected) << c.what;
        EXPECT_EQ(incoming.isEmpty(), c.incomingUsedUp || c.incoming.isEmpty()) << c.what;
    }
}

TEST(InputRule, EachOperandUsesUpOneChainedValue) {
    TData incoming(1);
    incoming.setNext(TData(2));
    const TData fallback;
    EXPECT_EQ(readInput(DataLink{}, incoming, fallback), TData(1));
    EXPECT_EQ(readInput(DataLink{}, incoming, fallback), TData(2));
    EXPECT_EQ(readInput(DataLink{}, incoming, TData(0)), TData(0));
}

}  // namespace
}  // namespace kestrune::elements
