// The time formatter through its host, as the main form drives it, on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/time_formatter.h"
#include "elements/container.h"
#include "elements/init_list.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"

namespace kestrune::display {
namespace {

using elements::TData;
namespace tp = time_points;

// Notes each text an event point delivers, with its virtual time.
struct TextSink : elements::Element {
    explicit TextSink(platform::sim::SimPlatform& sim) : sim(sim) {}
    // Both lists grow together, so times[i] is the arrival time of values[i]. The point index is
    // ignored, which is why the fixture joins a separate sink to each event point.
    void doText(TData& value, std::uint16_t) {
        times.push_back(sim.now());
        values.push_back(value);
    }
    elements::EventLink link() { return elements::eventLink<&TextSink::doText>(*this); }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const TData& v : values) out.push_back(v.toText());
        return out;
    }

    platform::sim::SimPlatform& sim;
    std::vector<std::int64_t> times;
    std::vector<TData> values;
};

class TimeFormatter : public ::testing::Test {
protected:
    void SetUp() override {
        // Delivery and the init list are reached through free functions, so their state outlives a
        // fixture; both are put into a known state before the host is made.
        elements::setDeliveryEnabled(true);
        elements::discardInitList();
        host = std::make_unique<elements::THIMultiElementEx>();
        host->joinEvent(tp::kLengthText, lengthTexts.link());
        host->joinEvent(tp::kPositionText, positionTexts.link());
        // The creator is merely stored here and runs when build() runs the init list. The lambda's
        // parameter hides the fixture's face, so the pointer the formatter writes into the
        // parameter is copied through this->face.
        host->setCreator([this](elements::THIMultiElementEx& h, elements::THIEditMultiEx*& face) {
            auto made = timeFormatterCreator(sim)(h, face);
            this->face = face;
            return made;
        });
    }
    // Frees the host while the sinks and the simulated platform it refers to still exist, then
    // drops init steps a test never ran, so that they can't leak into the next test.
    void TearDown() override {
        host.reset();
        elements::discardInitList();
    }

    // The host's start step, as the main window's init list runs it.
    void build() { elements::runInitList(); }

    // Taking the value by copy lets callers pass temporaries, although doWork is handed a named
    // object here.
    void send(elements::WorkPoint point, TData value) { host->doWork(value, point.index); }

    // The length text "K_plays" emits after `ms` arrived on "K_dline_files".
    std::string lengthTextOf(const TData& ms) {
        send(tp::kLength, ms);
        send(tp::kPlays, TData());
        return lengthTexts.values.empty() ? "<none>" : lengthTexts.values.back().toText();
    }
    // The position text of the next refresh tick after `ms` arrived on "K_tekucshey_posizii".
    std::string positionTextOf(const TData& ms) {
        send(tp::kPosition, ms);
        const std::size_t before = positionTexts.values.size();
        sim.advance(1000);
        return positionTexts.values.size() == before ? "<none>" : positionTexts.values.back().toText();
    }

    // Declared first and so destroyed last: both sinks keep a reference to it and the host's
    // refresh timer runs on it.
    platform::sim::SimPlatform sim{resources::embeddedResources()};
    TextSink lengthTexts{sim};
    TextSink positionTexts{sim};
    std::unique_ptr<elements::THIMultiElementEx> host;
    // Null until build() has run. The pointer isn't owning, and it must not be used once the host
    // is reset.
    elements::THIEditMultiEx* face = nullptr;
};

TEST_F(TimeFormatter, FaceNamesItsPointsFromTheStringLists) {
    build();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->workPoints(), (std::vector<std::string>{"K_tekucshey_posizii", "K_dline_files", "K_plays"}));
    EXPECT_EQ(face->eventPoints(), (std::vector<std::string>{"Polnaiy_posizia", "Otdelinaiy_posizia"}));
    EXPECT_TRUE(face->variablePoints().empty());
    EXPECT_TRUE(face->dataPoints().empty());
}

// Seconds round halves to even; div truncates toward zero and mod keeps the dividend's sign,
// which only negative values tell apart from floor division.
TEST_F(TimeFormatter, MillisecondsBecomeMinutesAndSecondsOnBothRoads) {
    // 186500 ms is 186.5 s, which rounds to the even 186: 186 div 60 is 3 and 186 mod 60 is 6.
    // 187500 ms rounds up to 188 and gives "3 : 8". For -61000 ms, truncation gives "-1 : -1",
    // where floor division would give "-2 : 59". Minutes don't roll over into hours, so 36000000
    // ms stays "600 : 0".
    const struct {
        std::int32_t ms;
        const char* text;
    } cases[] = {
        {0, "0 : 0"},           {499, "0 : 0"},         {500, "0 : 0"},
        {1500, "0 : 2"},        {2500, "0 : 2"},        {58500, "0 : 58"},
        {59500, "1 : 0"},       {186500, "3 : 6"},      {187000, "3 : 7"},
        {187500, "3 : 8"},      {3599000, "59 : 59"},   {3600000, "60 : 0"},
        {36000000, "600 : 0"},  {-1500, "0 : -2"},      {-61000, "-1 : -1"},
    };
    build();
    for (const auto& c : cases) {
        EXPECT_EQ(lengthTextOf(TData(c.ms)), c.text) << "length " << c.ms;
        EXPECT_EQ(positionTextOf(TData(c.ms)), c.text) << "position " << c.ms;
    }
    ASSERT_FALSE(lengthTexts.values.empty());
    EXPECT_TRUE(lengthTexts.values.back().isString());
    ASSERT_FALSE(positionTexts.values.empty());
    EXPECT_TRUE(positionTexts.values.back().isString());
}

