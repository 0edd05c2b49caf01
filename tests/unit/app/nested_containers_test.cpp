// The nested containers' faces carry the point names of their own string lists, and each
// visual one makes its panel window inside the window it is given.
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "display/display_panel.h"
#include "display/time_formatter.h"
#include "elements/init_list.h"
#include "panels/transport_panel.h"
#include "panels/volume_panel.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"

namespace kestrune {
namespace {

using Names = std::vector<std::string>;

TEST(NestedContainers, FacesAreNamedByTheirOwnStringLists) {
    elements::setDeliveryEnabled(true);
    platform::sim::SimPlatform sim{resources::embeddedResources()};
    app::THIMainForm form(sim);
    form.width = 244;
    form.height = 324;
    // The window has to exist before the creators run, because the visual containers make their
    // panels inside it.
    form.init();

    struct Case {
        const char* container;
        elements::THIMultiElementEx::Creator creator;
        // Order counts, since the vectors are compared whole: a name's place is its point's index,
        // so "K_dline_files" has to be work point 1 of the time formatter.
        Names work, events, variables;
    };
    // All three visual creators get the form itself, so the volume panel is built here directly in
    // the main window and not inside a transport panel.
    elements::THIWin& parent = form;
    const Case cases[] = {
        {"time formatter", display::timeFormatterCreator(sim),
         {"K_tekucshey_posizii", "K_dline_files", "K_plays"}, {"Polnaiy_posizia", "Otdelinaiy_posizia"}, {}},
        {"display panel", display::displayPanelCreator(sim, parent), {"Text", "Time", "Razmer_sempla"}, {"onClick"}, {}},
        {"transport panel", panels::transportPanelCreator(sim, parent),
         {"doPosition_position", "doMax_position", "doPosition_volum", "k_perviy_zapusk"},
         {"stop", "play", "prewie", "pause", "next", "onMouseDown_position", "onMouseUp_position", "onPosition_volum"},
         {"position_player", "Position_volum"}},
        {"volume panel", panels::volumePanelCreator(sim, parent), {"perviy_zapuskposizia_polzunka"}, {"gromkost"},
         {"gromkosti"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.container);
        elements::THIMultiElementEx host;
        // The creator returns the container and hands the face back through this reference;
        // starting from null shows that it really was filled in.
        elements::THIEditMultiEx* face = nullptr;
        // Declared after the host and so destroyed before it, at the end of each round, before the
        // next case builds.
        std::unique_ptr<elements::Container> built = c.creator(host, face);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->workPoints(), c.work);
        EXPECT_EQ(face->eventPoints(), c.events);
        EXPECT_EQ(face->variablePoints(), c.variables);
        // There is no column for data points because none of the four containers may have any.
        EXPECT_TRUE(face->dataPoints().empty());
    }
    elements::discardInitList();
}

}  // namespace
}  // namespace kestrune
