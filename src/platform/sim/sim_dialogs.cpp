#include "platform/sim/sim_dialogs.h"

namespace kestrune::platform::sim {
namespace {

class SimFileDialog : public FileDialog {
public:
    SimFileDialog(SimDialogs& dialogs, FileDialogKind kind) : dialogs_(dialogs), kind_(kind) {}
    std::optional<std::string> show(NativeHandle owner, const FileDialogParams& params) override {
        return dialogs_.answer(kind_, owner, params);
    }

private:
    SimDialogs& dialogs_;
    FileDialogKind kind_;
};

}  // namespace

std::unique_ptr<FileDialog> SimDialogs::createFileDialog(FileDialogKind kind) {
    return std::make_unique<SimFileDialog>(*this, kind);
}

std::optional<std::string> SimDialogs::answer(FileDialogKind kind, NativeHandle owner,
                                              const FileDialogParams& params) {
    std::optional<std::string> chosen;
    if (!answers_.empty()) {
        chosen = std::move(answers_.front());
        answers_.pop_front();
    }
    shows_.push_back({kind, owner, params, chosen});
    return chosen;
}

}  // namespace kestrune::platform::sim
