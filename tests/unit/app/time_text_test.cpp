// The time text road of the main form: the time formatter's texts reach the display panel
// host's work points. The display panel has no labels yet, so a stand-in display container,
// named by the display panel's own lists, records what its work points receive.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_form_container.h"
#include "display/time_formatter.h"
#include "platform/sim/sim_platform.h"

namespace kestrune::app {
namespace {

using elements::TData;

struct TimedText {
    std::int64_t at;
    std::string text;
    bool operator==(const TimedText&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TimedText& t) { return os << t.at << " '" << t.text << "'"; }

class TextSink : public elements::Element {
public:
    explicit TextSink(platform::sim::SimPlatform& sim) : sim_(sim) {}
    void doText(TData& value, std::uint16_t) { got.push_back({sim_.now(), value.toText()}); }
    std::vector<TimedText> got;

private:
    platform::sim::SimPlatform& sim_;
};

class StandInDisplay : public elements::Container {
public:
    StandInDisplay(platform::Platform& platform, TextSink& time, TextSink& length) {
        face.setNameLists(platform.resources(), "Str4", "Str5", "", "");
        face.joinWork(points::kDisplayTime, elements::eventLink<&TextSink::doText>(time));
        face.joinWork(points::kDisplayLengthText, elements::eventLink<&TextSink::doText>(length));
    }
    elements::THIEditMultiEx face;
};

class TimeTextRoad : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TClassMainForm_107D66C>(sim);
        // Replaces the creator before the init list runs, so the display host builds the
        // stand-in in the display panel's place.
        form->displayPanelHost().setCreator([this](elements::THIMultiElementEx&, elements::THIEditMultiEx*& face) {
            auto display = std::make_unique<StandInDisplay>(sim, time, length);
            EXPECT_EQ(display->face.workPoints()[points::kDisplayTime], "Time");
            EXPECT_EQ(display->face.workPoints()[points::kDisplayLengthText], "Razmer_sempla");
            face = &display->face;
            return std::unique_ptr<elements::Container>(std::move(display));
        });
        form->start();
    }
    void TearDown() override {
        form.reset();
        elements::setDeliveryEnabled(true);
    }

    void send(std::uint16_t point, TData value) { form->timeFormatterHost().doWork(value, point); }

    platform::sim::SimPlatform sim;
    TextSink time{sim};
    TextSink length{sim};
    std::unique_ptr<TClassMainForm_107D66C> form;
};

TEST_F(TimeTextRoad, PositionTextReachesTimeEverySecondAndLengthTextReachesRazmerSempla) {
    sim.advance(1000);
    send(display::time_points::kPosition, TData(61000));
    send(display::time_points::kLength, TData(187000));
    send(display::time_points::kPlays, TData());
    sim.advance(1000);

    EXPECT_EQ(time.got, (std::vector<TimedText>{{1000, "0 : 0"}, {2000, "1 : 1"}}));
    EXPECT_EQ(length.got, (std::vector<TimedText>{{1000, "3 : 7"}}));
    ASSERT_EQ(form->timeTextFanOut().onEvent.size(), 2u);
    EXPECT_FALSE(form->timeTextFanOut().onEvent[1].joined()) << "only output 0 is linked";
}

}  // namespace
}  // namespace kestrune::app
