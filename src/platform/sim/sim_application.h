// The application service of the simulation: the test drives the message loop.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_APPLICATION_H
#define KESTRUNE_PLATFORM_SIM_SIM_APPLICATION_H

#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/sim/sim_platform.h"

namespace kestrune::platform::sim {

class SimApplication : public Application {
public:
    SimApplication(SimPlatform& platform, std::vector<std::string> arguments)
        : platform_(platform), arguments_(std::move(arguments)) {}

    const std::vector<std::string>& arguments() const override { return arguments_; }
    // Runs the driver once unless a quit is already waiting; returns when the driver returns.
    void runMessageLoop() override;
    void postQuit() override { quitPosted_ = true; }
    void messageBox(std::string_view text1251, std::string_view title1251) override;

    void setLoopDriver(std::function<void(SimPlatform&)> driver) { driver_ = std::move(driver); }
    bool quitPosted() const { return quitPosted_; }
    const std::vector<MessageBoxRecord>& messageBoxes() const { return boxes_; }

private:
    SimPlatform& platform_;
    std::vector<std::string> arguments_;
    std::function<void(SimPlatform&)> driver_;
    bool quitPosted_ = false;
    std::vector<MessageBoxRecord> boxes_;
};

}  // namespace kestrune::platform::sim

#endif
