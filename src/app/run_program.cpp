/*
 * Settles in turn whether a launch shows a message, hands its paths over or runs its own window.
 */
#include "app/run_program.h"

#include "app/main_form_container.h"
#include "app/state_keeper.h"
#include "platform/cp1251.h"

namespace kestrune::app {

std::vector<std::string> launchPaths(const std::vector<std::string>& arguments, platform::FileSystem& files) {
    std::vector<std::string> paths;
    for (const auto& argument : arguments)
        if (argument.find_first_not_of(' ') != std::string::npos) paths.push_back(files.fullPath(argument));
    return paths;
}

int runProgram(platform::Platform& platform) {
    platform::Application& application = platform.application();
    const auto& arguments = application.arguments();
    if (!arguments.empty() && arguments.front() == "/ih") {
        application.messageBox(platform::win1251("Сделано в Kestrune Studio."), platform::win1251("Kestrune Studio Info"));
        return 0;
    }
    // Made whole before the hand-over, as the running window may have another current folder.
    const std::vector<std::string> paths = launchPaths(arguments, platform.files());
    // Called without paths too, for the start it claims.
    if (platform.handovers().handOver(paths, kHandoverWaitMs)) return 0;
    TClassMainForm_107D66C form(platform);
    // Made between the form and start(), because its constructor puts the kept level where the
    // volume panel will start.
    StateKeeper keeper(platform, form);
    form.start();
    // Needs start() first: the kept values are fired as events, and delivery was off until then.
    keeper.restore();
    form.openPaths(paths);
    platform.handovers().endStart();
    application.runMessageLoop();
    keeper.saveNow();
    return 0;
}

}  // namespace kestrune::app
