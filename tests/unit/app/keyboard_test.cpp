// The player from the keyboard in the sim: each key against the mouse gesture it stands for
// (the same commands reach the media device, the same line is selected, the same dialog or
// menu opens), removing the selected entry around the current track, the focus order and the
// focus cue, and the media keys while another window has the focus.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form_container.h"
#include "platform/cp1251.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"
#include "form_points.h"
#include "player_log.h"

namespace kestrune::app {
namespace {

namespace keys = platform::keys;
using platform::KeyPress;
using platform::MediaMode;
using platform::NativeHandle;
using platform::Point;

// One running player with its own sim, with tracks a, b, c, ... of 20 seconds each listed.
struct Player {
    // The form is built on this sim, so the sim has to come first: members are destroyed in
    // reverse order, and it must outlive the form.
    platform::sim::SimPlatform sim{resources::embeddedResources()};
    std::unique_ptr<TClassMainForm_107D66C> form;
    std::vector<std::string> paths;

    explicit Player(int tracks = 3) {
        form = std::make_unique<TClassMainForm_107D66C>(sim);
        form->start();
        sim.advance(100);
        for (int i = 0; i < tracks; ++i) {
            // Three tracks give C:\Music\a.mp3, b.mp3 and c.mp3, which the list shows as a, b and
            // c. Each length is declared, in milliseconds, before the drop hands the files to the
            // form.
            paths.push_back(std::string("C:\\Music\\") + char('a' + i) + ".mp3");
            sim.declareMedium(paths.back(), 20000);
        }
        // With zero tracks nothing is dropped and the list stays empty.
        if (tracks > 0) {
            EXPECT_TRUE(sim.dropFiles(client({120, 120}), paths));
        }
    }
    // The delivery switch is global and a form changes it when it is built and when it closes. The
    // form therefore goes first and the switch is turned on last, so the next test starts with
    // delivery on.
    ~Player() {
        form.reset();
        elements::setDeliveryEnabled(true);
    }

    Point client(Point p) { return testing::clientPoint(sim, *form, p); }
    NativeHandle listView() { return testing::listViewOf(*form); }
    Point line(int i) { return testing::linePoint(sim, *form, i); }
    // Screen point inside a transport button whose left edge is `left` in the client area. The
    // transport panel is the bottom 40 pixels, so the point lies 15 below the panel's top and 10
    // into the button: for 45 that is client x 55, 25 pixels above the bottom edge.
    Point button(int left) {
        const auto c = sim.info(form->mainForm().window()->handle()).screenClient;
        return {c.left + left + 10, c.top + c.height - 40 + 15};
    }
    // Finds the button by the same point that a click uses, so the handle is that of the window
    // the mouse would reach there.
    NativeHandle buttonWindow(int left) { return sim.windowAt(button(left)); }

    void key(int vk, KeyPress modifiers = {}) { sim.pressKey(vk, modifiers); }

