// THISDialog: the system save-file dialog (file_dialog.h). It asks before replacing an
// existing file and takes only a name in an existing folder; the read-only box is hidden. A
// name typed without an extension gets, from the system, the extension of the filter entry
// chosen (the default extension when that entry has none); none without a default extension.
#ifndef KESTRUNE_PLAYLIST_SAVE_DIALOG_H
#define KESTRUNE_PLAYLIST_SAVE_DIALOG_H

#include "playlist/file_dialog.h"

namespace kestrune::playlist {

class THISDialog : public FileDialogElement {
public:
    const char* kind() const override { return "THISDialog"; }
    explicit THISDialog(platform::Dialogs& dialogs);
};

}  // namespace kestrune::playlist

#endif
