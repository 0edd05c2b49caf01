/*
 * Each execute gathers the element's current settings into dialog parameters, shows the dialog for
 * its owner form and turns the answer into one of two events.
 */
#include "playlist/file_dialog.h"

namespace kestrune::playlist {

using elements::TData;

platform::FileDialogParams FileDialogElement::dialogParams() const {
    platform::FileDialogParams params;
    params.filter1251 = filter1251;
    params.title1251 = title1251;
    params.initialFolder = startDir;
    params.fileName = fileName;
    params.defaultExtension = defaultExtension;
    params.options = options_;
    params.bufferSize = 262;
    return params;
}

void FileDialogElement::doExecute(TData&, std::uint16_t) {
    if (!dialog_) dialog_ = dialogs_.createFileDialog(kind_);
    // The window is looked up on every execute; without a form, or while the form has no window,
    // the owner handle is 0.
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
