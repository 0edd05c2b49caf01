#include "platform/sim/sim_application.h"

namespace kestrune::platform::sim {

void SimApplication::runMessageLoop() {
    if (quitPosted_ || !driver_) return;
    // A copy: the driver may set another driver while it runs.
    auto driver = driver_;
    driver(platform_);
}

void SimApplication::messageBox(std::string_view text1251, std::string_view title1251) {
    boxes_.push_back({std::string(text1251), std::string(title1251)});
}

}  // namespace kestrune::platform::sim
