// Files from outside the program: the paths on its command line and those a later launch hands
// over take the drop road, and the first entry they add plays by the double click's road.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/main_form_container.h"
#include "app/run_program.h"
#include "platform/cp1251.h"
#include "platform/handover_message.h"
#include "platform/sim/sim_handovers.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"
#include "player_log.h"

namespace kestrune::app {
namespace {

using platform::sim::SimPlatform;
using Lines = std::vector<std::string>;

// Starts the player on simulated platforms and checks which lines its list shows, which track
// plays and whether a window appears. The command-line tests run one program per case, read its
// window from inside the message loop and close it there. The hand-over tests keep one window
// alive and join a second platform to its session: the second passes on its paths and ends, and
// the first lists them once its own loop is advanced. The last tests cover the claim on the start,
// which makes one launch wait while another is still building its window.
constexpr const char* kCaption = "Kestrune v-0.4.6 (By Tavenor)";

// A: a track; b.WAV and c.Flac: tracks with their extensions in capitals; d.mp4: an extension
// the player does not take; an album folder; a playlist whose entries are not all tracks and
// not all there.
void fillDisk(SimPlatform& sim) {
    sim.declareMedium("C:\\Music\\a.wav", 20000);
    sim.declareMedium("C:\\Music\\b.WAV", 20000);
    sim.declareMedium("C:\\Music\\c.Flac", 20000);
    sim.addFile("C:\\Music\\d.mp4");
    sim.declareMedium("C:\\Music\\Album\\1.mp3", 30000);
    sim.addFile("C:\\Music\\Album\\notes.txt");
    sim.declareMedium("C:\\Music\\Album\\sub\\2.wma", 40000);
    // The blank line at the end counts as an entry: the file yields "1", "gone" and an empty line,
    // since playlist entries are listed without a look at the disk.
    sim.addFile("C:\\Lists\\mix.plsg", "C:\\Music\\Album\\1.mp3\r\nD:\\gone.xyz\r\n\r\n");
}

// Looks through the direct children only and returns the first list box, or 0 if there is none.
platform::NativeHandle listBoxOf(SimPlatform& sim, platform::NativeHandle main) {
    for (auto child : sim.info(main).children)
        if (sim.info(child).kind == platform::sim::WindowKind::ListBox) return child;
    return 0;
}

// What a launch's window showed once its start was over.
struct Seen {
    // A launch whose loop never ran leaves these defaults behind, so a check that window is true
    // also catches a start that ended early.
    bool window = false;
    Lines lines;
    int selected = -1;
    std::string opened;
    bool playing = false;
};

// Runs the program on sim and copies out what its window shows from inside the message loop,
// because no window may be left once runProgram returns. Closing the window has to stay the
// driver's last step: the list and the devices are read while it still stands.
Seen runLaunch(SimPlatform& sim) {
    Seen seen;
    sim.setLoopDriver([&](SimPlatform& s) {
        const auto main = s.findTopLevel(kCaption);
        // A failed ASSERT returns from this lambda only; runProgram carries on and the caller gets
        // the defaults in Seen.
        ASSERT_TRUE(main.has_value());
        seen.window = s.info(*main).visible;
        const auto box = s.listBox(listBoxOf(s, *main));
        seen.lines = box.lines;
        seen.selected = box.selected;
        seen.opened = testing::lastOpened(s);
        for (auto device : s.openDevices()) seen.playing = seen.playing || s.media().mode(device) == platform::MediaMode::Playing;
        s.closeWindow(*main);
    });
    EXPECT_EQ(runProgram(sim), 0);
    EXPECT_TRUE(sim.topLevels().empty()) << "no window outlives the program";
    return seen;
}

TEST(CommandLine, EachPathTakesTheDropRoadAndTheFirstEntryAddedPlays) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* currentFolder;
        Lines lines;
        const char* opened;   // nullptr: nothing plays
    };
    // The current folder matters only to the relative paths: from C:\Music, "..\Lists\mix.plsg"
    // becomes C:\Lists\mix.plsg and adds its three entries after "2". An argument that names
    // nothing on the disk adds no line, while a missing entry inside a playlist does, as "gone"
    // shows.
    const Case cases[] = {
        {"a file and a folder, as a drop of both", {"C:\\Music\\a.wav", "C:\\Music\\Album"}, "C:\\",
         {"a", "1", "2"}, "C:\\Music\\a.wav"},
        {"a folder first: its first track plays", {"C:\\Music\\Album", "C:\\Music\\a.wav"}, "C:\\",
         {"1", "2", "a"}, "C:\\Music\\Album\\1.mp3"},
        {"an extension the player does not take adds nothing", {"C:\\Music\\d.mp4", "C:\\Music\\a.wav"}, "C:\\",
         {"a"}, "C:\\Music\\a.wav"},
        {"an extension in capitals is taken as any track", {"C:\\Music\\b.WAV", "C:\\Music\\a.wav"}, "C:\\",
         {"b", "a"}, "C:\\Music\\b.WAV"},
        {"so is a kind the media framework plays, which opens on the MPEG-video device",
         {"C:\\Music\\c.Flac", "C:\\Music\\a.wav"}, "C:\\", {"c", "a"}, "C:\\Music\\c.Flac type mpegvideo"},
        {"a playlist adds its entries in its place, untested", {"C:\\Music\\a.wav", "C:\\Lists\\mix.plsg"}, "C:\\",
         {"a", "1", "gone", ""}, "C:\\Music\\a.wav"},
        {"a playlist first: its first entry plays", {"C:\\Lists\\mix.plsg"}, "C:\\",
         {"1", "gone", ""}, "C:\\Music\\Album\\1.mp3"},
        {"paths that name nothing are passed over", {"C:\\nothing.mp3", "C:\\Lists\\none.plsg", " ", "",
         "C:\\Music\\a.wav"}, "C:\\", {"a"}, "C:\\Music\\a.wav"},
        {"only paths that name nothing: an empty list, nothing plays", {"C:\\nothing.mp3"}, "C:\\", {}, nullptr},
        {"relative paths are made whole against the launching folder", {"Album\\sub\\2.wma", "..\\Lists\\mix.plsg"},
         "C:\\Music", {"2", "1", "gone", ""}, "C:\\Music\\Album\\sub\\2.wma"},
        {"\"/ih\" after a path is a path like any other", {"a.wav", "/ih"}, "C:\\Music", {"a"}, "C:\\Music\\a.wav"},
        {"a device's name, in any folder, is the device, which no road adds",
         {"nul.wav", "C:\\Music\\COM1.mp3", "Aux .wav", "a.wav"}, "C:\\Music", {"a"}, "C:\\Music\\a.wav"},
        {"no arguments: the window as always", {}, "C:\\", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a platform of its own, so the list starts empty and the first entry added
        // has index 0.
        SimPlatform sim(resources::embeddedResources(), c.arguments);
        fillDisk(sim);
        sim.setCurrentFolder(c.currentFolder);
        const Seen seen = runLaunch(sim);
        EXPECT_TRUE(seen.window);
        EXPECT_TRUE(sim.messageBoxes().empty());
        EXPECT_EQ(seen.lines, c.lines);
        // The null test has to come first, as comparing a std::string with a null pointer is
        // undefined; "" stands for no track opened.
        EXPECT_EQ(seen.opened, c.opened ? c.opened : "");
        EXPECT_EQ(seen.playing, c.opened != nullptr);
        // Playing by the double click's road also selects the line, so the selection is 0 when
        // something plays and -1 when nothing was added.
        EXPECT_EQ(seen.selected, c.opened ? 0 : -1);
    }
}

TEST(CommandLine, SlashIhFirstShowsOnlyTheMessageWhateverFollows) {
    // The first element spells out its type because a bare brace list gives the loop nothing to
    // deduce from; the second then takes the same type.
    for (const auto& arguments : {std::vector<std::string>{"/ih"}, {"/ih", "C:\\Music\\a.wav", "C:\\Music\\Album"}}) {
        SCOPED_TRACE(arguments.size());
        SimPlatform sim(resources::embeddedResources(), arguments);
        fillDisk(sim);
        bool loopRan = false;
        sim.setLoopDriver([&](SimPlatform&) { loopRan = true; });
        EXPECT_EQ(runProgram(sim), 0);
        ASSERT_EQ(sim.messageBoxes().size(), 1u);
        EXPECT_EQ(sim.messageBoxes()[0].title1251, "Kestrune Studio Info");
        EXPECT_FALSE(loopRan);
        EXPECT_TRUE(sim.topLevels().empty());
        // An empty media log shows that the paths after "/ih" were not even opened.
        EXPECT_TRUE(sim.mediaLog().empty());
    }
}

// A Kestrune window runs with two tracks, the first playing; later launches run beside it.
class SecondLaunch : public ::testing::Test {
protected:
    // Leaves "x" and "y" in the list with x.mp3 playing, so lines added later start at index 2.
    // The form is started directly instead of through runProgram, and its loop moves only when a
    // test calls advance.
    void SetUp() override {
        fillDisk(running);
        running.declareMedium("C:\\Old\\x.mp3", 50000);
        running.declareMedium("C:\\Old\\y.mp3", 50000);
        form = std::make_unique<TClassMainForm_107D66C>(running);
        form->start();
        form->openPaths({"C:\\Old\\x.mp3", "C:\\Old\\y.mp3"});
        running.advance(1000);
        ASSERT_EQ(testing::lastOpened(running), "C:\\Old\\x.mp3");
    }
    // The form goes while its platform still exists. The delivery switch belongs to the elements
    // namespace and not to the fixture, so it is turned on again for the next test.
    void TearDown() override {
        form.reset();
        elements::setDeliveryEnabled(true);
    }
    // Builds a second platform with its own arguments and its own copy of the disk, then joins it
    // to the running session, through which the two can reach each other. Files a test adds to one
    // disk are not on the other.
    std::unique_ptr<SimPlatform> launch(std::vector<std::string> arguments) {
        auto later = std::make_unique<SimPlatform>(resources::embeddedResources(), std::move(arguments));
        fillDisk(*later);
        later->joinSession(running);
        return later;
    }
    platform::NativeHandle main() { return form->mainForm().window()->handle(); }
    Lines lines() { return running.listBox(form->playlist().listView().listBox()->handle()).lines; }
    int selected() { return running.listBox(form->playlist().listView().listBox()->handle()).selected; }

