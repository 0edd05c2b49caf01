// The program's course from its arguments to its exit code.
//
// "/ih" as the first argument (exactly; further arguments ignored) shows only the information
// message and ends. Anything else builds the main form container, starts it, puts back what
// the last run kept (state_keeper.h), runs the message loop until the main window has been
// closed, writes what changed, frees the container and ends with exit code 0.
#ifndef KESTRUNE_APP_RUN_PROGRAM_H
#define KESTRUNE_APP_RUN_PROGRAM_H

#include "platform/platform.h"

namespace kestrune::app {

int runProgram(platform::Platform& platform);

}  // namespace kestrune::app

#endif
