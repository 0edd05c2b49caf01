// Open and save dialogs that answer from the test's queue; every show is recorded with the
// settings it was given.
//
// A dialog is modal and runs its own message loop: each answer comes after its `afterMs` of
// the virtual clock have passed with the dialog open, and the timers tick meanwhile. An open
// dialog that must find the file refuses a path where no file is, and one that must find the
// path refuses a path whose folder is missing, as the system's own message box does; the
// dialog then stays open and takes the next answer. An empty queue answers cancel.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_DIALOGS_H
#define KESTRUNE_PLATFORM_SIM_SIM_DIALOGS_H

#include <deque>
#include <vector>

#include "platform/dialogs.h"
#include "platform/sim/sim_platform.h"

namespace kestrune::platform::sim {

class SimClock;
class SimFiles;

class SimDialogs : public Dialogs {
public:
    SimDialogs(SimClock& clock, SimFiles& files) : clock_(clock), files_(files) {}
    std::unique_ptr<FileDialog> createFileDialog(FileDialogKind kind) override;

    void queueAnswer(std::optional<std::string> path, int afterMs) {
        answers_.push_back({std::move(path), afterMs});
    }
    std::optional<std::string> answer(FileDialogKind kind, NativeHandle owner, const FileDialogParams& params);
    const std::vector<FileDialogShow>& shows() const { return shows_; }

private:
    struct Answer {
        std::optional<std::string> path;
        int afterMs = 0;
    };
    bool refuses(FileDialogKind kind, const FileDialogOptions& options, const std::string& path);

    SimClock& clock_;
    SimFiles& files_;
    std::deque<Answer> answers_;
    std::vector<FileDialogShow> shows_;
};

}  // namespace kestrune::platform::sim

#endif
