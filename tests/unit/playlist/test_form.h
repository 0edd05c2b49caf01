// A top-level form for the playlist tests: a THIWin whose window is a top-level window, so
// the list view and the drop target have a parent as they do under the main form.
#ifndef KESTRUNE_TESTS_UNIT_PLAYLIST_TEST_FORM_H
#define KESTRUNE_TESTS_UNIT_PLAYLIST_TEST_FORM_H

#include "elements/win.h"

namespace kestrune::playlist::testing {

class TestForm : public elements::THIWin {
public:
    explicit TestForm(platform::Platform& platform) : THIWin(platform, nullptr) {
        left = 20;
        top = 105;
        width = 244;
        height = 324;
    }

protected:
    std::unique_ptr<platform::Window> createWindow(platform::Window*) override {
        platform::TopLevelParams params;
        params.outer = settingsBounds();
        params.caption1251 = "playlist test form";
        return platform().windows().createTopLevel(params);
    }
    // Top-level windows start hidden; the main form shows its window at start.
    void windowCreated() override { window()->setVisible(true); }
};

}  // namespace kestrune::playlist::testing

#endif
