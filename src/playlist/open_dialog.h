// THIODialog: the system open-file dialog for one file that must exist (file_dialog.h).
#ifndef KESTRUNE_PLAYLIST_OPEN_DIALOG_H
#define KESTRUNE_PLAYLIST_OPEN_DIALOG_H

#include "playlist/file_dialog.h"

namespace kestrune::playlist {

class THIODialog : public FileDialogElement {
public:
    const char* kind() const override { return "THIODialog"; }
    explicit THIODialog(platform::Dialogs& dialogs);
};

}  // namespace kestrune::playlist

#endif
