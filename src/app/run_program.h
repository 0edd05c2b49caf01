// The program's course from its arguments to its exit code.
//
// "/ih" as the first argument (exactly; further arguments ignored) shows only the information
// message and ends. Otherwise the other arguments are paths, each made whole against the
// launching folder (blank ones left out; a name that is a device's, as "nul.wav", comes back
// as the device, which no road adds). Then it claims the start (platform/handover.h), waiting
// while another launch starts. When there are paths and a Kestrune window already runs for
// the user, they are handed to it (kHandoverWaitMs at most for each message) and the program
// ends with exit code 0 without a window of its own. Otherwise it builds the main form
// container, starts it, puts back what the last run kept (state_keeper.h), opens the paths in
// it and lets the start go, so that launches which waited meanwhile hand their paths to this
// window after its own; runs the message loop until the main window has been closed, writes
// what changed, frees the container and ends with exit code 0.
#ifndef KESTRUNE_APP_RUN_PROGRAM_H
#define KESTRUNE_APP_RUN_PROGRAM_H

#include <string>
#include <vector>

#include "platform/platform.h"

namespace kestrune::app {

// How long a launch waits for the running window to take its paths before it opens its own.
inline constexpr int kHandoverWaitMs = 2000;

int runProgram(platform::Platform& platform);

// The arguments as paths: blank ones left out, the others made whole.
std::vector<std::string> launchPaths(const std::vector<std::string>& arguments, platform::FileSystem& files);

}  // namespace kestrune::app

#endif
