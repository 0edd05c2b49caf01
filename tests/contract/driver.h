// What a contract test needs beside the platform interface, from whoever plays the user and
// the world around the program: time that passes with the message loop running, answers to
// the dialogs and menus the program shows, files to work on and the committed tones.
//
// Each backend has one driver: the sim's moves the virtual clock and fills the answer queues;
// the Windows one waits in real time with the loop dispatching, and answers the real dialogs
// and menus from a second thread as a user would. A contract test says what the platform
// answers, once, and both backends must give it.
#ifndef KESTRUNE_TESTS_CONTRACT_DRIVER_H
#define KESTRUNE_TESTS_CONTRACT_DRIVER_H

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kestrune::contract {

// listen() hears in stretches of this many milliseconds; one whose RMS is below kSilence
// carries no sound.
constexpr int kListenStretchMs = 50;
constexpr double kSilence = 0.02;

class Driver {
public:
    virtual ~Driver() = default;

    virtual platform::Platform& platform() = 0;
    // True on the Windows backend (under Wine); false in the simulation.
    virtual bool real() const = 0;

    // Lets `ms` milliseconds pass with the message loop dispatching what comes (timer ticks).
    virtual void pass(int ms) = 0;
    // How far a reading taken after time has passed may stray from the exact figure: real time
    // is not exact (0 in the simulation).
    virtual int slackMs() const = 0;

    // Lets `ms` milliseconds pass as pass() does while listening to what the program sounds:
    // the RMS (full scale 1) of each stretch that carried sound, in order. Nothing when
    // there was no way to listen. The simulation hears its model of the devices; the Windows
    // driver records the default capture device, which on the test rig is its sound sink's
    // monitor.
    virtual std::optional<std::vector<double>> listen(int ms) = 0;
    // False where listen() cannot hear the program (the Windows driver off the test rig).
    virtual bool canListen() const = 0;

    // A committed tone of tests/media as a path the media service opens. The simulation
    // declares it playable with `lengthMs`; the real device measures the file itself.
    virtual std::string tone(const std::string& file, std::uint32_t lengthMs) = 0;
    // A folder of this test's own, empty, as an ANSI path without a trailing backslash.
    virtual std::string scratchFolder() = 0;
    // Puts a file or a folder there behind the program's back (as another program would).
    virtual void putFile(const std::string& path, const std::string& bytes) = 0;
    virtual void makeFolder(const std::string& path) = 0;

    // The user's hand on the mouse, at screen points: the pointer moves there first. A quick
    // second press at the same point is a double click, so tests leave time between clicks.
    virtual void mouseMove(platform::Point screen) = 0;
    virtual void mouseDown(platform::Point screen, platform::MouseButton button) = 0;
    virtual void mouseUp(platform::Point screen, platform::MouseButton button) = 0;
    void click(platform::Point screen, platform::MouseButton button = platform::MouseButton::Left) {
        mouseDown(screen, button);
        mouseUp(screen, button);
    }
    // Press, release, second press, release, quickly: a double click for a window that takes
    // them, two presses for one that does not.
    virtual void doubleClick(platform::Point screen) = 0;
    // The user's hand on the keyboard: `virtualKey` pressed and released, with the modifiers
    // of `modifiers` held around it; it reaches the window with the focus.
    virtual void key(int virtualKey, platform::KeyPress modifiers = {}) = 0;
    // The shell drops files at a screen point: false when no window there takes drops.
    virtual bool dropFiles(platform::Point screen, const std::vector<std::string>& paths) = 0;

    // What a screen reader finds inside `window`: every window below it, at any depth, with
    // its text (UTF-8) and its outer rectangle on the screen.
    struct Shown {
        std::string text;
        platform::Rect screen;
    };
    virtual std::vector<Shown> windowsIn(const platform::Window& window) = 0;

    // Another launch of the program for this user, a process of its own, claims the start
    // (platform/handover.h) and returns once it holds it; `holdMs` later it lets it go by its
    // end, or by dying when `dies`. Whether it has let go yet; whether a launch that looked
    // now would find the start held (the look takes nothing).
    virtual void anotherLaunchHoldsTheStart(int holdMs, bool dies) = 0;
    virtual bool anotherLaunchLetGo() = 0;
    virtual bool startHeld() = 0;

    // The user's answers to the next file dialogs, taken in order: each one is given after
    // `afterMs` with the dialog open; a path is typed into the file-name field and confirmed,
    // nothing cancels. A name the dialog refuses leaves it open for the next answer; with no
    // answer left the user cancels.
    virtual void answerFileDialog(std::optional<std::string> path, int afterMs = 0) = 0;
    // The user's answer to the next popup menu, after `afterMs` with it open: the item at
    // `index` chosen with the keyboard, or nothing (Escape).
    virtual void answerMenu(std::optional<int> index, int afterMs = 0) = 0;
};

// The driver of the backend this suite is built against.
std::unique_ptr<Driver> makeDriver();

// Each contract test gets a fresh platform and driver.
class Contract : public ::testing::Test {
protected:
    std::unique_ptr<Driver> driver = makeDriver();
    platform::Platform& os = driver->platform();
};

// `actual` equals `expected` within the driver's slack (and `extra` more for readings that
// move in steps of their own on the real device).
::testing::AssertionResult near(const Driver& driver, std::optional<std::uint32_t> actual,
                                std::uint32_t expected, int extra = 0);

}  // namespace kestrune::contract

#endif
