// tests/roads.txt is the wiring of the whole program as the code joins it now: built, started
// and with its state keeper, as the program entry makes it. When the wiring changes on purpose,
// write the file anew and review its diff:
//     KESTRUNE_WRITE_ROADS=1 build/native/tests/unit/unit_app --gtest_filter='Roads.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/main_form_container.h"
#include "app/state_keeper.h"
#include "elements/wiring_map.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"

namespace kestrune::app {
namespace {

std::string programRoads() {
    elements::wiring::Recording recording;
    platform::sim::SimPlatform sim{resources::embeddedResources()};
    std::string roads;
    {
        TClassMainForm_107D66C form(sim);
        StateKeeper keeper(sim, form);
        form.start();
        roads = recording.roads();
    }
    elements::setDeliveryEnabled(true);
    return roads;
}

TEST(Roads, TheCommittedMapIsWhatTheCodeJoins) {
    const std::string roads = programRoads();
    if (std::getenv("KESTRUNE_WRITE_ROADS")) {
        std::ofstream(KESTRUNE_ROADS_FILE, std::ios::binary) << roads;
        GTEST_SKIP() << "wrote " << KESTRUNE_ROADS_FILE;
    }
    std::ifstream file(KESTRUNE_ROADS_FILE, std::ios::binary);
    ASSERT_TRUE(file) << KESTRUNE_ROADS_FILE << " is missing";
    std::stringstream committed;
    committed << file.rdbuf();
    EXPECT_EQ(committed.str(), roads) << "the wiring changed: write the map anew (see the top of "
                                      << __FILE__ << ") and commit it with the change";
}

TEST(Roads, TheMapNamesEveryElementItReachesAndIsTheSameEachTime) {
    const std::string roads = programRoads();
    EXPECT_EQ(roads, programRoads()) << "the map must not depend on addresses";
    EXPECT_EQ(roads.find("(?)"), std::string::npos) << "a road reaches something the map cannot name";
    for (const char* road : {"road playButton.onClick", "road volumeTrack.onMouseDown", "road dropTarget.onDropFile",
                             "road positionTimer.onTimer", "road mediaPlayer.onEndPlay", "road keyboard.onPlay",
                             "road listView.onDblClick", "road stateKeeper reads"})
        EXPECT_NE(roads.find(std::string(road) + "\n"), std::string::npos) << road;
}

}  // namespace
}  // namespace kestrune::app
