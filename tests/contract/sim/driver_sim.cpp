// The simulation's driver: the virtual clock stands in for time and the answer queues for the
// user.
#include "driver.h"

#include "platform/cp1251.h"
#include "platform/sim/sim_platform.h"
#include "resources/embedded.h"

namespace kestrune::contract {
namespace {

// Runs the contract tests against an in-memory platform whose clock moves when the driver, or a
// wait it has hooked, advances it. Input, files and media go straight into that platform, while
// answers to dialogs and menus are queued before the code that opens them runs. A second platform
// can join the first one's session to play a rival launch, and the start-wait hook then moves time
// and decides when the rival goes.
class SimDriver final : public Driver {
public:
    platform::Platform& platform() override { return sim_; }
    bool real() const override { return false; }
    void pass(int ms) override { sim_.advance(ms); }
    int slackMs() const override { return 0; }

    // Silent stretches are left out, so the result's size counts the stretches with sound and an
    // empty vector means silence throughout.
    std::optional<std::vector<double>> listen(int ms) override {
        std::vector<double> heard;
        for (int at = 0; at + kListenStretchMs <= ms; at += kListenStretchMs) {
            // Sampled mid-stretch, away from its edges; the second advance subtracts the same
            // half, so an odd stretch length loses no millisecond to rounding.
            sim_.advance(kListenStretchMs / 2);
            if (const double sound = sim_.sound(); sound > kSilence) heard.push_back(sound);
            sim_.advance(kListenStretchMs - kListenStretchMs / 2);
        }
        // The remainder passes unsampled, so the clock moves by exactly ms, as with pass().
        sim_.advance(ms % kListenStretchMs);
        return heard;
    }
    bool canListen() const override { return true; }

    std::string tone(const std::string& file, std::uint32_t lengthMs) override {
        const std::string path = "C:\\Media\\" + file;
        sim_.declareMedium(path, lengthMs);
        return path;
    }
    std::string scratchFolder() override {
        sim_.addFolder("C:\\Scratch");
        return "C:\\Scratch";
    }
    void putFile(const std::string& path, const std::string& bytes) override { sim_.addFile(path, bytes); }
    void makeFolder(const std::string& path) override { sim_.addFolder(path); }

    void mouseMove(platform::Point screen) override { sim_.mouseMove(screen); }
    void key(int virtualKey, platform::KeyPress modifiers) override { sim_.pressKey(virtualKey, modifiers); }
    void mouseDown(platform::Point screen, platform::MouseButton button) override { sim_.mouseDown(screen, button); }
    void mouseUp(platform::Point screen, platform::MouseButton button) override { sim_.mouseUp(screen, button); }
    void doubleClick(platform::Point screen) override { sim_.doubleClick(screen); }
    bool dropFiles(platform::Point screen, const std::vector<std::string>& paths) override {
        return sim_.dropFiles(screen, paths);
    }

    std::vector<Shown> windowsIn(const platform::Window& window) override {
        std::vector<Shown> found;
        // Depth first, each parent before its children; the window passed in is not listed itself.
        addBelow(window.handle(), found);
        return found;
    }

    void anotherLaunchHoldsTheStart(int holdMs, bool dies) override {
        other_ = std::make_unique<platform::sim::SimPlatform>(resources::embeddedResources());
        other_->joinSession(sim_);
        other_->handovers().handOver({}, 0);
        // Fixed before the first look: with a hold of 50 ms and nothing else moving the clock,
        // looks end at 20, 40 and 60, and the third lets go.
        const std::int64_t until = sim_.now() + holdMs;
        // Each look of a launch that waits comes 20 ms after the last.
        sim_.setStartWait([this, until, dies] {
            sim_.advance(20);
            // The hook stays installed after the rival is gone, so later looks just pass their 20
            // ms.
            if (!other_ || sim_.now() < until) return;
            // A dying launch is destroyed without ending its start.
            if (!dies) other_->handovers().endStart();
            other_.reset();
        });
    }
    // Also true when no other launch was ever made.
    bool anotherLaunchLetGo() override { return !other_; }
    bool startHeld() override { return sim_.startHeld(); }

    void answerFileDialog(std::optional<std::string> path, int afterMs) override {
        sim_.queueFileDialogAnswer(std::move(path), afterMs);
    }
    void answerMenu(std::optional<int> index, int afterMs) override { sim_.queueMenuAnswer(index, afterMs); }

private:
    void addBelow(platform::NativeHandle parent, std::vector<Shown>& found) const {
        for (platform::NativeHandle child : sim_.info(parent).children) {
            const platform::sim::WindowInfo info = sim_.info(child);
            // Captions are held in code page 1251; tests compare UTF-8 text.
            found.push_back({platform::utf8From1251(info.caption), info.screenOuter});
            addBelow(child, found);
        }
    }

    platform::sim::SimPlatform sim_{resources::embeddedResources()};
    // Declared after sim_ so that it is destroyed first, while the session it joined still exists.
    std::unique_ptr<platform::sim::SimPlatform> other_;
};

}  // namespace

std::unique_ptr<Driver> makeDriver() { return std::make_unique<SimDriver>(); }

}  // namespace kestrune::contract
