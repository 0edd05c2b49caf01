// A playlist entry has no limit on its length: each road that starts an entry (play, the
// double click, next, previous and the end of a track) takes a very long one in its stride,
// with the whole program over each backend. Under Wine an entry's line of 570 characters or
// more once smashed the stack when the start read the selected line's text back.
//
// The list is [a missing file, the long entry, a tone]. Neither of the first two exists, so
// each is passed over and the round ends on the tone, whichever road it started from.
#include <string>

#include "app/main_form_container.h"
#include "driver.h"
#include "elements/links.h"

namespace kestrune::contract {
namespace {

enum class Road { PlayButton, DoubleClick, Next, Previous, EndOfTrack };

std::string nameOf(Road road) {
    switch (road) {
    case Road::PlayButton: return "PlayButton";
    case Road::DoubleClick: return "DoubleClick";
    case Road::Next: return "Next";
    case Road::Previous: return "Previous";
    case Road::EndOfTrack: return "EndOfTrack";
    }
    return "?";
}

void PrintTo(Road road, std::ostream* os) { *os << nameOf(road); }

class LongEntryRoads : public Contract, public ::testing::WithParamInterface<Road> {
protected:
    std::unique_ptr<app::TClassMainForm_107D66C> form;
    std::string longEntry;
    std::string tone;

    void TearDown() override {
        form.reset();
        elements::setDeliveryEnabled(true);
    }

    // An entry of exactly `length` characters: a file name of letters in the scratch folder.
    void startWith(std::size_t length) {
        form.reset();
        elements::setDeliveryEnabled(true);
        form = std::make_unique<app::TClassMainForm_107D66C>(os);
        form->start();
        driver->pass(300);
        const std::string folder = driver->scratchFolder() + "\\";
        longEntry = folder + std::string(length - folder.size() - 4, 'a') + ".wav";
        longEntry[longEntry.size() - 5] = 'z';
        tone = driver->tone("tone440-2s.wav", 2000);
        for (const std::string& entry : {folder + "gone.wav", longEntry, tone})
            elements::fire(form->playlist().appendTrack(), elements::TData(entry));
        driver->pass(100);
    }

    platform::ListBox& view() { return *form->playlist().listView().listBox(); }
    platform::Point line(int i) { return view().clientToScreen({10, i * 13 + 6}); }
    platform::Point button(int left) {
        platform::Window& main = *form->mainForm().window();
        return main.clientToScreen({left + 10, main.clientSize().height - 40 + 15});
    }
    std::int32_t length() {
        elements::TData v;
        form->playback().mediaPlayer().getLength(v, 0);
        return v.toInt();
    }
    // The tone has started: line 2 selected and a medium open.
    bool onTheTone() { return view().selectedIndex() == 2 && length() > 0; }
    template <typename Condition>
    bool waitFor(Condition condition) {
        for (int waited = 0; waited < 5000 && !condition(); waited += 50) driver->pass(50);
        return condition();
    }
    bool waitForTheTone() {
        return waitFor([this] { return onTheTone(); });
    }

    // Takes the road to the long entry; gives the selection that shows it has started there.
    int take(Road road) {
        switch (road) {
        case Road::PlayButton:
            driver->click(line(1));
            driver->pass(400);   // a later press would otherwise be a double click
            driver->click(button(45));
            return 1;
        case Road::DoubleClick: driver->doubleClick(line(1)); return 1;
        case Road::Next:   // from the last entry past the end to the wrap index, the long entry
            startTone();
            driver->click(button(85));
            return -1;
        case Road::Previous:
            startTone();
            driver->click(button(5));
            return 1;
        case Road::EndOfTrack: driver->doubleClick(line(0)); return 1;   // passed over, then ends
        }
        return 0;
    }
    void startTone() {
        driver->doubleClick(line(2));
        ASSERT_TRUE(waitForTheTone());
        driver->pass(400);
    }
};

TEST_P(LongEntryRoads, StartTheLongEntryAndPassItOverWhole) {
    for (std::size_t length : {259u, 260u, 1000u, 32767u, 100000u}) {
        SCOPED_TRACE(length);
        startWith(length);
        ASSERT_EQ(longEntry.size(), length);
        const int onTheLongEntry = take(GetParam());
        EXPECT_TRUE(waitFor([&] { return view().selectedIndex() == onTheLongEntry; }));
        EXPECT_TRUE(waitForTheTone()) << "selected " << view().selectedIndex();

        const auto entry = form->playlist().pathList().array().item(1);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->toText(), longEntry);
        const std::string line = view().lineText(1);
        EXPECT_EQ(line.size(), length - 4 - (longEntry.rfind('\\') + 1)) << "the name without the folder";
        EXPECT_EQ(line.back(), 'z');
    }
}

INSTANTIATE_TEST_SUITE_P(EachRoad, LongEntryRoads,
                         ::testing::Values(Road::PlayButton, Road::DoubleClick, Road::Next, Road::Previous,
                                           Road::EndOfTrack),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace kestrune::contract
