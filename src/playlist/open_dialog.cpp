#include "playlist/open_dialog.h"

namespace kestrune::playlist {

// Explorer style, long names and a resizable frame are the options' defaults.
THIODialog::THIODialog(platform::Dialogs& dialogs)
    : FileDialogElement(dialogs, platform::FileDialogKind::Open,
                        {.fileMustExist = true, .pathMustExist = true, .hideReadOnly = true, .overwritePrompt = true}) {}

}  // namespace kestrune::playlist
