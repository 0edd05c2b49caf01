// Fan-outs, memories, do-data and get-data: the plumbing every network is made of.
#include <gtest/gtest.h>

#include "elements/do_data.h"
#include "elements/get_data.h"
#include "elements/hub.h"
#include "elements/memory.h"
#include "recorder.h"

namespace kestrune::elements {
namespace {

using testing::Call;
using testing::names;
using testing::Recorder;
using testing::Source;

// Checks how events and pulled values travel through hubs, memories, do-data and get-data
// elements. Each test joins the elements by hand, starts them with fire or a direct method call,
// and compares what the Recorder targets wrote into the log, whose order is the order of arrival.
// The delivery switch lives outside the fixture object, so SetUp turns it on before each test,
// whatever state an earlier one left.
class Flow : public ::testing::Test {
protected:
    void SetUp() override { setDeliveryEnabled(true); }
    std::vector<Call> log;
};

TEST_F(Flow, EachOutputsChainFinishesBeforeTheNextOutputFires) {
    // top: 0 -> left hub (0 -> a, 1 -> deep hub (0 -> b, 1 -> c)), 1 -> memory -> d, 2 -> e
    Recorder a(log, "a"), b(log, "b"), c(log, "c"), d(log, "d"), e(log, "e");
    THIHub top(3), left(2), deep(2);
    THIMemory memory;
    top.onEvent[0] = eventLink<&THIHub::doEvent>(left);
    top.onEvent[1] = eventLink<&THIMemory::doValue>(memory);
    top.onEvent[2] = e.link();
    left.onEvent[0] = a.link();
    left.onEvent[1] = eventLink<&THIHub::doEvent>(deep);
    deep.onEvent[0] = b.link();
    deep.onEvent[1] = c.link();
    memory.onData = d.link();

    // The index 1 carried by the entry link does not choose an output: top still starts with
    // output 0, so "a" is logged first.
    fire(eventLink<&THIHub::doEvent>(top, 1), TData(7));
    EXPECT_EQ(names(log), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    for (const auto& call : log) EXPECT_EQ(call.value, TData(7)) << call.who;
}

TEST_F(Flow, HubGivesEveryOutputItsOwnCopyAndSkipsGaps) {
    Recorder eater(log, "eater"), after(log, "after");
    THIHub hub(4);
    // The consumer empties the value it is handed. If the outputs shared one object, "after" would
    // log an empty value and the caller's own value would be gone too.
    hub.onEvent[0] = eater.consumer();
    hub.onEvent[2] = after.link();   // 1 and 3 unjoined
    TData value("path");
    hub.doEvent(value, 2);
    ASSERT_EQ(names(log), (std::vector<std::string>{"eater", "after"}));
    EXPECT_EQ(log[1].value, TData("path"));
    EXPECT_EQ(value, TData("path"));
}

TEST_F(Flow, SwitchedOffDeliveryStopsAChainMidway) {
    // A target that switches delivery off (as the accepted close does): later outputs of the
    // same fan-out reach nothing.
    struct Closer : Element {
        void doClose(TData&, std::uint16_t) { setDeliveryEnabled(false); }
    } closer;
    Recorder before(log, "before"), after(log, "after");
    THIHub hub(3);
    hub.onEvent[0] = before.link();
    hub.onEvent[1] = eventLink<&Closer::doClose>(closer);
    hub.onEvent[2] = after.link();
    fire(eventLink<&THIHub::doEvent>(hub), TData(1));
    // The fixture has no TearDown, so the switch would otherwise stay off after this test ends.
    setDeliveryEnabled(true);
    EXPECT_EQ(names(log), (std::vector<std::string>{"before"}));
}

TEST_F(Flow, MemoryHoldsItsDefaultUntilWrittenAndClearGoesBack) {
    THIMemory memory;
    memory.defaultValue = TData(0);
    Recorder out(log, "out");
    memory.onData = out.link();
    auto value = [&] {
        TData v;
        memory.getValue(v, 0);
        return v;
    };

    EXPECT_EQ(value(), TData(0));
    TData written(2.5);
    memory.doValue(written, 0);
    EXPECT_EQ(value(), TData(2.5)) << "the kind is kept";
    TData text("12");
    memory.doValue(text, 0);
    EXPECT_EQ(value(), TData("12"));
    TData any(99);
    // The 99 only triggers the clear: the memory returns to its default 0 and fires that, not the
    // incoming value.
    memory.doClear(any, 0);
    EXPECT_EQ(value(), TData(0));

    // Two writes and one clear make three entries; the getValue reads in between fire nothing.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].value, TData(2.5));
    EXPECT_EQ(log[1].value, TData("12"));
    EXPECT_EQ(log[2].value, TData(0));
}

TEST_F(Flow, MemoryValueSurvivesATargetThatUsesItsOutputUp) {
    THIMemory memory;
    Recorder eater(log, "eater");
    // The target empties the value it receives, so the memory must fire something other than its
    // stored value, or the read below would come back empty.
    memory.onData = eater.consumer();
    TData written("kept");
    memory.doValue(written, 0);
    TData v;
    memory.getValue(v, 0);
    EXPECT_EQ(v, TData("kept"));
}

TEST_F(Flow, DoDataFiresWhatItsLinkReads) {
    Source source(TData(-1));
    THIDoData reader;
    reader.data = source.link();
    Recorder out(log, "out");
    reader.onData = out.link();
    TData ignored("event value");
    reader.doData(ignored, 0);
    // Changing the source between the calls shows that the link is read anew on each doData, not
    // once when it is joined.
    source.value = TData("next");
    reader.doData(ignored, 0);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].value, TData(-1));
    EXPECT_EQ(log[1].value, TData("next"));
}

TEST_F(Flow, GetDataPassesOnItsLink) {
    Source source(TData(4));
    THIGetData get;
    // Starts filled so that an unjoined get has to empty the output; leaving it untouched would
    // fail the next check.
    TData out("stale");
    get.getData(out, 0);
    EXPECT_TRUE(out.isEmpty());
    get.data = source.link();
    get.getData(out, 0);
    EXPECT_EQ(out, TData(4));
}

}  // namespace
}  // namespace kestrune::elements
