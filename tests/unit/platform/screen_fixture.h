// A main window with a panel, a list box and a push button, and a log of what their callbacks
// receive ("panel down 0 5,6", "button click", ...).
#ifndef KESTRUNE_TESTS_UNIT_PLATFORM_SCREEN_FIXTURE_H
#define KESTRUNE_TESTS_UNIT_PLATFORM_SCREEN_FIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"

namespace kestrune::platform::sim {

// Members are destroyed in reverse order: the children go before main, and the log and sim outlast
// them all, so a callback that runs during teardown still finds the log. Client row 40 is the
// first of the list, and the area around 100,260 is left free for tests that need main itself.
struct ScreenFixture : ::testing::Test {
    SimPlatform sim{resources::embeddedResources()};
    std::vector<std::string> log;
    std::unique_ptr<Window> main;
    std::unique_ptr<Window> panel;     // client 0,0 238x40
    std::unique_ptr<ListBox> list;     // client 0,40 238x200
    std::unique_ptr<Button> button;    // client 10,250 20x20

    static std::string at(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

    // Each callback holds its own copy of name but the fixture by pointer, so the events must not
    // outlive it. The close and paint events stay unset; a test that needs them passes its own
    // set.
    WindowEvents logging(const std::string& name) {
        WindowEvents e;
        e.mouseDown = [this, name](MouseButton b, Point p) { log.push_back(name + " down " + std::to_string(int(b)) + " " + at(p)); };
        e.mouseUp = [this, name](MouseButton b, Point p) { log.push_back(name + " up " + std::to_string(int(b)) + " " + at(p)); };
        e.mouseMove = [this, name](Point p) { log.push_back(name + " move " + at(p)); };
        e.mouseLeave = [this, name] { log.push_back(name + " leave"); };
        e.doubleClick = [this, name](MouseButton b, Point p) { log.push_back(name + " double " + std::to_string(int(b)) + " " + at(p)); };
        e.click = [this, name] { log.push_back(name + " click"); };
        return e;
    }

    ScreenFixture() {
        TopLevelParams params;
        params.outer = {20, 105, 244, 324};
        params.caption1251 = "Main";
        params.background = rgb(166, 202, 240);
        // The creation order of the children below is their stacking order, which the tests rely
        // on.
        main = sim.windows().createTopLevel(params);
        panel = sim.windows().createChild(*main, {.bounds = {0, 0, 238, 40}, .background = rgb(139, 185, 235)});
        ListBoxParams ls;
        ls.bounds = {0, 40, 238, 200};
        ls.background = rgb(255, 255, 255);
        list = sim.windows().createListBox(*main, ls);
        button = sim.windows().createButton(*main, {.bounds = {10, 250, 20, 20}});
        main->setEvents(logging("main"));
        panel->setEvents(logging("panel"));
        list->setEvents(logging("list"));
        button->setEvents(logging("button"));
        // Showing main also makes it the foreground window. It comes last, when the children and
        // their events are in place.
        main->setVisible(true);
    }

    // Screen point of a client point of `w`.
    static Point on(const Window& w, Point client) { return w.clientToScreen(client); }
    // Hands over the entries so far and leaves the log empty, so the next call returns just what
    // came after.
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

}  // namespace kestrune::platform::sim

#endif
