// THIODialog: the system open-file dialog for one file.
//
// The platform dialog object is created on the first execute and reused; every execute
// starts again from the element's settings (the file-name field shows `fileName` again).
// OK fires onExecute with the chosen full path as a string; Cancel fires onCancel.
#ifndef KESTRUNE_PLAYLIST_OPEN_DIALOG_H
#define KESTRUNE_PLAYLIST_OPEN_DIALOG_H

#include <cstdint>
#include <memory>
#include <string>

#include "elements/links.h"
#include "platform/dialogs.h"
#include "elements/win.h"

namespace kestrune::playlist {

class THIODialog : public elements::Element {
public:
    explicit THIODialog(platform::Dialogs& dialogs) : dialogs_(dialogs) {}

    // Settings (texts of the system's own in Windows-1251).
    std::string filter1251;      // "description|pattern|..."
    std::string title1251;
    std::string startDir;        // initial folder
    std::string fileName;        // text of the file-name field
    const elements::THIWin* ownerForm = nullptr;   // the form the dialog belongs to

    elements::EventLink onExecute;
    elements::EventLink onCancel;

    void doExecute(elements::TData& value, std::uint16_t index);

    // What the dialog is shown with: the element's settings and its fixed options.
    platform::FileDialogParams dialogParams() const;

private:
    platform::Dialogs& dialogs_;
    std::unique_ptr<platform::FileDialog> dialog_;
};

}  // namespace kestrune::playlist

#endif
