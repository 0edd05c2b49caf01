// Hand-overs between launches: a window that listens takes the paths whole, answers at once
// and has them from its loop afterwards, in one piece however many messages they took;
// without a listening window nothing takes them. A launch's first hand-over claims the start,
// after waiting for another launch that holds it to let it go, by its end or by dying.
#include <string>
#include <vector>

#include "driver.h"
#include "platform/cp1251.h"

namespace kestrune::contract {
namespace {

using Paths = std::vector<std::string>;

// Each test sends paths through handOver and reads them back from taken, which the listen callback
// fills while driver->pass runs the loop. The listening handle is a local of the test body, so it
// goes before the window and the vector its callback writes to.
class HandoverContract : public Contract {
protected:
    void SetUp() override {
        platform::TopLevelParams params;
        params.outer = {100, 100, 244, 324};
        params.caption1251 = platform::win1251("Кестрюн");
        main = os.windows().createTopLevel(params);
        main->setVisible(true);
        driver->pass(300);
    }
    std::unique_ptr<platform::Window> main;
    std::vector<Paths> taken;
};

TEST_F(HandoverContract, AListeningWindowTakesThePathsWholeFromItsLoop) {
    const std::string folder = driver->scratchFolder();
    // The paths cover spaces, Cyrillic, Chinese with an emoji outside the 16-bit range, and a name
    // of 304 characters, longer than the classic MAX_PATH of 260.
    const Paths paths = {folder + "\\a.wav", folder + "\\Песня с пробелами.mp3", folder + "\\中文 😀",
                         std::string(300, 'x') + ".mp3"};
    EXPECT_FALSE(os.handovers().handOver(paths, 2000)) << "no window listens yet";

    auto listening = os.handovers().listen(*main, [this](const Paths& p) { taken.push_back(p); });
    EXPECT_TRUE(os.handovers().handOver(paths, 2000));
    // The callback appends to taken, so an empty vector here proves that the answer did not wait
    // for the callback to run.
    EXPECT_TRUE(taken.empty()) << "the sender has its answer before the paths are used";
    driver->pass(200);
    EXPECT_EQ(taken, std::vector<Paths>{paths});

    EXPECT_TRUE(os.handovers().handOver({paths[0]}, 2000));
    driver->pass(200);
    EXPECT_EQ(taken, (std::vector<Paths>{paths, {paths[0]}}));

    listening.reset();
    EXPECT_FALSE(os.handovers().handOver(paths, 2000)) << "withdrawn";
    // The loop runs once more so that a delivery still queued after the withdrawal would show up
    // as a third entry.
    driver->pass(200);
    EXPECT_EQ(taken.size(), 2u);
}

TEST_F(HandoverContract, NoPathsAndPathsPastTheBoundAreNotHandedOver) {
    auto listening = os.handovers().listen(*main, [this](const Paths& p) { taken.push_back(p); });
    EXPECT_FALSE(os.handovers().handOver({}, 2000));
    // One path of 204,800 characters takes 409,600 bytes as UTF-16, more than a whole 256 KiB
    // message, and a path is not split.
    EXPECT_FALSE(os.handovers().handOver({std::string(200 * 1024, 'a')}, 2000));
    driver->pass(200);
    EXPECT_TRUE(taken.empty());
}

TEST_F(HandoverContract, PathsPastOneMessageArriveAsOneHandOverInOrder) {
    auto listening = os.handovers().listen(*main, [this](const Paths& p) { taken.push_back(p); });
    // Paths of 203 units: 642 fill a message of 256 KiB, so 1,500 take three.
    Paths paths;
    // Counting from 100000 keeps the number at six digits, so each path has 3 + 6 + 190 + 4 = 203
    // units; the distinct numbers make a swapped or lost piece visible.
    for (int k = 0; k < 1500; ++k) paths.push_back("C:\\" + std::to_string(100000 + k) + std::string(190, 'x') + ".wav");
    EXPECT_TRUE(os.handovers().handOver(paths, 2000));
    driver->pass(200);
    EXPECT_EQ(taken, std::vector<Paths>{paths});
    // A single path after a hand-over in pieces shows that no earlier piece is left to be joined
    // to it.
    EXPECT_TRUE(os.handovers().handOver({paths[7]}, 2000)) << "the next hand-over stands alone";
    driver->pass(200);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[1], Paths{paths[7]});
}

TEST_F(HandoverContract, AHandOverClaimsTheStartWhichEndStartLetsGo) {
    EXPECT_FALSE(driver->startHeld());
    EXPECT_FALSE(os.handovers().handOver({}, 2000)) << "no paths";
    // Both hand-overs here return false, so only startHeld can show the claim.
    EXPECT_TRUE(driver->startHeld()) << "claimed by a hand-over without paths too";
    EXPECT_FALSE(os.handovers().handOver({}, 2000)) << "a launch that holds it does not wait for itself";
    os.handovers().endStart();
    EXPECT_FALSE(driver->startHeld());
}

TEST_F(HandoverContract, AHandOverWaitsUntilTheLaunchThatHoldsTheStartEndsOrDies) {
    auto listening = os.handovers().listen(*main, [this](const Paths& p) { taken.push_back(p); });
    const std::string path = driver->scratchFolder() + "\\a.wav";
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "it dies" : "it ends");
        driver->anotherLaunchHoldsTheStart(600, dies);
        ASSERT_TRUE(driver->startHeld());
        // Checked just before the call, so the letting go seen after it must have happened during
        // handOver.
        ASSERT_FALSE(driver->anotherLaunchLetGo());
        EXPECT_TRUE(os.handovers().handOver({path}, 2000));
        EXPECT_TRUE(driver->anotherLaunchLetGo()) << "the hand-over waited for it";
        EXPECT_TRUE(driver->startHeld()) << "held by this launch now";
        // The claim must be released before the next round, where the other launch has to hold the
        // start itself.
        os.handovers().endStart();
        EXPECT_FALSE(driver->startHeld());
    }
    // The rounds never call pass, so both hand-overs may be waiting here; they must still arrive
    // as two entries, not one merged list.
    driver->pass(200);
    EXPECT_EQ(taken, (std::vector<Paths>{{path}, {path}}));
}

}  // namespace
}  // namespace kestrune::contract
