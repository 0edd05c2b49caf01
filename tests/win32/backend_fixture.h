// A Windows platform for each test, and the HWND behind a platform window.
#ifndef KESTRUNE_TESTS_WIN32_BACKEND_FIXTURE_H
#define KESTRUNE_TESTS_WIN32_BACKEND_FIXTURE_H

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "platform/platform.h"

namespace kestrune::platform::testing {

inline HWND hwndOf(const Window& window) { return reinterpret_cast<HWND>(INT_PTR(window.handle())); }

// Dispatches what is waiting, without blocking.
inline void pumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

class BackendTest : public ::testing::Test {
protected:
    std::unique_ptr<Platform> platform = createPlatform(0, nullptr);

    // A quit a test posted and left waiting must not end the next test's loop: take what is
    // waiting here.
    void TearDown() override { pumpMessages(); }

    TopLevelParams mainWindowParams() const {
        TopLevelParams params;
        params.outer = {20, 105, 244, 324};
        params.caption1251 = "Kestrune v-0.4.6 (By Tavenor)";
        params.background = rgb(166, 202, 240);
        return params;
    }
};

}  // namespace kestrune::platform::testing

#endif
