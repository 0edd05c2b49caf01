// The program entry's two roads, chosen by the first argument.
#include <gtest/gtest.h>

#include "app/run_program.h"
#include "platform/cp1251.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"

namespace kestrune::app {
namespace {

using platform::sim::SimPlatform;

TEST(RunProgram, ExactSlashIhShowsOnlyTheMessageOtherwiseThePlayerRunsAndEndsWithZero) {
    struct Case {
        std::vector<std::string> arguments;
        bool messageOnly;
    };
    // The whole first argument has to match, case included: "/IH", "-ih" and "/ih2" start the
    // player, and so does "/ih" in second place. Arguments after a leading "/ih" change nothing.
    const Case cases[] = {
        {{"/ih"}, true},
        {{"/ih", "x", "y"}, true},
        {{"/IH"}, false},
        {{"-ih"}, false},
        {{"/ih2"}, false},
        {{"x", "/ih"}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        std::string label;
        for (const auto& a : c.arguments) label += "[" + a + "]";
        SCOPED_TRACE(label);
        SimPlatform sim(resources::embeddedResources(), c.arguments);
        bool sawPlayer = false;
        // Set before runProgram, which does not return until the program is over. A failed ASSERT
        // in here leaves only the lambda, so sawPlayer stays false and the check after the run
        // fails too.
        sim.setLoopDriver([&](SimPlatform& s) {
            auto main = s.findTopLevel("Kestrune v-0.4.6 (By Tavenor)");
            ASSERT_TRUE(main.has_value());
            sawPlayer = s.info(*main).visible;
            s.closeWindow(*main);
        });

        EXPECT_EQ(runProgram(sim), 0);

        if (c.messageOnly) {
            // An ASSERT, since the lines below index the first box.
            ASSERT_EQ(sim.messageBoxes().size(), 1u);
            EXPECT_EQ(sim.messageBoxes()[0].text1251, platform::win1251("Сделано в Kestrune Studio."));
            // The same text as raw bytes, so that a mistake in win1251 cannot pass by agreeing
            // with itself.
            EXPECT_EQ(sim.messageBoxes()[0].text1251,
                      "\xD1\xE4\xE5\xEB\xE0\xED\xEE \xE2 Kestrune Studio.");
            EXPECT_EQ(sim.messageBoxes()[0].title1251, "Kestrune Studio Info");
            EXPECT_FALSE(sawPlayer);
        } else {
            EXPECT_TRUE(sim.messageBoxes().empty());
            EXPECT_TRUE(sawPlayer);
            EXPECT_TRUE(sim.quitPosted());
        }
        // Holds on both roads.
        EXPECT_TRUE(sim.topLevels().empty()) << "no window outlives the program";
    }
}

}  // namespace
}  // namespace kestrune::app
