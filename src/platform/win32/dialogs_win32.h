// The open and save dialogs of comdlg32.
//
// Their title and filter are the system's own 1251 texts, which the ANSI structure could only
// show in the system's code page; so the dialogs run through the wide structure with those
// texts decoded, and the chosen path is turned back into the ANSI code page (CP_ACP), the form
// every other path of the program has. A name the ANSI code page cannot hold comes back with
// the system's default character in its place, as the ANSI dialog would give it.
#ifndef KESTRUNE_PLATFORM_WIN32_DIALOGS_WIN32_H
#define KESTRUNE_PLATFORM_WIN32_DIALOGS_WIN32_H

#include "platform/dialogs.h"

namespace kestrune::platform::win32 {

class Win32Dialogs final : public Dialogs {
public:
    std::unique_ptr<FileDialog> createFileDialog(FileDialogKind kind) override;
};

}  // namespace kestrune::platform::win32

#endif
