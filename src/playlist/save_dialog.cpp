#include "playlist/save_dialog.h"

namespace kestrune::playlist {

// Explorer style, long names and a resizable frame are the options' defaults.
THISDialog::THISDialog(platform::Dialogs& dialogs)
    : FileDialogElement(dialogs, platform::FileDialogKind::Save,
                        {.fileMustExist = false, .pathMustExist = true, .hideReadOnly = true, .overwritePrompt = true}) {}

}  // namespace kestrune::playlist
