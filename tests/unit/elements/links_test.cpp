// Firing, the delivery switch, data links and the input-reading rule.
#include <gtest/gtest.h>

#include <sstream>

#include "elements/hub.h"
#include "elements/links.h"
#include "recorder.h"

namespace kestrune::elements {
namespace {

using testing::Call;
using testing::Recorder;
using testing::Source;

// Checks the link layer itself: fire calls an operation through an EventLink, read pulls a value
// through a DataLink, and readInput chooses between link, event value and default. The delivery
// switch gates fire but not read, and it outlives a test, so this fixture turns it on both before
// and after each of its tests. The loop tests join elements back to themselves and check that
// nested firing is cut at a fixed depth and reported on the error stream.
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
    // The index comes from the link, set when it was made, and not from the caller of fire.
    EXPECT_EQ(log[0].index, 7);
}

TEST_F(Firing, TheTargetMayUseTheValueUp) {
    std::vector<Call> log;
    Recorder target(log, "target");
    TData value(5);
    fire(target.consumer(), value);
    // fire hands over the caller's own object, so what the target does to it is visible here. A
    // hub, by contrast, gives its outputs copies.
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
    // Only the 2 arrives: the event fired while the switch was off was dropped, not held back for
    // later.
    fire(target.link(), TData(2));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].value, TData(2));
}

// Fires its output every time it is fired, counting the calls: joined back to itself it makes
// a loop of links that never ends by itself.
class Echo : public Element {
public:
    void doEcho(TData& value, std::uint16_t) {
        ++calls;
        // The next operation runs inside this call, so the nesting grows by one with each Echo
        // passed. An unjoined next ends the chain.
        fire(next, value);
    }
    EventLink link() { return eventLink<&Echo::doEcho>(*this); }

    EventLink next;
    int calls = 0;
};

// Goes through an integer because the text a stream gives for a pointer differs between libraries.
// The result has no 0x; the caller adds it.
std::string hexAddress(const void* p) {
    std::ostringstream text;
    text << std::hex << reinterpret_cast<std::uintptr_t>(p);
    return text.str();
}

TEST_F(Firing, ALoopOfLinksStopsAtTheDepthLimitAndTheDebugOutputNamesWhereItStopped) {
    THIHub hub(1);
    hub.onEvent[0] = eventLink<&THIHub::doEvent>(hub, 0);
    ::testing::internal::CaptureStderr();
    fire(eventLink<&THIHub::doEvent>(hub, 0), TData(1));
    const std::string output = ::testing::internal::GetCapturedStderr();
    // The newline is part of the searched text, so the report must end right after the point
    // number.
    EXPECT_NE(output.find("stopped at THIHub 0x" + hexAddress(&hub) + ", point 0\n"), std::string::npos)
        << output;
    EXPECT_NE(output.find("1000"), std::string::npos) << output;
}

TEST_F(Firing, TheStoppedCascadeRunsExactlyToTheLimitAndTheNextCascadeRunsAgain) {
    Echo echo;
    echo.next = echo.link();
    ::testing::internal::CaptureStderr();
    fire(echo.link(), TData(1));
    const std::string first = ::testing::internal::GetCapturedStderr();
    // The first fire already counts as one level, so the number of calls equals the limit exactly.
    EXPECT_EQ(echo.calls, kMaxFiringDepth);
    EXPECT_NE(first.find("stopped at element"), std::string::npos) << first;

    // A chain one short of the limit runs to its end, silently.
    std::vector<Call> log;
    Recorder last(log, "last");
    // The vector gets its full size before any joining, because the links refer to its elements in
    // place and growing it afterwards would move them.
    std::vector<Echo> chain(kMaxFiringDepth - 1);
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) chain[k].next = chain[k + 1].link();
    chain.back().next = last.link();
    ::testing::internal::CaptureStderr();
    // The Echoes and the Recorder behind them make exactly kMaxFiringDepth nested firings, the
    // most that still runs. It also shows that the stop of the first cascade does not carry over.
    fire(chain.front().link(), TData(2));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].value, TData(2));
}

TEST_F(Firing, EveryBranchOfAStoppedCascadeStopsWithIt) {
    // Two outputs, each back into the hub: unstopped, 2^1000 firings; stopped, the first
    // branch goes down to the limit and every later firing is dropped.
    std::vector<Call> log;
    Recorder after(log, "after");
    THIHub hub(3);
    hub.onEvent[0] = eventLink<&THIHub::doEvent>(hub, 0);
    hub.onEvent[1] = eventLink<&THIHub::doEvent>(hub, 0);
    hub.onEvent[2] = after.link();
    ::testing::internal::CaptureStderr();
    fire(eventLink<&THIHub::doEvent>(hub, 0), TData(1));
    const std::string output = ::testing::internal::GetCapturedStderr();
    // If only the deepest firing were dropped, each hub call on the way back out would still reach
    // output 2 and log "after".
    EXPECT_TRUE(log.empty());
    // The first and last occurrence share one position only if the word does not appear twice.
    EXPECT_EQ(output.find("stopped"), output.rfind("stopped")) << "reported once: " << output;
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
    // This test runs without the fixture, so it has to turn the switch back on itself.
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
        // The order of choice is a joined link, then a default that is neither zero nor empty,
        // then the event value, then the default itself. Default 0 with event 9 gives 9 and uses
        // it up; default 1000.0 with event 9 gives 1000.0 and leaves the 9 in place.
        const TData got = readInput(c.joined ? source.link() : DataLink{}, incoming, c.fallback);
        EXPECT_EQ(got, c.expected) << c.what;
        // An event that was empty from the start is empty afterwards too, though nothing was taken
        // from it, hence the second condition.
        EXPECT_EQ(incoming.isEmpty(), c.incomingUsedUp || c.incoming.isEmpty()) << c.what;
    }
}

TEST(InputRule, EachOperandUsesUpOneChainedValue) {
    TData incoming(1);
    incoming.setNext(TData(2));
    const TData fallback;
    EXPECT_EQ(readInput(DataLink{}, incoming, fallback), TData(1));
    // The first read took the 1 off and brought the chained 2 to the front; after this one nothing
    // is left, so the third read falls back to its default.
    EXPECT_EQ(readInput(DataLink{}, incoming, fallback), TData(2));
    EXPECT_EQ(readInput(DataLink{}, incoming, TData(0)), TData(0));
}

}  // namespace
}  // namespace kestrune::elements