// Each value follows 3600000 ms ("60 : 0"), so a value that fails to replace the held one shows.
TEST_F(TimeFormatter, TextsRealsAndEmptyValuesOnTheWorkPoints) {
    // A text counts by its leading number, and one without a number counts as 0. 1499.9 ms becomes
    // 1.4999 s and rounds to 1.
    const struct {
        TData ms;
        const char* text;
    } cases[] = {
        {TData("187000"), "3 : 7"},
        {TData("187000 ms"), "3 : 7"},
        {TData("-61000"), "-1 : -1"},
        {TData("59500.0"), "1 : 0"},
        {TData("abc"), "0 : 0"},
        {TData(""), "0 : 0"},
        {TData(), "0 : 0"},
        {TData(1499.9), "0 : 1"},
        {TData(59500.0), "1 : 0"},
    };
    build();
    for (const auto& c : cases) {
        // An empty value and an empty text both convert to "", so the message has to tell them
        // apart by isEmpty().
        const std::string shown = c.ms.isEmpty() ? "<empty>" : "'" + c.ms.toText() + "'";
        lengthTextOf(TData(3600000));
        EXPECT_EQ(lengthTextOf(c.ms), c.text) << "length " << shown;
        positionTextOf(TData(3600000));
        EXPECT_EQ(positionTextOf(c.ms), c.text) << "position " << shown;
    }
}

TEST_F(TimeFormatter, OnlyKPlaysEmitsTheLengthAndIgnoresItsValue) {
    build();
    send(tp::kLength, TData(187000));
    send(tp::kPosition, TData(61000));
    EXPECT_TRUE(lengthTexts.values.empty()) << "a length is only held";
    EXPECT_TRUE(positionTexts.values.empty()) << "a position waits for the timer";

    // Had K_plays used its own value, 5000 would have shown as "0 : 5".
    send(tp::kPlays, TData(5000));
    send(tp::kPlays, TData("9 : 9"));
    EXPECT_EQ(lengthTexts.texts(), (std::vector<std::string>{"3 : 7", "3 : 7"}));
    EXPECT_TRUE(positionTexts.values.empty());

    // A zero length must replace the held 187000, and the second K_plays shows that emitting
    // doesn't use the held length up.
    send(tp::kLength, TData(0));
    send(tp::kPlays, TData());
    send(tp::kPlays, TData());
    EXPECT_EQ(lengthTexts.texts(), (std::vector<std::string>{"3 : 7", "3 : 7", "0 : 0", "0 : 0"}));
}

TEST_F(TimeFormatter, KPlaysBeforeAnyLengthGivesZero) {
    build();
    send(tp::kPosition, TData(187000));
    send(tp::kPlays, TData(187000));
    EXPECT_EQ(lengthTexts.texts(), (std::vector<std::string>{"0 : 0"})) << "the position is not the length";
}

TEST_F(TimeFormatter, RefreshTicksOnceASecondFromTheBuildRepeatingTheLastPosition) {
    // The clock is moved before the build to show that the period counts from the build: it
    // happens at 250, so the first tick is due at 1250 and not at 1000.
    sim.advance(250);
    build();
    // Now t = 1249, one millisecond short of the first tick.
    sim.advance(999);
    EXPECT_TRUE(positionTexts.values.empty()) << "nothing before the first period";

    sim.advance(2001);   // t = 3250
    // The tick at 3250 has already fired with the old position, so "1 : 1" first appears at 4250.
    send(tp::kPosition, TData(61000));
    sim.advance(2000);   // t = 5250
    send(tp::kLength, TData(187000));   // the length road leaves the position alone
    sim.advance(1000);

    EXPECT_EQ(positionTexts.times, (std::vector<std::int64_t>{1250, 2250, 3250, 4250, 5250, 6250}));
    EXPECT_EQ(positionTexts.texts(),
              (std::vector<std::string>{"0 : 0", "0 : 0", "0 : 0", "1 : 1", "1 : 1", "1 : 1"}));
    EXPECT_TRUE(lengthTexts.values.empty()) << "the timer never sends the length";
}

TEST_F(TimeFormatter, FreeingTheHostStopsTheRefresh) {
    // Timers are compared with this starting count, so the test doesn't depend on how many the
    // platform runs by itself.
    const int before = sim.runningTimers();
    build();
    EXPECT_EQ(sim.runningTimers(), before + 1);
    sim.advance(1000);
    ASSERT_EQ(positionTexts.values.size(), 1u);

    // Freeing the host must also release its timer; the five periods that follow would otherwise
    // add texts.
    host.reset();
    EXPECT_EQ(sim.runningTimers(), before);
    sim.advance(5000);
    EXPECT_EQ(positionTexts.values.size(), 1u);
}

}  // namespace
}  // namespace kestrune::display
