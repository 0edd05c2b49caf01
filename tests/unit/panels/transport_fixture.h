// The transport panel built by its host inside a 244 by 324 main window, as the main form
// builds it at start, with every event point of the host recorded.
#ifndef KESTRUNE_TESTS_UNIT_PANELS_TRANSPORT_FIXTURE_H
#define KESTRUNE_TESTS_UNIT_PANELS_TRANSPORT_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/container.h"
#include "elements/init_list.h"
#include "elements/win.h"
#include "panels/transport_panel.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"

namespace kestrune::panels::testing {

// A top-level window to put the panel in.
class MainWindow : public elements::THIWin {
public:
    explicit MainWindow(platform::Platform& platform) : THIWin(platform, nullptr) {}

protected:
    std::unique_ptr<platform::Window> createWindow(platform::Window*) override {
        platform::TopLevelParams params;
        params.outer = {20, 105, 244, 324};
        params.caption1251 = "Main";
        params.background = platform::rgb(166, 202, 240);
        return platform().windows().createTopLevel(params);
    }
};

// One event that reached the host: the point and its value as text ("" for empty).
struct Raised {
    elements::EventPoint point{0};
    std::string value;
    bool empty = false;
    friend bool operator==(const Raised&, const Raised&) = default;
};
inline void PrintTo(const Raised& r, std::ostream* os) {
    *os << "{point " << r.point.index << ", " << (r.empty ? "empty" : ::testing::PrintToString(r.value)) << "}";
}

class EventLog : public elements::Element {
public:
    void doTake(elements::TData& value, std::uint16_t index) { raised.push_back({{index}, value.toText(), value.isEmpty()}); }
    std::vector<Raised> take() { return std::exchange(raised, {}); }
    std::vector<Raised> raised;
};

inline Raised button(elements::EventPoint point) { return {point, "", true}; }
inline Raised pointer(elements::EventPoint point, int mouseButton) { return {point, std::to_string(mouseButton), false}; }

class TransportFixture : public ::testing::Test {
protected:
    TransportFixture() : form(sim) {
        elements::setDeliveryEnabled(true);
        form.width = 244;
        form.height = 324;
        form.init();
        form.window()->setVisible(true);
        for (std::uint16_t i = 0; i < 8; ++i) host.joinEvent({i}, elements::eventLink<&EventLog::doTake>(events, i));
        host.setCreator([this](elements::THIMultiElementEx& h, elements::THIEditMultiEx*& face) {
            auto built = transportPanelCreator(sim, form)(h, face);
            panel = static_cast<TClassChildPanelEx_1082738*>(built.get());
            return built;
        });
        elements::runInitList();
        // The volume panel inside sends its start level through event point 7 one tick after
        // it is built; these tests begin after that.
        sim.advance(50);
        events.take();
    }

    THIScrollBarEx& bar() { return panel->positionBar(); }
    platform::NativeHandle barHandle() { return bar().window()->handle(); }
    // Screen point of a client point of the bar (the middle row by default) or a button.
    platform::Point onBar(int x, int y = 5) { return bar().window()->clientToScreen({x, y}); }
    platform::Point on(elements::THIWin& element, int x, int y) { return element.window()->clientToScreen({x, y}); }
    // A screen point on no window of the panel: the main window's client area above it.
    platform::Point away() { return form.window()->clientToScreen({100, 100}); }

    void work(elements::WorkPoint point, elements::TData value) { host.doWork(value, point.index); }
    elements::TData variable(elements::VariablePoint point) {
        elements::TData out;
        host.getVar(out, point.index);
        return out;
    }

    platform::sim::SimPlatform sim{resources::embeddedResources()};
    MainWindow form;
    EventLog events;
    elements::THIMultiElementEx host;
    TClassChildPanelEx_1082738* panel = nullptr;
};

}  // namespace kestrune::panels::testing

#endif
