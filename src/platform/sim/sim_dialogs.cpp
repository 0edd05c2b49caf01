/*
 * Plays the user's part in file dialogs: each dialog made here only holds its kind and passes show
 * on to answer, so all dialogs share one queue of answers and one list of shows. The answer method
 * takes queued answers until one is accepted or cancels, and refuses checks each path against the
 * simulated files.
 */
#include "platform/sim/sim_dialogs.h"

#include "platform/sim/sim_clock.h"
#include "platform/sim/sim_files.h"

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

bool SimDialogs::refuses(FileDialogKind kind, const FileDialogOptions& options, const std::string& path) {
    if (options.fileMustExist && kind == FileDialogKind::Open) {
        const auto found = files_.attributes(path);
        if (!found || found->directory) return true;
    }
    if (options.pathMustExist) {
        const auto cut = path.find_last_of('\\');
        // A file directly in a drive's root is not checked: in "C:\a.txt" the cut is 2, while
        // "C:\x\a.txt" cuts at 4 and looks up "C:\x".
        if (cut != std::string::npos && cut > 2) {
            const auto folder = files_.attributes(path.substr(0, cut));
            if (!folder || !folder->directory) return true;
        }
    }
    return false;
}

std::optional<std::string> SimDialogs::answer(FileDialogKind kind, NativeHandle owner,
                                              const FileDialogParams& params) {
    FileDialogShow show{kind, owner, params, std::nullopt, {}};
    while (!answers_.empty()) {
        // Taken off the queue before the clock moves, so that answers queued by a timer meanwhile
        // line up behind it.
        Answer next = std::move(answers_.front());
        answers_.pop_front();
        clock_.advance(next.afterMs);
        if (!next.path) break;
        if (refuses(kind, params.options, *next.path)) {
            show.refused.push_back(*next.path);
            continue;
        }
        show.answer = std::move(next.path);
        break;
    }
    shows_.push_back(show);
    return show.answer;
}

}  // namespace kestrune::platform::sim
