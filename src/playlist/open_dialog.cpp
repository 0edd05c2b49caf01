#include "playlist/open_dialog.h"

namespace kestrune::playlist {

using elements::TData;

platform::FileDialogParams THIODialog::dialogParams() const {
    platform::FileDialogParams params;
    params.filter1251 = filter1251;
    params.title1251 = title1251;
    params.initialFolder = startDir;
    params.fileName = fileName;
    params.defaultExtension.clear();
    params.options.fileMustExist = true;
    params.options.pathMustExist = true;
    params.options.hideReadOnly = true;
    params.options.overwritePrompt = true;
    params.options.explorer = true;
    params.options.longNames = true;
    params.options.resizable = true;
    params.bufferSize = 262;
    return params;
}

void THIODialog::doExecute(TData&, std::uint16_t) {
    if (!dialog_) dialog_ = dialogs_.createFileDialog(platform::FileDialogKind::Open);
    const platform::Window* owner = ownerForm != nullptr ? ownerForm->window() : nullptr;
    const platform::NativeHandle ownerHandle = owner != nullptr ? owner->handle() : 0;
    auto chosen = dialog_->show(ownerHandle, dialogParams());
    if (chosen) {
        elements::fire(onExecute, TData(std::move(*chosen)));
    } else {
        elements::fire(onCancel);
    }
}

}  // namespace kestrune::playlist
