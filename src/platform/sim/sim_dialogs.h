// Open and save dialogs that answer from the test's queue; every show is recorded with the
// settings it was given. An empty queue answers cancel.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_DIALOGS_H
#define KESTRUNE_PLATFORM_SIM_SIM_DIALOGS_H

#include <deque>
#include <vector>

#include "platform/dialogs.h"
#include "platform/sim/sim_platform.h"

namespace kestrune::platform::sim {

class SimDialogs : public Dialogs {
public:
    std::unique_ptr<FileDialog> createFileDialog(FileDialogKind kind) override;

    void queueAnswer(std::optional<std::string> path) { answers_.push_back(std::move(path)); }
    std::optional<std::string> answer(FileDialogKind kind, NativeHandle owner, const FileDialogParams& params);
    const std::vector<FileDialogShow>& shows() const { return shows_; }

private:
    std::deque<std::optional<std::string>> answers_;
    std::vector<FileDialogShow> shows_;
};

}  // namespace kestrune::platform::sim

#endif
