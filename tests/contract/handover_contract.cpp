// Hand-overs between launches: a window that listens takes the paths whole, answers at once
// and has them from its loop afterwards; without a listening window nothing takes them.
#include <string>
#include <vector>

#include "driver.h"
#include "platform/cp1251.h"

namespace kestrune::contract {
namespace {

using Paths = std::vector<std::string>;

// Gives each test a visible top-level window that does not listen yet, and a record of what
// arrives.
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
    // One entry per hand-over, so the tests see how paths were grouped as well as which came.
    std::vector<Paths> taken;
};

TEST_F(HandoverContract, AListeningWindowTakesThePathsWholeFromItsLoop) {
    // The names reach outside Windows-1251, and the last is 304 characters long, past the classic
    // MAX_PATH of 260.
    const std::string folder = driver->scratchFolder();
    const Paths paths = {folder + "\\a.wav", folder + "\\Песня с пробелами.mp3", folder + "\\中文 😀",
                         std::string(300, 'x') + ".mp3"};
    EXPECT_FALSE(os.handovers().handOver(paths, 2000)) << "no window listens yet";

    auto listening = os.handovers().listen(*main, [this](const Paths& p) { taken.push_back(p); });
    EXPECT_TRUE(os.handovers().handOver(paths, 2000));
    // The callback must not run inside handOver; it runs once pass() lets the loop dispatch.
    EXPECT_TRUE(taken.empty()) << "the sender has its answer before the paths are used";
    driver->pass(200);
    EXPECT_EQ(taken, std::vector<Paths>{paths});

    EXPECT_TRUE(os.handovers().handOver({paths[0]}, 2000));
    driver->pass(200);
    EXPECT_EQ(taken, (std::vector<Paths>{paths, {paths[0]}}));

    // Dropping the handle ends the listening while the window itself stays open.
    listening.reset();
    EXPECT_FALSE(os.handovers().handOver(paths, 2000)) << "withdrawn";
    driver->pass(200);
    // Still the two earlier deliveries: the refused one must not turn up late.
    EXPECT_EQ(taken.size(), 2u);
}

TEST_F(HandoverContract, NoPathsAndPathsPastTheBoundAreNotHandedOver) {
    auto listening = os.handovers().listen(*main, [this](const Paths& p) { taken.push_back(p); });
    // A window is listening here, so the refusals come from the paths themselves: an empty list,
    // then a single path of 204800 characters.
    EXPECT_FALSE(os.handovers().handOver({}, 2000));
    EXPECT_FALSE(os.handovers().handOver({std::string(200 * 1024, 'a')}, 2000));
    driver->pass(200);
    EXPECT_TRUE(taken.empty());
}

}  // namespace
}  // namespace kestrune::contract
