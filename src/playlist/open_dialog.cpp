#include "playlist/open_dialog.h"

namespace kestrune::playlist {

using elements::TData;

platform::FileDialogSpec THIODialog::dialogSpec() const {
    platform::FileDialogSpec spec;
    spec.filter1251 = filter1251;
    spec.title1251 = title1251;
    spec.initialFolder = startDir;
    spec.fileName = fileName;
    spec.defaultExtension.clear();
    spec.options.fileMustExist = true;
    spec.options.pathMustExist = true;
    spec.options.hideReadOnly = true;
    spec.options.overwritePrompt = true;
    spec.options.explorer = true;
    spec.options.longNames = true;
    spec.options.resizable = true;
    spec.bufferSize = 262;
    return spec;
}

void THIODialog::doExecute(TData&, std::uint16_t) {
    if (!dialog_) dialog_ = dialogs_.createFileDialog(platform::FileDialogKind::Open);
    const platform::Window* owner = ownerForm != nullptr ? ownerForm->window() : nullptr;
    const platform::NativeHandle ownerHandle = owner != nullptr ? owner->handle() : 0;
    auto chosen = dialog_->show(ownerHandle, dialogSpec());
    if (chosen) {
        elements::fire(onExecute, TData(std::move(*chosen)));
    } else {
        elements::fire(onCancel);
    }
}

}  // namespace kestrune::playlist
