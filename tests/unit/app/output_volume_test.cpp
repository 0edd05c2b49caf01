// The output-volume element over the simulated output level: the word it builds from its
// two channel operands, and the order and values of a read.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "elements/recorder.h"
#include "app/output_volume.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"

namespace kestrune::app {
namespace {

using elements::TData;
using elements::testing::Call;
using elements::testing::Recorder;
using elements::testing::Source;

TEST(OutputVolume, SetSendsLeftPlusRightTimes65536InThirtyTwoUnsignedBits) {
    struct Case {
        const char* what;
        std::optional<TData> left;   // the left operand's link, or unlinked
        TData event;
        std::uint32_t word;
    };
    const Case cases[] = {
        {"the start level, as strings", TData("65535"), TData("65535"), 0xFFFFFFFFu},
        {"a drag level, as reals rounded half to even", TData(32767.5), TData(32767.5), 0x80008000u},
        {"19660.5 goes down to the even 19660", TData(19660.5), TData(19660.5), 0x4CCC4CCCu},
        {"the channels are not clamped: left spills into right", TData(70000), TData(0), 70000u},
        {"negative left wraps", TData(-1), TData(1), 0x0000FFFFu},
        {"an empty event gives right 0", TData(12), TData(), 12u},
        {"unlinked left takes the event's value, right what is left: nothing", std::nullopt, TData(100), 100u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::sim::SimPlatform sim{resources::embeddedResources()};
        THIVolume volume(sim.outputLevel());
        Source left(c.left.value_or(TData()));
        if (c.left) volume.left = left.link();
        TData event = c.event;
        volume.doSetVolume(event, 0);
        ASSERT_EQ(sim.outputLevelCalls().size(), 1u);
        EXPECT_TRUE(sim.outputLevelCalls()[0].set);
        EXPECT_EQ(sim.outputLevelWord(), c.word);
        EXPECT_EQ(left.reads, c.left ? 1 : 0);
    }
}

TEST(OutputVolume, ReadFiresTheRightChannelThenTheLeft) {
    platform::sim::SimPlatform sim{resources::embeddedResources()};
    THIVolume volume(sim.outputLevel());
    std::vector<Call> log;
    Recorder right(log, "right"), left(log, "left");
    volume.onRightVolume = right.link();
    volume.onLeftVolume = left.link();

    sim.setOutputLevelWord(0x1234ABCDu);
    TData none;
    volume.doReadVolume(none, 1);
    ASSERT_EQ(elements::testing::names(log), (std::vector<std::string>{"right", "left"}));
    EXPECT_EQ(log[0].value, TData(0x1234));
    EXPECT_EQ(log[1].value, TData(0xABCD));

    // Where the system reports no level (Wine, before a level is set) there is no word.
    log.clear();
    sim.setOutputLevelUnknown();
    volume.doReadVolume(none, 1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace kestrune::app
