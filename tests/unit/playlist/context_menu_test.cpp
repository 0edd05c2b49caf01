// The playlist's context menu: the owner-drawn items as the sim's menu pictures them, what
// opens it, and the command each item runs once it has closed.
#include <gtest/gtest.h>

#include "elements/memory.h"
#include "elements/timer.h"
#include "platform/cp1251.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"
#include "playlist/popup_menu.h"
#include "playlist_fixture.h"

namespace kestrune::playlist {
namespace {

using elements::TData;
using platform::MouseButton;
using platform::pixelOf;
using platform::rgb;
using testing::Lines;

// The helpers turn a point in the list into screen coordinates and play a right click there. The
// tests then read the result from the sim's recorded menus and from the network's own list.
class ContextMenu : public testing::Playlist {
protected:
    // Mouse input to the sim is in screen coordinates, so the offsets, counted from the list's
    // client corner, are added to where that corner lies on the screen.
    platform::Point onList(int x = 30, int y = 40) {
        const auto client = sim.info(network->listView().window()->handle()).screenClient;
        return {client.left + x, client.top + y};
    }
    void rightPress(platform::Point at) {
        sim.mouseDown(at, MouseButton::Right);
        sim.mouseUp(at, MouseButton::Right);
    }
    // The answer has to be queued before the press, because the menu opens, takes its answer and
    // closes within it. When this returns, the chosen command has run and its result can be
    // checked. An empty item closes the menu without a choice.
    void choose(std::optional<int> item) {
        sim.queueMenuAnswer(item);
        rightPress(onList());
    }
    TData selected() {
        TData out;
        network->listView().getIndex(out, 0);
        return out;
    }
};

TEST_F(ContextMenu, ItemsMeasureFromTheTextModel) {
    // The sim's text is 6 by 13 pixels a character at 8 points and scales with the size.
    struct Case {
        // The row's text height is 13 pixels scaled by points / 8 and rounded: 12 points give
        // 19.5, so 20, and 5 points give 8.125, so 8. A caption's line adds 4 to that.
        int points;
        int line, separator;   // heights
    };
    const Case cases[] = {{8, 13 + 4, 5}, {12, 20 + 4, 11}, {5, 8 + 4, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // A platform for each case starts with no recorded menus, so the show at index 0 is this
        // case's own.
        platform::sim::SimPlatform own{resources::embeddedResources()};
        ThiPopupMenuEx menu(own);
        menu.items1251 = own.resources().loadStringList("Str1");
        menu.font.size = c.points;
        TData none;
        menu.doPopUp(none, 0);
        ASSERT_EQ(own.menuShows().size(), 1u);
        const auto& areas = own.menuShows()[0].itemAreas;
        const int w = platform::sim::charWidth(menu.font.params());
        // A width is the caption's characters times w, plus the item's own height, plus 15. For
        // the nine characters of the fourth item at 8 points that is 9 * 6 + 17 + 15 = 86.
        const std::vector<platform::Size> expected = {{8 * w + c.line + 15, c.line},
                                                      {8 * w + c.line + 15, c.line},
                                                      {w + c.separator + 15, c.separator},
                                                      {9 * w + c.line + 15, c.line},
                                                      {7 * w + c.line + 15, c.line}};
        ASSERT_EQ(areas.size(), expected.size());
        // Heights differ from item to item, while the width is shared by the whole menu; that is
        // why the widths in the table are compared just once, below, against the longest
        // caption's.
        for (std::size_t i = 0; i < areas.size(); ++i) EXPECT_EQ(areas[i].height, expected[i].height) << i;
        EXPECT_EQ(areas[0].width, expected[3].width) << "the menu is as wide as its widest item";
    }
}

TEST_F(ContextMenu, DrawsTheBandTheItemsTheHighlightAndTheSeparator) {
    choose(0);   // the sim pictures the item it answers as highlighted
    ASSERT_EQ(sim.menuShows().size(), 1u);
    const auto& show = sim.menuShows()[0];
    const platform::Bitmap& picture = show.picture;
    ASSERT_EQ(picture.width, 21 * 6 + 17 + 15) << "as wide as its widest caption, \"Удалить отсутствующие\"";
    const int right = picture.width;
    // Two of these colours are derived: the frame is the fill with 150 taken from each channel,
    // and the separator's line is the band's end colour with 40 taken, its red staying at 0.
    // DarkeningStopsAtZero checks the same two results.
    const std::uint32_t face = pixelOf(rgb(192, 192, 192)), white = pixelOf(rgb(255, 255, 255)),
                        black = pixelOf(0), frame = pixelOf(rgb(16, 52, 90)), fill = pixelOf(rgb(166, 202, 240)),
                        bandEnd = pixelOf(rgb(0, 128, 128)), line = pixelOf(rgb(0, 88, 88));
    // Coordinates count from the top left of the whole picture, so a probe inside an item adds
    // that item's top.
    struct Probe {
        const char* what;
        int x, y;
        std::uint32_t pixel;
    };
    // Items 0 and 1 are 17 high each, which puts item 1 at 17 and the separator at 34.
    const int plain = 17, separator = 34;   // tops of item 1 and of the separator
    // The gradient runs over columns 0 to 20, so column 10 is halfway between the end colours:
    // (192 + 0) / 2 = 96 and (192 + 128) / 2 = 160. Captions begin at 21 + 5 = 26, and with 6
    // pixels a character, column 31 is the last of the first character's cell, where the
    // background shows through.
    const Probe probes[] = {
        // Item 0, highlighted: the frame all round, the fill inside, band included; its caption.
        {"frame, top left", 0, 0, frame},
        {"frame, bottom right", right - 1, 16, frame},
        {"frame over the band", 10, 0, frame},
        {"fill over the band", 10, 8, fill},
        {"fill by the right edge", right - 2, 15, fill},
        {"caption on the fill", 27, 8, black},
        {"gap between characters", 31, 8, fill},
        // Item 1, plain: the band's gradient over 21 columns, then white.
        {"band, left column", 0, plain, face},
        {"band, middle column", 10, plain + 8, pixelOf(rgb(96, 160, 160))},
        {"band, right column", 20, plain + 16, bandEnd},
        {"item area", 21, plain, white},
        {"item area, right edge", right - 1, plain + 16, white},
        {"caption 5 right of the band", 26, plain + 4, black},
        {"caption starts 2 rows down", 26, plain + 3 , white},
        // The separator, 5 high: band, white, and its line at half height.
        {"separator band", 0, separator, face},
        {"separator band end", 20, separator + 2, bandEnd},
        {"before the line", 25, separator + 2, white},
        {"line start", 26, separator + 2, line},
        {"line end", right - 3, separator + 2, line},
        {"after the line", right - 2, separator + 2, white},
        {"above the line", 40, separator + 1, white},
        {"below the line", 40, separator + 3, white},
    };
    for (const Probe& p : probes) EXPECT_EQ(picture.at(p.x, p.y), p.pixel) << p.what;
    // Each rectangle is left, top, width, height, and each top is the sum of the heights above it:
    // 17 + 17 + 5 = 39 for item 3, and so on down to 151. The heights of 5 mark the separators at
    // 2, 5 and 9.
    const std::vector<platform::Rect> areas = {{0, 0, right, 17},  {0, 17, right, 17}, {0, 34, right, 5},
                                               {0, 39, right, 17}, {0, 56, right, 17}, {0, 73, right, 5},
                                               {0, 78, right, 17}, {0, 95, right, 17}, {0, 112, right, 17},
                                               {0, 129, right, 5}, {0, 134, right, 17}, {0, 151, right, 17}};
    EXPECT_EQ(show.itemAreas, areas) << "no \"Отменить\" while there is nothing to undo";
}

// The three play modes' items show a tick in the band, in the caption's colour, while the
// mode they stand for reads on; the rest of the item is drawn as any other.
TEST_F(ContextMenu, TheModesItemsShowATickWhileTheirModeIsOn) {
    elements::THIMemory modes[3];
    // The links read the three memories each time they are asked, so the loop below can switch a
    // mode by changing its memory, without joining again.
    network->join({.shuffleOn = elements::dataLink<&elements::THIMemory::getValue>(modes[0]),
                   .repeatTrackOn = elements::dataLink<&elements::THIMemory::getValue>(modes[1]),
                   .stopAfterTrackOn = elements::dataLink<&elements::THIMemory::getValue>(modes[2])});
    const std::uint32_t black = pixelOf(0);
    struct Probe {
        int dx, dy;   // from the item's top-left corner
        bool tick;
    };
    // The tick: down to the right from (6, 7), then up to (15, 1), two pixels thick.
    const Probe probes[] = {{6, 7, true}, {7, 9, true}, {9, 10, true}, {12, 7, true}, {14, 5, true},
                            {6, 4, false}, {11, 11, false}, {4, 8, false}, {17, 8, false}};
    // Tops of items 6, 7 and 8, the same as in the list of areas checked by the drawing test.
    const int tops[] = {78, 95, 112};
    // The bits of this number are the modes, so the loop covers each combination of the three: 5
    // is binary 101, which ticks items 6 and 8 and leaves 7 without.
    for (int on = 0; on < 8; ++on) {
        SCOPED_TRACE(on);
        for (int k = 0; k < 3; ++k) modes[k].defaultValue = TData((on >> k) & 1);
        const std::size_t shows = sim.menuShows().size();
        // Closing without a choice keeps the highlight out of the picture and runs no command
        // between the rounds.
        choose(std::nullopt);
        ASSERT_EQ(sim.menuShows().size(), shows + 1);
        const platform::Bitmap& picture = sim.menuShows().back().picture;
        for (int k = 0; k < 3; ++k) {
            const bool ticked = (on >> k) & 1;
            // Comparing two truth values tests both directions: the tick's pixels are black when
            // the mode is on, and neither they nor the points around the tick are black otherwise.
            for (const Probe& p : probes)
                EXPECT_EQ(picture.at(p.dx, tops[k] + p.dy) == black, p.tick && ticked)
                    << "item " << 6 + k << " at " << p.dx << "," << p.dy;
            EXPECT_EQ(picture.at(26, tops[k] + 4), black) << "its caption";
        }
        // These are the tops of the ordinary items 0, 1, 3 and 4. The probes reach no further
        // right than column 17, inside the band, so no caption can be mistaken for a tick.
        for (int y : {0, 17, 39, 56})
            for (const Probe& p : probes) EXPECT_NE(picture.at(p.dx, y + p.dy), black) << "no tick on line " << y;
    }
}

TEST_F(ContextMenu, OnlyARightPressOnTheListOpensItAtThePointer) {
    for (const char* path : {"C:\\a.mp3", "C:\\b.mp3", "C:\\c.mp3"}) append(path);
    TData line(1);
    network->listView().doSelect(line, 0);

    sim.mouseDown(onList(30, 2), MouseButton::Middle);
    sim.mouseUp(onList(30, 2), MouseButton::Middle);
    EXPECT_TRUE(sim.menuShows().empty()) << "middle";
    EXPECT_EQ(selected(), TData(1));

    rightPress(onList(30, 2));
    ASSERT_EQ(sim.menuShows().size(), 1u);
    const auto& show = sim.menuShows()[0];
    EXPECT_EQ(show.at, onList(30, 2));
    // Windows closes a popup menu on a click elsewhere only if its owner is the foreground window,
    // so the form has to be both owner and foreground.
    EXPECT_EQ(show.owner, form.window()->handle());
    EXPECT_EQ(sim.foreground(), form.window()->handle());
    // The sim records captions as code page 1251 bytes, so the Russian ones are converted from the
    // source's text before they are compared.
    const std::vector<std::string> captions = {platform::win1251("Добавить"),     platform::win1251("Очистить"),
                                               "-",
                                               platform::win1251("Сохранить"),    platform::win1251("Открыть"),
                                               "-",
                                               platform::win1251("Перемешать"),   platform::win1251("Повтор трека"),
                                               platform::win1251("Стоп после трека"),
                                               "-",
                                               platform::win1251("Удалить повторы"),
                                               platform::win1251("Удалить отсутствующие")};
    ASSERT_EQ(show.items.size(), captions.size());
    for (std::size_t i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(show.items[i].caption1251, captions[i]);
        EXPECT_EQ(show.items[i].separator, i == 2 || i == 5 || i == 9);
    }
    EXPECT_EQ(selected(), TData(1)) << "the right press over line 0 leaves the selection";

    sim.mouseDown(onList(30, 2), MouseButton::Left);
    sim.mouseUp(onList(30, 2), MouseButton::Left);
    EXPECT_EQ(sim.menuShows().size(), 1u) << "left";
    EXPECT_EQ(selected(), TData(0));
}

TEST_F(ContextMenu, EachItemRunsItsCommandAndNoChoiceRunsNothing) {
    sim.addFile("C:\\M\\new.mp3");
    sim.addFolder("C:\\Lists");
    // Neither track named in this playlist exists in the sim. The "open" case still expects both,
    // since lines of a ".plsg" are taken without a test.
    sim.addFile("C:\\Lists\\in.plsg", "C:\\In\\one.wav\r\nC:\\In\\two.wma\r\n");
    // An empty dialog means that the command must show none; entries is the playlist expected once
    // the command is done.
    struct Case {
        const char* what;
        std::optional<int> item;
        std::optional<std::string> dialogAnswer;
        std::optional<platform::FileDialogKind> dialog;   // the dialog shown, if any
        std::string title;
        Lines entries;
    };
    const Case cases[] = {
        {"add", 0, "C:\\M\\new.mp3", platform::FileDialogKind::Open, "Open Dialog", {"C:\\a.mp3", "C:\\M\\new.mp3"}},
        {"clear", 1, std::nullopt, std::nullopt, "", {}},
        {"separator", 2, std::nullopt, std::nullopt, "", {"C:\\a.mp3"}},
        {"save", 3, "C:\\Lists\\out.plsg", platform::FileDialogKind::Save, platform::win1251("Сохранить плейлист"),
         {"C:\\a.mp3"}},
        {"open", 4, "C:\\Lists\\in.plsg", platform::FileDialogKind::Open, platform::win1251("Открыть плейлист"),
         {"C:\\In\\one.wav", "C:\\In\\two.wma"}},
        {"Escape", std::nullopt, std::nullopt, std::nullopt, "", {"C:\\a.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a single entry and without out.plsg, so a file found afterwards
        // was written by this case.
        elements::fire(network->clearPlaylist());
        append("C:\\a.mp3");
        sim.remove("C:\\Lists\\out.plsg");
        const std::size_t shown = sim.fileDialogShows().size();
        // Queued only where a dialog is due, since an answer nobody took would be left for the
        // dialog of a later case.
        if (c.dialogAnswer) sim.queueFileDialogAnswer(c.dialogAnswer);
        choose(c.item);
        ASSERT_EQ(sim.fileDialogShows().size(), shown + (c.dialog ? 1 : 0));
        if (c.dialog) {
            EXPECT_EQ(sim.fileDialogShows().back().kind, *c.dialog);
            EXPECT_EQ(sim.fileDialogShows().back().params.title1251, c.title);
        } else if (c.dialogAnswer) {
            ADD_FAILURE() << "no dialog took the answer";
        }
        EXPECT_EQ(entries(), c.entries);
        EXPECT_EQ(lines().size(), c.entries.size());
        // An empty item never equals 3, so Escape falls in with the cases that must leave no file;
        // for them the sim has no bytes to return.
        EXPECT_EQ(sim.fileBytes("C:\\Lists\\out.plsg"),
                  c.item == 3 ? std::optional<std::string>("C:\\a.mp3\r\n") : std::nullopt);
    }
}

TEST_F(ContextMenu, OnAnEmptyListItOpensAndSaveWritesAnEmptyFile) {
    sim.addFolder("C:\\Lists");
    sim.queueFileDialogAnswer("C:\\Lists\\empty.plsg");
    choose(3);
    // An empty string means a file of no bytes was written, as opposed to the empty optional for a
    // file that is not there.
    EXPECT_EQ(sim.fileBytes("C:\\Lists\\empty.plsg"), "");
    choose(1);
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(lines().empty());
}

// A timer that ticks while the menu or the dialog it opened is up sees the playlist as it was,
// store and view alike: the command runs only once the menu has closed.
class TickWatcher : public elements::Element {
public:
    explicit TickWatcher(testing::Playlist& fixture) : fixture_(fixture) {}
    // Each tick notes the size of the store first and of the view second, so a tick that came
    // between changes to the two would leave an unequal pair.
    void doTick(TData&, std::uint16_t) { seen.push_back({fixture_.entriesNow().size(), fixture_.linesNow().size()}); }
    std::vector<std::pair<std::size_t, std::size_t>> seen;

private:
    testing::Playlist& fixture_;
};

TEST_F(ContextMenu, TimersTickingWhileTheMenuOrItsDialogIsUpSeeTheOldPlaylist) {
    sim.addFolder("C:\\Lists");
    sim.addFile("C:\\Lists\\in.plsg", "C:\\In\\one.wav\r\n");
    for (const char* path : {"C:\\a.mp3", "C:\\b.mp3", "C:\\c.mp3"}) append(path);
    TickWatcher watcher(*this);
    // Declared after the watcher, the timer is destroyed before it and cannot tick into an object
    // that is gone.
    elements::THITimer timer(sim.timers(), 300);
    timer.onTimer = elements::eventLink<&TickWatcher::doTick>(watcher);
    // At one tick each 300 ms, 1500 ms give five ticks, each finding three entries and three
    // lines.
    const std::vector<std::pair<std::size_t, std::size_t>> full(5, {3, 3});

    sim.queueMenuAnswer(1, 1500);   // "Очистить", chosen after 1.5 s with the menu up
    rightPress(onList());
    EXPECT_EQ(watcher.seen, full);
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(lines().empty());

    for (const char* path : {"C:\\a.mp3", "C:\\b.mp3", "C:\\c.mp3"}) append(path);
    watcher.seen.clear();
    // The menu's 600 ms and the dialog's 900 ms make up the same 1500 ms, two ticks and then
    // three, so the same five pairs are expected although two windows were up in turn.
    sim.queueMenuAnswer(4, 600);                          // "Открыть"
    sim.queueFileDialogAnswer("C:\\Lists\\in.plsg", 900);   // OK after 0.9 s more
    rightPress(onList());
    EXPECT_EQ(watcher.seen, full);
    EXPECT_EQ(entries(), Lines{"C:\\In\\one.wav"});
    EXPECT_EQ(lines(), Lines{"one"});
}

// The element on its own: the caption goes out before the index, and a separator or an index
// the menu does not have fires neither.
class Recorder : public elements::Element {
public:
    // Both handlers write to one log, which is what lets the test see the order of the two events.
    void doCaption(TData& value, std::uint16_t) { log.push_back("caption " + value.toText()); }
    void doItem(TData& value, std::uint16_t) { log.push_back("item " + value.toText()); }
    std::vector<std::string> log;
};

TEST(PopupMenu, FiresTheCaptionThenTheIndexOfAChoiceOnly) {
    // There is no fixture here, so the test turns event delivery on itself before it joins and
    // fires anything.
    elements::setDeliveryEnabled(true);
    platform::sim::SimPlatform sim{resources::embeddedResources()};
    ThiPopupMenuEx menu(sim);
    menu.items1251 = "One\r\n-\r\nThree";
    Recorder recorder;
    menu.onCaption = elements::eventLink<&Recorder::doCaption>(recorder);
    menu.onItem = elements::eventLink<&Recorder::doItem>(recorder);
    // In turn: the last item, the separator, an index just past the end, no choice, and the first
    // item. Two of the five are real choices, so the log holds two pairs.
    for (std::optional<int> answer : {std::optional<int>(2), std::optional<int>(1), std::optional<int>(3),
                                      std::optional<int>(), std::optional<int>(0)}) {
        sim.queueMenuAnswer(answer);
        TData none;
        menu.doPopUp(none, 0);
    }
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"caption Three", "item 2", "caption One", "item 0"}));
    EXPECT_EQ(sim.menuShows().size(), 5u);
}

// An item with a joined shows link is in the menu only while it reads non-zero, and the items
// keep their indices either way.
TEST(PopupMenu, AnItemShowsOnlyWhileItsLinkReadsNonZero) {
    elements::setDeliveryEnabled(true);
    platform::sim::SimPlatform sim{resources::embeddedResources()};
    ThiPopupMenuEx menu(sim);
    menu.items1251 = "One\r\nTwo\r\nThree";
    elements::THIMemory shown;
    // The key is the item's index, here "Two". The other items have no link and are shown in each
    // round.
    menu.shows[1] = elements::dataLink<&elements::THIMemory::getValue>(shown);
    Recorder recorder;
    menu.onItem = elements::eventLink<&Recorder::doItem>(recorder);
    // The answer is a position among the items shown, while chosen carries the index in the full
    // list.
    struct Case {
        int shows;
        std::vector<std::string> captions;
        int answer;
        std::string chosen;
    };
    // With "Two" hidden, position 1 is "Three", which still reports its own index 2. The 7 shows
    // that a value other than 1 counts as on.
    const Case cases[] = {{0, {"One", "Three"}, 1, "item 2"}, {1, {"One", "Two", "Three"}, 1, "item 1"},
                          {0, {"One", "Three"}, 0, "item 0"}, {7, {"One", "Two", "Three"}, 2, "item 2"}};
    for (const Case& c : cases) {
        shown.defaultValue = TData(c.shows);
        sim.queueMenuAnswer(c.answer);
        TData none;
        menu.doPopUp(none, 0);
        std::vector<std::string> captions;
        for (const auto& item : sim.menuShows().back().items) captions.push_back(item.caption1251);
        EXPECT_EQ(captions, c.captions) << c.shows;
        ASSERT_FALSE(recorder.log.empty());
        // Neighbouring cases expect different items, so an entry left over from the round before
        // cannot pass for this one's.
        EXPECT_EQ(recorder.log.back(), c.chosen) << c.shows;
    }
}

// The amount is taken from each channel separately: with 40, a 10 and a 39 both end at 0 and do
// not wrap round, while 200 becomes 160.
TEST(PopupMenu, DarkeningStopsAtZero) {
    EXPECT_EQ(ThiPopupMenuEx::darkened(rgb(166, 202, 240), 150), rgb(16, 52, 90));
    EXPECT_EQ(ThiPopupMenuEx::darkened(rgb(0, 128, 128), 40), rgb(0, 88, 88));
    EXPECT_EQ(ThiPopupMenuEx::darkened(rgb(10, 200, 39), 40), rgb(0, 160, 0));
}

}  // namespace
}  // namespace kestrune::playlist
