// Every outward point constant of every container against the line of its name in the string
// list that names that kind of point, as the executable carries the lists.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "display/display_panel.h"
#include "display/time_formatter.h"
#include "elements/container.h"
#include "panels/transport_panel.h"
#include "panels/volume_panel.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"

namespace kestrune::app {
namespace {

using elements::EventPoint;
using elements::VariablePoint;
using elements::WorkPoint;

// The string lists a container's face reads its work, event and variable points from.
struct Lists {
    const char* container;
    const char* work;
    const char* event;
    const char* variable;
};

// One constant made ready for checking: the list to load, the line its index points at, and the
// name that must stand there.
struct Named {
    const char* container;
    const char* list;
    std::uint16_t index;
    const char* name;
};

// The list a point is looked up in follows from its type.
Named named(const Lists& lists, WorkPoint point, const char* name) {
    // The overload, and with it the list, is picked by the point's type, so a row cannot name the
    // wrong kind of list. For the formatter's kPlays, a work point, the row becomes "Str2", its
    // index and "K_plays".
    return {lists.container, lists.work, point.index, name};
}
Named named(const Lists& lists, EventPoint point, const char* name) {
    return {lists.container, lists.event, point.index, name};
}
Named named(const Lists& lists, VariablePoint point, const char* name) {
    return {lists.container, lists.variable, point.index, name};
}

// Checks both ways. Each constant's index must hit its own name, and each list must have as many
// lines as it has constants here. As the names within a list differ, equal numbers leave no line
// without a constant.
TEST(OutwardPoints, EveryConstantIsTheLineOfItsNameInItsList) {
    namespace fp = display::time_points;
    namespace dp = display::display_points;
    namespace tp = panels::transport_points;
    namespace vp = panels::volume_points;
    // Two lists each for the formatter and the display panel and three each for the other two make
    // the 10 counted at the end.
    const Lists formatter{"time formatter", "Str2", "Str3", ""};
    const Lists display{"display panel", "Str4", "Str5", ""};
    const Lists volume{"volume panel", "Str6", "Str7", "Str8"};
    const Lists transport{"transport panel", "Str9", "Str10", "Str11"};
    // Kept by hand: a point added to a list needs its row here as well, or the size check below
    // fails for that list.
    const Named points[] = {
        named(formatter, fp::kPosition, "K_tekucshey_posizii"),
        named(formatter, fp::kLength, "K_dline_files"),
        named(formatter, fp::kPlays, "K_plays"),
        named(formatter, fp::kLengthText, "Polnaiy_posizia"),
        named(formatter, fp::kPositionText, "Otdelinaiy_posizia"),

        named(display, dp::kText, "Text"),
        named(display, dp::kTime, "Time"),
        named(display, dp::kLengthText, "Razmer_sempla"),
        named(display, dp::kOnClick, "onClick"),

        named(volume, vp::kWorkPlaceThumb, "perviy_zapuskposizia_polzunka"),
        named(volume, vp::kEventLevel, "gromkost"),
        named(volume, vp::kVariableLevel, "gromkosti"),

        named(transport, tp::kWorkPosition, "doPosition_position"),
        named(transport, tp::kWorkMax, "doMax_position"),
        named(transport, tp::kWorkVolumePosition, "doPosition_volum"),
        named(transport, tp::kWorkFirstStart, "k_perviy_zapusk"),
        named(transport, tp::kEventStop, "stop"),
        named(transport, tp::kEventPlay, "play"),
        named(transport, tp::kEventPrevious, "prewie"),
        named(transport, tp::kEventPause, "pause"),
        named(transport, tp::kEventNext, "next"),
        named(transport, tp::kEventMouseDown, "onMouseDown_position"),
        named(transport, tp::kEventMouseUp, "onMouseUp_position"),
        named(transport, tp::kEventVolumeLevel, "onPosition_volum"),
        named(transport, tp::kVariablePosition, "position_player"),
        named(transport, tp::kVariableVolumeLevel, "Position_volum"),
    };

    platform::sim::SimPlatform sim{resources::embeddedResources()};
    std::map<std::string, std::size_t> constantsPerList;
    for (const Named& p : points) {
        const auto names = elements::splitStringList(sim.resources().loadStringList(p.list));
        // Counted before the checks, by list and not by container, to be set against the size of
        // each list afterwards.
        ++constantsPerList[p.list];
        // Must come before the lookup, which would otherwise read past the end. A bad index ends
        // the test here, while a wrong name is only noted and the remaining rows are still
        // checked.
        ASSERT_LT(p.index, names.size()) << p.container << " " << p.name << " in " << p.list;
        EXPECT_EQ(names[p.index], p.name) << p.container << " point " << p.index << " of " << p.list;
    }
    // And no point of a list lacks its constant.
    for (const auto& [list, constants] : constantsPerList) {
        // Str2 has three rows above, so it must split into exactly three names; a fourth line
        // would fail here.
        EXPECT_EQ(elements::splitStringList(sim.resources().loadStringList(list)).size(), constants) << list;
    }
    // The loop above visits only lists that have a row, so a list that lost all its rows would go
    // unnoticed without this count.
    EXPECT_EQ(constantsPerList.size(), 10u) << "every list of points, Str2 to Str11";
}

}  // namespace
}  // namespace kestrune::app