    // Declared before form so that it is destroyed after it; the form is built on this platform.
    SimPlatform running{resources::embeddedResources()};
    std::unique_ptr<TClassMainForm_107D66C> form;
};

TEST_F(SecondLaunch, HandsItsPathsToTheRunningWindowAndEndsWithoutOne) {
    auto later = launch({"Album", "a.wav"});
    // The names are relative to the later launch's folder, which the running window does not
    // share, so they must be whole by the time they arrive: "Album" becomes C:\Music\Album.
    later->setCurrentFolder("C:\\Music");
    bool loopRan = false;
    later->setLoopDriver([&](SimPlatform&) { loopRan = true; });
    running.setLoopDriver(nullptr);

    EXPECT_EQ(runProgram(*later), 0);
    EXPECT_FALSE(loopRan);
    EXPECT_TRUE(later->topLevels().empty()) << "no window of its own, not even for a moment";
    EXPECT_EQ(lines(), (Lines{"x", "y"})) << "the paths arrive from the running window's loop";
    EXPECT_EQ(running.foreground(), main()) << "the running window comes to the front";

    // Cleared so that the first entry seen afterwards is the first thing the hand-over caused.
    running.clearMediaLog();
    // Advancing by 0 lets the running loop take what is waiting without moving the clock.
    running.advance(0);
    EXPECT_EQ(lines(), (Lines{"x", "y", "1", "2", "a"}));
    // Index 2 is "1", the first line added after "x" and "y".
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(running.mediaLog().front(), "close wait") << "the old track stops, as on a double click";
    EXPECT_EQ(running.openDevices().size(), 1u);
    EXPECT_EQ(testing::lastOpened(running), "C:\\Music\\Album\\1.mp3");
    EXPECT_EQ(testing::playerMode(running, *form), platform::MediaMode::Playing);
}

TEST_F(SecondLaunch, AWindowThatDoesNotAnswerLeavesTheLaunchToOpenItsOwn) {
    running.setHandoversAnswered(false);
    auto later = launch({"C:\\Music\\a.wav"});
    const Seen seen = runLaunch(*later);
    EXPECT_TRUE(seen.window);
    EXPECT_EQ(seen.lines, (Lines{"a"}));
    EXPECT_EQ(seen.opened, "C:\\Music\\a.wav");
    // Gives the running loop its chance, so that a path both handed over and opened by the launch
    // itself would show up here.
    running.advance(0);
    EXPECT_EQ(lines(), (Lines{"x", "y"}));
}

TEST_F(SecondLaunch, ALaunchWithoutPathsStartsAWindowOfItsOwn) {
    auto later = launch({});
    const Seen seen = runLaunch(*later);
    EXPECT_TRUE(seen.window);
    EXPECT_TRUE(seen.lines.empty());
    running.advance(0);
    EXPECT_EQ(lines(), (Lines{"x", "y"}));
}

TEST_F(SecondLaunch, OnlyAWellFormedMessageReachesTheList) {
    const std::string good = *platform::handoverBody({"C:\\Music\\a.wav"});
    struct Case {
        const char* name;
        std::uint32_t tag;
        std::string body;
        bool taken;
    };
    // The refused bodies each break one thing: the last two bytes cut off, the tag changed in its
    // lowest bit, or a body six bytes over the limit. The oversized one passes explicit lengths,
    // since a std::string made from a plain literal would stop at its first zero byte.
    const Case cases[] = {
        {"well formed", platform::kHandoverTag, good, true},
        {"truncated", platform::kHandoverTag, good.substr(0, good.size() - 2), false},
        {"another tag", platform::kHandoverTag ^ 1, good, false},
        {"oversized", platform::kHandoverTag,
         std::string("\x01\0\0\0", 4) + std::string(platform::kLargestHandover, 'a') + std::string("\0\0", 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one running window, so the list is read anew each time: the first case
        // has already added "a" when the refused ones run.
        const Lines before = lines();
        EXPECT_EQ(running.sendHandoverMessage(c.tag, c.body), c.taken);
        // Needed for the refused messages too, as it shows that nothing was left waiting.
        running.advance(0);
        if (c.taken) {
            EXPECT_EQ(lines().size(), before.size() + 1);
            EXPECT_EQ(lines().back(), "a");
            EXPECT_EQ(testing::lastOpened(running), "C:\\Music\\a.wav");
        } else {
            EXPECT_EQ(lines(), before);
        }
    }
}

TEST_F(SecondLaunch, DevicesNamedAreDroppedAsOnTheCommandLine) {
    auto later = launch({"nul.wav", "C:\\Music\\com1.mp3", "a.wav", "C:\\Music\\LPT2.wav"});
    later->setCurrentFolder("C:\\Music");
    EXPECT_EQ(runProgram(*later), 0);
    running.advance(0);
    EXPECT_EQ(lines(), (Lines{"x", "y", "a"}));
}

// Relative names made whole in a deep folder: 1,500 of them take three messages.
TEST_F(SecondLaunch, PathsPastOneMessageAreListedInTheirOrderAndTheFirstOfThemPlays) {
    // The folder is 189 characters long, which makes the whole paths far longer than the names on
    // the command line.
    const std::string folder = "C:\\Music\\" + std::string(180, 'f');
    std::vector<std::string> names;
    Lines expected = {"x", "y"};
    for (int k = 1; k <= 1500; ++k) {
        names.push_back(std::to_string(k) + ".wav");
        expected.push_back(std::to_string(k));
    }
    auto later = launch(names);
    // The launch plays nothing, so plain files do on its disk; the running window has to open one,
    // so its disk gets media with a length.
    for (const auto& name : names) later->addFile(folder + "\\" + name);
    for (const auto& name : names) running.declareMedium(folder + "\\" + name, 20000);
    later->setCurrentFolder(folder);
    std::size_t whole = 0;
    // Counts two bytes a character, with the backslash and one more character for each path:
    // "1.wav" comes to 2 * (189 + 2 + 5) = 392 bytes. The sum must exceed two full messages, or
    // the test would not reach a third.
    for (const auto& name : names) whole += 2 * (folder.size() + 2 + name.size());
    ASSERT_GT(whole, 2 * platform::kLargestHandover);

    EXPECT_EQ(runProgram(*later), 0);
    EXPECT_TRUE(later->topLevels().empty());
    running.advance(0);
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(selected(), 2);
    // If each message played its own first entry, a later track would be the last one opened.
    EXPECT_EQ(testing::lastOpened(running), folder + "\\1.wav") << "one hand-over: only its first plays";
}

TEST_F(SecondLaunch, ALaunchThatHandedOverHoldsTheStartUntilItEnds) {
    auto later = launch({"C:\\Music\\a.wav"});
    EXPECT_EQ(runProgram(*later), 0);
    EXPECT_TRUE(later->holdsStart()) << "as the process holds it until it is gone";
    // Destroying the platform plays the part of the process ending, and that is what releases the
    // claim.
    later.reset();
    EXPECT_FALSE(running.startHeld());
}

TEST_F(SecondLaunch, ALaunchLetsTheStartGoBeforeItsLoopRuns) {
    auto later = launch({});
    // Starts as true so that the test fails if the loop never runs.
    bool heldInLoop = true;
    later->setLoopDriver([&](SimPlatform& s) {
        heldInLoop = s.startHeld();
        const auto main = s.findTopLevel(kCaption);
        ASSERT_TRUE(main.has_value());
        s.closeWindow(*main);
    });
    EXPECT_EQ(runProgram(*later), 0);
    EXPECT_FALSE(heldInLoop);
}

// Two launches at once: the first has claimed the start and builds its window, slowly; the
// second waits for it. The first then either ends its start, listening, or dies before it.
TEST(LaunchesAtOnce, TheLaterWaitsForTheFirstWindowOrBuildsItsOwnWhenTheFirstDies) {
    for (const bool firstDies : {false, true}) {
        SCOPED_TRACE(firstDies ? "the first dies" : "the first ends its start");
        auto first = std::make_unique<SimPlatform>(resources::embeddedResources());
        fillDisk(*first);
        // The false result means nothing was handed over, which leaves this launch to build its
        // own window.
        EXPECT_FALSE(first->handovers().handOver({}, 0)) << "no paths: it claims the start only";
        ASSERT_TRUE(first->holdsStart());
        std::unique_ptr<TClassMainForm_107D66C> form;
        SimPlatform later(resources::embeddedResources(), {"C:\\Music\\Album", "C:\\Music\\b.WAV"});
        fillDisk(later);
        later.joinSession(*first);
        int looks = 0;
        // Called at each look while the later launch waits. When the first dies, one look is
        // enough. Otherwise look 1 builds the first's window and opens a.wav, looks 2 to 149
        // change nothing, and look 150 ends the start, so a window that already exists does not
        // cut the wait short.
        later.setStartWait([&] {
            ++looks;
            if (firstDies) {
                first.reset();
                return;
            }
            if (!form) {
                form = std::make_unique<TClassMainForm_107D66C>(*first);
                form->start();
                form->openPaths({"C:\\Music\\a.wav"});
            } else if (looks == 150) {   // three seconds of looks after its window listened
                first->handovers().endStart();
            }
        });
        if (firstDies) {
            const Seen seen = runLaunch(later);
            EXPECT_EQ(looks, 1);
            EXPECT_EQ(seen.lines, (Lines{"1", "2", "b"}));
            EXPECT_EQ(seen.opened, "C:\\Music\\Album\\1.mp3");
            // The rest of the body uses first and form, and neither exists on this branch.
            continue;
        }
        later.setLoopDriver([](SimPlatform&) { ADD_FAILURE() << "a window of its own"; });
        EXPECT_EQ(runProgram(later), 0);
        EXPECT_EQ(looks, 150) << "it waited as long as the first held the start";
        EXPECT_TRUE(later.topLevels().empty());
        first->advance(0);
        const auto box = first->listBox(form->playlist().listView().listBox()->handle());
        EXPECT_EQ(box.lines, (Lines{"a", "1", "2", "b"})) << "the first's own paths first";
        EXPECT_EQ(box.selected, 1);
        EXPECT_EQ(testing::lastOpened(*first), "C:\\Music\\Album\\1.mp3");
        // There is no fixture here, so the clean-up that TearDown does elsewhere is done by hand.
        form.reset();
        elements::setDeliveryEnabled(true);
    }
}

TEST(LaunchesAtOnce, ALaunchThatWaitsForAStartNeverLetGoThrows) {
    SimPlatform first(resources::embeddedResources());
    first.handovers().handOver({}, 0);
    SimPlatform later(resources::embeddedResources(), {"C:\\Music\\a.wav"});
    later.joinSession(first);
    int looks = 0;
    later.setStartWait([&] { ++looks; });
    // Calls handOver directly so that the exception reaches the test without passing through
    // runProgram. The limit on looks turns an endless wait into a std::logic_error, thrown after
    // exactly kMaxLooks looks.
    EXPECT_THROW(later.handovers().handOver({"C:\\Music\\a.wav"}, 0), std::logic_error);
    EXPECT_EQ(looks, platform::sim::SimHandovers::kMaxLooks);
}

TEST_F(SecondLaunch, NoHandOverReachesAWindowThatHasClosed) {
    ASSERT_TRUE(running.closeWindow(main()));
    // Destroys the form after its window has closed; the reset in TearDown then finds an empty
    // pointer and does nothing.
    form.reset();
    auto later = launch({"C:\\Music\\a.wav"});
    const Seen seen = runLaunch(*later);
    EXPECT_EQ(seen.lines, (Lines{"a"}));
}

}  // namespace
}  // namespace kestrune::app
