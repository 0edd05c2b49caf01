/*
 * Builds the platform from the command line and returns runProgram's result as the exit code.
 */
#include "app/run_program.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    auto platform = kestrune::platform::createPlatform(argc, argv);
    return kestrune::app::runProgram(*platform);
}