    int selected() { return sim.listBox(listView()).selected; }
    std::vector<std::string> lines() { return sim.listBox(listView()).lines; }
    std::optional<MediaMode> mode() { return testing::playerMode(sim, *form); }
    // Index of the current track in the list, or -1 when the entry it named has been removed.
    std::int32_t currentIndex() {
        elements::TData v;
        form->playback().currentTrackIndex().getValue(v, 0);
        return v.toInt();
    }
    // Asks the media player rather than the position bar; the answer is in milliseconds.
    std::int32_t position() {
        elements::TData v;
        form->playback().mediaPlayer().getPosition(v, 0);
        return v.toInt();
    }
    // The commands sent to the media device since the mark, status queries left out (a key
    // may ask the mode before it chooses its button).
    std::vector<std::string> commandsSince(std::size_t mark) {
        std::vector<std::string> out;
        // The mark is a log size taken earlier, so it is the index of the first newer entry.
        // Searching backwards from position 0 can match only at the front, which makes rfind a
        // prefix test.
        for (std::size_t i = mark; i < sim.mediaLog().size(); ++i)
            if (sim.mediaLog()[i].rfind("status", 0) != 0) out.push_back(sim.mediaLog()[i]);
        return out;
    }
};

// What a gesture did, as the user and the device see it.
struct Outcome {
    std::vector<std::string> commands;
    int selected = -1;
    std::int32_t currentIndex = 0;
    std::vector<std::string> dialogTitles;
    // The defaulted comparison covers each field, so a field added here takes part in the key
    // against mouse check without further code.
    bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this by argument type and prints both outcomes when they differ. Dialogs are
// printed as a count, while the comparison uses their titles.
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "commands {";
    for (const auto& c : o.commands) *os << c << "; ";
    *os << "} selected " << o.selected << " index " << o.currentIndex << " dialogs " << o.dialogTitles.size();
}

using Gesture = std::function<void(Player&)>;

// One row of the table. `before` runs ahead of both gestures, each time on a new player, so `key`
// and `mouse` start from the same state.
struct KeyCase {
    const char* name;
    Gesture before;   // brings the player to the state the key is pressed in
    Gesture key;
    Gesture mouse;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// Line 1 plays for three seconds, then it is clicked again: the list has the focus.
void playingWithLine1Selected(Player& p) {
    p.sim.doubleClick(p.line(1));
    p.sim.advance(3000);
    p.sim.click(p.line(1));
}
void stoppedWithLine1Selected(Player& p) {
    playingWithLine1Selected(p);
    // The click on Stop (left edge 65) takes the focus to the button, so the line is clicked once
    // more to bring it back to the list before a key is pressed.
    p.sim.click(p.button(65));
    p.sim.click(p.line(1));
}
// Nothing has played yet here: a single click selects the line without starting it.
void freshWithLine1Selected(Player& p) { p.sim.click(p.line(1)); }

// Runs one gesture on a player of its own and reports the result. The mark is taken after
// `before`, so the commands of the preparation stay out of the outcome.
Outcome outcomeOf(const Gesture& before, const Gesture& act) {
    Player p;
    before(p);
    const std::size_t mark = p.sim.mediaLog().size();
    // Queued for each case, though only the gestures that open a file dialog use it. It has to be
    // in place before the gesture, because the dialog is answered while the gesture runs.
    p.sim.queueFileDialogAnswer(std::nullopt);
    act(p);
    Outcome o{p.commandsSince(mark), p.selected(), p.currentIndex(), {}};
    // Unlike the commands, dialogs are collected from the player's whole life, so one opened by
    // `before` would appear in both outcomes.
    for (const auto& show : p.sim.fileDialogShows()) o.dialogTitles.push_back(show.params.title1251);
    return o;
}

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, TheKeyDoesWhatTheMouseDoes) {
    const KeyCase& c = GetParam();
    // The first player is gone before the second is built. That matters because both work with the
    // one global delivery switch.
    const Outcome byMouse = outcomeOf(c.before, c.mouse);
    const Outcome byKey = outcomeOf(c.before, c.key);
    EXPECT_EQ(byKey, byMouse);
    // A case whose gesture changed nothing would prove nothing.
    EXPECT_FALSE(byMouse.commands.empty() && byMouse.dialogTitles.empty()) << c.name;
}

// This maker and the two below return closures that copy their arguments, since the case table
// keeps the gestures until the tests run, long after these calls have returned.
Gesture key(int vk, KeyPress modifiers = {}) {
    return [=](Player& p) { p.key(vk, modifiers); };
}
Gesture clickButton(int left) {
    return [=](Player& p) { p.sim.click(p.button(left)); };
}
Gesture chooseMenuItem(int item) {
    return [=](Player& p) {
        p.sim.queueMenuAnswer(item);
        p.sim.mouseDown(p.line(5), platform::MouseButton::Right);
        p.sim.mouseUp(p.line(5), platform::MouseButton::Right);
    };
}
// Left edges of the buttons in the client area, 20 pixels apart, for `button` and `buttonWindow`.
// The inset of 10 added there lands in the middle of a 20 pixel wide button.
constexpr int kPrevious = 5, kPause = 25, kPlay = 45, kStop = 65, kNext = 85;
// The flags are positional: after the leading 0 come Shift, Ctrl and Alt. The key code itself is
// passed to `pressKey` separately.
const KeyPress kCtrl{0, false, true, false};
const KeyPress kAlt{0, false, false, true};
// A play mode's key or item, then what shows the mode: a next, or the end of line 1's track.
Gesture thenNext(Gesture toggle) {
    // Turning a mode over need not send the device anything, so the two next clicks make it
    // visible as commands and a current index. For shuffle the comparison also needs both players
    // to draw the same order.
    return [=](Player& p) {
        toggle(p);
        p.sim.click(p.button(kNext));
        p.sim.click(p.button(kNext));
    };
}
Gesture thenEnd(Gesture toggle) {
    return [=](Player& p) {
        toggle(p);
        // The track has already played 3000 ms of its 20000, so 17300 more reaches 20300: past its
        // end by 300 ms and far from the end of any track that follows.
        p.sim.advance(17300);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        KeyCase{"enter", playingWithLine1Selected, key(keys::kReturn),
                [](Player& p) { p.sim.doubleClick(p.line(1)); }},
        KeyCase{"space", playingWithLine1Selected, key(keys::kSpace), clickButton(kPause)},
        KeyCase{"play/pause playing", playingWithLine1Selected, key(keys::kMediaPlayPause), clickButton(kPause)},
        KeyCase{"play/pause paused",
                [](Player& p) {
                    // Pausing by the mouse moves the focus to the button, hence the click on the
                    // line afterwards.
                    playingWithLine1Selected(p);
                    p.sim.click(p.button(kPause));
                    p.sim.click(p.line(1));
                },
                key(keys::kMediaPlayPause), clickButton(kPause)},
        KeyCase{"play/pause stopped", stoppedWithLine1Selected, key(keys::kMediaPlayPause), clickButton(kPlay)},
        KeyCase{"play/pause before any track", freshWithLine1Selected, key(keys::kMediaPlayPause),
                clickButton(kPlay)},
        KeyCase{"media stop", playingWithLine1Selected, key(keys::kMediaStop), clickButton(kStop)},
        KeyCase{"media next", playingWithLine1Selected, key(keys::kMediaNext), clickButton(kNext)},
        KeyCase{"media previous", playingWithLine1Selected, key(keys::kMediaPrevious), clickButton(kPrevious)},
        KeyCase{"ctrl+o", playingWithLine1Selected, key('O', kCtrl), chooseMenuItem(4)},
        KeyCase{"ctrl+s", playingWithLine1Selected, key('S', kCtrl), chooseMenuItem(3)},
        KeyCase{"insert", playingWithLine1Selected, key(keys::kInsert), chooseMenuItem(0)},
        KeyCase{"alt+s", playingWithLine1Selected, thenNext(key('S', kAlt)), thenNext(chooseMenuItem(6))},
        KeyCase{"alt+r", playingWithLine1Selected, thenEnd(key('R', kAlt)), thenEnd(chooseMenuItem(7))},
        KeyCase{"alt+t", playingWithLine1Selected, thenEnd(key('T', kAlt)), thenEnd(chooseMenuItem(8))},
        KeyCase{"ctrl+z",
                [](Player& p) {
                    playingWithLine1Selected(p);
                    p.key(keys::kDelete);
                },
                thenNext(key('Z', kCtrl)), thenNext(chooseMenuItem(12))}),
    [](const ::testing::TestParamInfo<KeyCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a case name and needs each to
        // be unique: "play/pause stopped" becomes play_pause_stopped. Two names that differ only
        // in punctuation would collide. The cast keeps isalnum away from negative char values.
        std::string name;
        for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// Alt+Up and Alt+Down move the selected line, which stays selected, and the track that plays
// stays current; Up and Down alone only move the selection, and at an end nothing moves.
TEST(Keyboard, AltUpAndAltDownMoveTheSelectedLine) {
    Player p(4);
    p.sim.doubleClick(p.line(1));
    p.sim.click(p.line(1));
    struct Step {
        int vk;
        KeyPress modifiers;
        std::vector<std::string> lines;
        int selected, current;
    };
    const Step steps[] = {
        {keys::kDown, kAlt, {"a", "c", "b", "d"}, 2, 2},
        {keys::kDown, kAlt, {"a", "c", "d", "b"}, 3, 3},
        {keys::kDown, kAlt, {"a", "c", "d", "b"}, 3, 3},
        {keys::kUp, {}, {"a", "c", "d", "b"}, 2, 3},
        {keys::kUp, kAlt, {"a", "d", "c", "b"}, 1, 3},
        {keys::kUp, kAlt, {"d", "a", "c", "b"}, 0, 3},
        {keys::kUp, kAlt, {"d", "a", "c", "b"}, 0, 3},
    };
    for (const Step& s : steps) {
        p.key(s.vk, s.modifiers);
        EXPECT_EQ(p.lines(), s.lines);
        EXPECT_EQ(p.selected(), s.selected);
        EXPECT_EQ(p.currentIndex(), s.current);
    }
    EXPECT_EQ(p.mode(), MediaMode::Playing);
    p.sim.click(p.button(kNext));
    EXPECT_EQ(p.currentIndex(), 0) << "next after b, now the last line, wraps to d";
}

// Typing in the list finds a line and Enter plays it; Space between letters still pauses and
// finds nothing.
TEST(Keyboard, TypingFindsALineAndEnterPlaysItWhileSpaceStillPauses) {
    Player p(4);
    p.sim.doubleClick(p.line(0));
    p.sim.click(p.line(0));
    // Only the selection moves to c; a goes on playing until Enter is pressed.
    p.sim.typeText("c");
    EXPECT_EQ(p.selected(), 2);
    EXPECT_EQ(p.mode(), MediaMode::Playing);
    p.sim.advance(1500);
    p.sim.typeText(" ");
    EXPECT_EQ(p.mode(), MediaMode::Paused);
    EXPECT_EQ(p.selected(), 2);
    // No time passes between the space and this letter. Had the space joined the search, the text
    // would be " D", which begins no line. The capital also finds the lower-case d.
    p.sim.typeText("D");
    EXPECT_EQ(p.selected(), 3);
    p.key(keys::kReturn);
    EXPECT_EQ(p.currentIndex(), 3);
    EXPECT_EQ(p.mode(), MediaMode::Playing);
    // Status queries are filtered out, so the last entry is the command Enter led to and not a
    // later question about the mode.
    EXPECT_EQ(p.sim.mediaLog().empty() ? "" : p.commandsSince(0).back().substr(0, 4), "play");
}

// Each play mode's key turns it over and back, with the focus on the list or on a button;
// the letters alone, and with Ctrl or Shift too, stay the list's.
TEST(Keyboard, AltSRAndTTurnTheirModeOverAndTheLettersAloneDoNot) {
    // Eight tracks are listed as a to h, so none of the letters S, R and T begins a line.
    Player p(8);
    playingWithLine1Selected(p);
    auto& order = p.form->playback().playOrder();
    // Reads the mode from the play order itself: 1 when it is on, 0 when it is off.
    const auto on = [&order](std::uint16_t mode) {
        elements::TData v;
        order.getMode(v, mode);
        return v.toInt();
    };
    struct Case {
        int letter;
        std::uint16_t mode;
    };
    const Case cases[] = {{'S', playback::THIPlayOrder::kShuffle},
                          {'R', playback::THIPlayOrder::kRepeat},
                          {'T', playback::THIPlayOrder::kStopAfter}};
    for (const Case& c : cases) {
        SCOPED_TRACE(char(c.letter));
        // No modifier, Shift, Ctrl+Alt and Shift+Alt: the mode must stay off for all four, so Alt
        // counts only when it is held alone.
        for (const KeyPress& other : {KeyPress{}, KeyPress{0, true, false, false}, KeyPress{0, false, true, true},
                                      KeyPress{0, true, false, true}}) {
            p.key(c.letter, other);
            EXPECT_EQ(on(c.mode), 0);
        }
        p.key(c.letter, kAlt);
        EXPECT_EQ(on(c.mode), 1);
        p.sim.click(p.button(kPause));   // the focus on a button
        p.key(c.letter, kAlt);
        EXPECT_EQ(on(c.mode), 0);
        // The second click on Pause resumes the track, and the click on the line returns the focus
        // to the list. With the mode off again as well, the next letter starts from the same
        // state.
        p.sim.click(p.button(kPause));
        p.sim.click(p.line(1));
    }
}

TEST(Keyboard, LeftAndRightSeekFiveSecondsFromTheDevicesPositionByTheBarsRelease) {
    Player p(1);
    p.sim.doubleClick(p.line(0));
    p.sim.advance(7000);
    p.sim.click(p.button(kPause));   // paused at 7 s: the release road plays on
    p.sim.click(p.line(0));
    // Later checks count from the measured position, which may differ from 7000 by a few
    // milliseconds.
    const std::int32_t at = p.position();
    ASSERT_NEAR(at, 7000, 10);
    p.key(keys::kRight);
    EXPECT_EQ(p.mode(), MediaMode::Playing);
    EXPECT_NEAR(p.position(), at + 5000, 10);
    EXPECT_TRUE(p.form->playback().positionTimer().enabled());
    EXPECT_EQ(p.selected(), 0) << "the arrows no longer move the selection";

    // Right has just reached about 12000. Three steps left give 7000, then 2000, then a value
    // below zero that is held at 0, so the exact comparison needs no tolerance.
    p.key(keys::kLeft);
    p.key(keys::kLeft);
    p.key(keys::kLeft);
    EXPECT_EQ(p.position(), 0) << "clamped at the start";
    p.sim.advance(2000);
    // After two seconds of play from 0 the steps reach 7000, 12000 and 17000; the fourth would be
    // 22000 and is held at the track's 20000, and the fifth stays there.
    for (int i = 0; i < 5; ++i) p.key(keys::kRight);
    EXPECT_EQ(p.position(), 20000) << "clamped at the length";
}

TEST(Keyboard, ShiftF10AndTheMenuKeyOpenTheMenuAtTheSelectedLine) {
    Player p;
    p.sim.click(p.line(2));
    p.sim.queueMenuAnswer(std::nullopt);
    p.key(keys::kF10, {0, true, false, false});
    ASSERT_EQ(p.sim.menuShows().size(), 1u);
    const auto list = p.sim.info(p.listView()).screenClient;
    EXPECT_EQ(p.sim.menuShows()[0].at, (Point{list.left, list.top + 2 * 13}));

    // The selection is cleared directly in the list box, which leaves the focus alone. With no
    // line selected the menu falls back to the list's top left corner.
    p.form->playlist().listView().listBox()->selectLine(-1);
    p.key(keys::kApps);
    ASSERT_EQ(p.sim.menuShows().size(), 2u);
    EXPECT_EQ(p.sim.menuShows()[1].at, (Point{list.left, list.top}));
}

TEST(Keyboard, TabWalksTheListAndTheFiveButtonsInScreenOrder) {
    Player p;
    EXPECT_EQ(p.sim.focusWindow(), p.listView()) << "the list has the focus from the start";
    const std::vector<NativeHandle> order = {p.listView(),          p.buttonWindow(kPrevious), p.buttonWindow(kPause),
                                             p.buttonWindow(kPlay), p.buttonWindow(kStop),     p.buttonWindow(kNext)};
    // Six presses visit the five buttons and then, as 6 % 6 is 0, the list again.
    for (std::size_t i = 1; i <= order.size(); ++i) {
        p.key(keys::kTab);
        EXPECT_EQ(p.sim.focusWindow(), order[i % order.size()]) << "tab " << i;
    }
    // The test compares before it decrements, so the body sees 5 down to 0 and the unsigned index
    // never wraps inside it. From the list, Shift+Tab goes to the last button first.
    for (std::size_t i = order.size(); i-- > 0;) {
        p.key(keys::kTab, {0, true, false, false});
        EXPECT_EQ(p.sim.focusWindow(), order[i]) << "shift+tab to " << i;
    }
}

TEST(Keyboard, SpaceOnTheFocusedPlayButtonPlaysAndEnterOnAButtonDoesNothing) {
    Player p;
    p.sim.click(p.line(2));
    // From the list three tabs pass Previous and Pause and stop at Play.
    for (int i = 0; i < 3; ++i) p.key(keys::kTab);
    ASSERT_EQ(p.sim.focusWindow(), p.buttonWindow(kPlay));
    p.key(keys::kReturn);
    p.key(keys::kDelete);
    EXPECT_EQ(testing::opens(p.sim), 0);
    EXPECT_EQ(p.lines().size(), 3u) << "Delete acts on the list only";
    p.key(keys::kSpace);
    EXPECT_EQ(testing::lastOpened(p.sim), p.paths[2]);
}

TEST(Keyboard, TheFocusCueShowsOnlyOnceTheKeyboardIsUsed) {
    Player p;
    const NativeHandle pause = p.buttonWindow(kPause);
    const platform::Bitmap unfocused = p.sim.capture(pause);
    p.sim.click(p.button(kPause));
    // Takes the pointer off the button, so that the focus is what could still change its picture.
    p.sim.mouseMove(p.client({120, 100}));
    ASSERT_EQ(p.sim.focusWindow(), pause);
    EXPECT_EQ(p.sim.capture(pause).pixels, unfocused.pixels) << "a mouse user sees the normal picture";

    p.sim.pressKey(0x10);   // Shift alone: the keyboard is in use
    const platform::Bitmap cued = p.sim.capture(pause);
    // The pixel indices below are row * 20 + column and hold only for this width. The dot is at
    // column 2, row 2, the gap is its neighbour at column 3, and the last check looks at the
    // middle. A dot inverts the colour bits and leaves the top byte as it was.
    ASSERT_EQ(cued.width, 20);
    EXPECT_EQ(cued.pixels[2 * 20 + 2], unfocused.pixels[2 * 20 + 2] ^ 0x00FFFFFFu) << "a dot of the rectangle";
    EXPECT_EQ(cued.pixels[2 * 20 + 3], unfocused.pixels[2 * 20 + 3]) << "the gap beside it";
    EXPECT_EQ(cued.pixels[10 * 20 + 10], unfocused.pixels[10 * 20 + 10]) << "the picture inside";
    p.key(keys::kTab);
    EXPECT_EQ(p.sim.capture(pause).pixels, unfocused.pixels) << "the cue leaves with the focus";
}

TEST(Keyboard, MediaKeysReachThePlayerWhileAnotherWindowHasTheFocus) {
    Player p;
    // A track has to be playing first, since that is when the player holds the media hot keys.
    p.sim.doubleClick(p.line(0));
    platform::TopLevelParams other;
    other.outer = {500, 100, 200, 200};
    auto window = p.sim.windows().createTopLevel(other);
    window->setVisible(true);
    ASSERT_EQ(p.sim.focusWindow(), window->handle());
    p.key(keys::kMediaNext);
    EXPECT_EQ(testing::lastOpened(p.sim), p.paths[1]);
    p.key(keys::kMediaPlayPause);
    EXPECT_EQ(p.mode(), MediaMode::Paused);
    window.reset();
}

// The hot keys are held only while a track plays or is paused, so an idle player leaves the
// media keys to other programs; in every state the focused window's media keys still work.
TEST(Keyboard, TheMediaHotKeysAreHeldOnlyWhileATrackPlaysOrIsPaused) {
    Player p;
    const NativeHandle main = p.form->mainForm().window()->handle();
    // Asks the sim anew at each call, so it can be used after every step.
    const auto held = [&] { return p.sim.info(main).holdsMediaHotKeys; };
    EXPECT_FALSE(held()) << "before the first play";
    struct Step {
        const char* what;
        std::function<void()> act;
        bool held;
        MediaMode mode;
    };
    // The steps run on one player, each from the state the last one left. An advance of 20500
    // passes the end of one 20000 ms track but not of two, so exactly one track change or stop
    // falls within it.
    const Step steps[] = {
        {"play by a double click", [&] { p.sim.doubleClick(p.line(0)); }, true, MediaMode::Playing},
        {"pause", [&] { p.sim.click(p.button(kPause)); }, true, MediaMode::Paused},
        {"resume", [&] { p.sim.click(p.button(kPause)); }, true, MediaMode::Playing},
        {"stop", [&] { p.sim.click(p.button(kStop)); }, false, MediaMode::Stopped},
        {"the focused window's play/pause key, stopped", [&] { p.key(keys::kMediaPlayPause); }, true, MediaMode::Playing},
        {"the stop key, a hot key now", [&] { p.key(keys::kMediaStop); }, false, MediaMode::Stopped},
        {"play again", [&] { p.sim.click(p.button(kPlay)); }, true, MediaMode::Playing},
        {"next, playing", [&] { p.sim.click(p.button(kNext)); }, true, MediaMode::Playing},
        {"the end of the track, on into the next", [&] { p.sim.advance(20500); }, true, MediaMode::Playing},
        {"stop after the track, at its end", [&] { p.key('T', kAlt); p.sim.advance(20500); }, false, MediaMode::Stopped},
        {"play once more", [&] { p.sim.click(p.button(kPlay)); }, true, MediaMode::Playing},
        {"stop again", [&] { p.sim.click(p.button(kStop)); }, false, MediaMode::Stopped},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(held(), step.held);
        EXPECT_EQ(p.mode(), step.mode);
    }
    p.sim.queueMenuAnswer(1);   // "Очистить"
    p.sim.click(p.line(0), platform::MouseButton::Right);
    EXPECT_TRUE(p.lines().empty());
    EXPECT_FALSE(held()) << "with an empty list";
}

TEST(Keyboard, TheFocusComesBackToTheListWithTheWindow) {
    Player p;
    platform::TopLevelParams other;
    other.outer = {500, 100, 200, 200};
    auto window = p.sim.windows().createTopLevel(other);
    // Showing the second window takes the focus from the player.
    window->setVisible(true);
    p.sim.click(p.client({120, 5}));   // the display strip: the main window comes to the front
    EXPECT_EQ(p.sim.focusWindow(), p.listView());
    window.reset();
}

// --- Removing the selected entry ---

struct RemovalCase {
    int playing;                  // the line double-clicked first (its entry plays)
    int removed;                  // the line selected and removed with Delete
    std::vector<std::string> left;
    // The entry that moves up into the removed line is selected; when the last line goes, the new
    // last one is, as in 4 to 3.
    int selectedAfter;
    const char* next;             // the entry "next" then plays
    const char* previous;         // and "previous"; nullptr: nothing starts
};
void PrintTo(const RemovalCase& c, std::ostream* os) { *os << "line " << c.removed << " removed while line " << c.playing << " plays"; }

class Removal : public ::testing::TestWithParam<RemovalCase> {
protected:
    // Five entries a to e; returns the player after the removal.
    std::unique_ptr<Player> removeWhilePlaying(const RemovalCase& c) {
        // The form is tied to the sim inside the Player, so a Player must stay at one address; the
        // heap lets the helper hand it over without moving it.
        auto p = std::make_unique<Player>(5);
        p->sim.doubleClick(p->line(c.playing));
        p->sim.advance(1000);
        p->sim.click(p->line(c.removed));
        p->key(keys::kDelete);
        return p;
    }
    // The last five characters of C:\Music\c.mp3 are "c.mp3", and the first of them is the name.
    // This works for one-letter names with a three-letter extension.
    static std::string nameOf(const std::string& path) { return path.substr(path.size() - 5, 1); }
};

TEST_P(Removal, TheEntryGoesAndNextAndPreviousStepFromTheTrackThatPlayed) {
    const RemovalCase& c = GetParam();
    {
        // Next and Previous each need a player fresh from the removal, because either click
        // chooses a track and so changes where the other would step from. The block ends the first
        // player before the second is built.
        auto p = removeWhilePlaying(c);
        std::vector<std::string> names;
        for (const auto& path : p->form->playlist().pathList().entries()) names.push_back(nameOf(path));
        EXPECT_EQ(names, c.left) << "the path list";
        EXPECT_EQ(p->lines(), c.left) << "the list view in step";
        EXPECT_EQ(p->selected(), c.selectedAfter);
        EXPECT_EQ(testing::lastOpened(p->sim), p->paths[std::size_t(c.playing)]);
        EXPECT_EQ(p->mode(), MediaMode::Playing) << "the track plays on";

        p->sim.click(p->button(kNext));
        EXPECT_EQ(nameOf(testing::lastOpened(p->sim)), c.next);
    }
    auto p = removeWhilePlaying(c);
    // The double click has already opened a file, so the count is compared with its value from
    // before the click and not with zero.
    const int opensBefore = testing::opens(p->sim);
    p->sim.click(p->button(kPrevious));
    if (c.previous) {
        EXPECT_EQ(nameOf(testing::lastOpened(p->sim)), c.previous);
    } else {
        EXPECT_EQ(testing::opens(p->sim), opensBefore) << "nothing starts";
        EXPECT_EQ(p->selected(), -1);
        EXPECT_EQ(p->mode(), MediaMode::Playing);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Removal,
    ::testing::Values(RemovalCase{2, 0, {"b", "c", "d", "e"}, 0, "d", "b"},     // before the current
                      RemovalCase{2, 2, {"a", "b", "d", "e"}, 2, "d", "b"},     // the current
                      RemovalCase{2, 3, {"a", "b", "c", "e"}, 3, "e", "b"},     // after it
                      RemovalCase{0, 0, {"b", "c", "d", "e"}, 0, "b", nullptr}, // the current, at 0
                      RemovalCase{4, 4, {"a", "b", "c", "d"}, 3, "a", "d"},     // the current, last: wraps
                      RemovalCase{2, 4, {"a", "b", "c", "d"}, 3, "d", "b"}),    // the last, after it
    [](const ::testing::TestParamInfo<RemovalCase>& info) {
        return "line" + std::to_string(info.param.removed) + "WhileLine" + std::to_string(info.param.playing) + "Plays";
    });

TEST(Keyboard, RemovingAroundAGapKeepsNamingTheSameTracksUntilATrackIsChosen) {
    Player p(5);
    p.sim.doubleClick(p.line(2));   // c plays
    p.sim.click(p.line(2));
    p.key(keys::kDelete);           // a b d e, d selected
    p.sim.click(p.line(1));
    // The gap sat between b and d; with b gone as well it lies between a and d. `paths` still
    // holds all five files, so index 3 is d and index 0 is a.
    p.key(keys::kDelete);           // a d e: next d, previous a
    EXPECT_EQ(p.lines(), (std::vector<std::string>{"a", "d", "e"}));
    p.sim.click(p.button(kNext));
    EXPECT_EQ(testing::lastOpened(p.sim), p.paths[3]);
    p.sim.click(p.button(kPrevious));
    EXPECT_EQ(testing::lastOpened(p.sim), p.paths[0]) << "a chosen track closes the gap";
}

TEST(Keyboard, DeleteWithoutASelectionOrOnAnEmptyListDoesNothing) {
    Player p;
    // The click gives the list the focus, so the Delete below does reach it and finds no
    // selection.
    p.sim.click(p.line(0));
    p.form->playlist().listView().listBox()->selectLine(-1);
    p.key(keys::kDelete);
    EXPECT_EQ(p.lines().size(), 3u);
    EXPECT_EQ(p.form->playlist().pathList().entries().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        p.sim.click(p.line(0));
        p.key(keys::kDelete);
    }
    EXPECT_TRUE(p.lines().empty());
    EXPECT_EQ(p.selected(), -1);
    p.key(keys::kDelete);
    EXPECT_EQ(p.currentIndex(), -1) << "the first removal took the entry the index named";
}

}  // namespace
}  // namespace kestrune::app
