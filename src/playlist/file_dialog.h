// What the open and the save dialog elements share: their settings, the platform dialog object
// created on the first execute and reused, and the execute itself.
//
// Every execute starts again from the element's settings (the file-name field shows `fileName`
// again). OK fires onExecute with the chosen full path as a string; Cancel fires onCancel.
#ifndef KESTRUNE_PLAYLIST_FILE_DIALOG_H
#define KESTRUNE_PLAYLIST_FILE_DIALOG_H

#include <cstdint>
#include <memory>
#include <string>

#include "elements/links.h"
#include "elements/win.h"
#include "platform/dialogs.h"

namespace kestrune::playlist {

class FileDialogElement : public elements::Element {
public:
    // Settings (texts of the system's own in Windows-1251).
    std::string filter1251;      // "description|pattern|..."
    std::string title1251;
    std::string startDir;        // initial folder
    std::string fileName;        // text of the file-name field
    std::string defaultExtension;   // added by the system to a name typed without one; empty: none
    const elements::THIWin* ownerForm = nullptr;   // the form the dialog belongs to

    elements::EventLink onExecute;
    elements::EventLink onCancel;

    void doExecute(elements::TData& value, std::uint16_t index);

    // What the dialog is shown with: the element's settings and its kind's fixed options.
    platform::FileDialogParams dialogParams() const;

protected:
    FileDialogElement(platform::Dialogs& dialogs, platform::FileDialogKind kind, platform::FileDialogOptions options)
        : dialogs_(dialogs), kind_(kind), options_(options) {}

private:
    platform::Dialogs& dialogs_;
    const platform::FileDialogKind kind_;
    const platform::FileDialogOptions options_;
    std::unique_ptr<platform::FileDialog> dialog_;
};

}  // namespace kestrune::playlist

#endif
