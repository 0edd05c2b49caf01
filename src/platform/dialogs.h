// The system open-file and save-file dialogs. A dialog object is created once and shown as
// often as needed; each show starts again from the settings it is given.
#ifndef KESTRUNE_PLATFORM_DIALOGS_H
#define KESTRUNE_PLATFORM_DIALOGS_H

#include <memory>
#include <optional>
#include <string>

#include "platform/types.h"

namespace kestrune::platform {

// OFN_* options the elements ask for.
struct FileDialogOptions {
    bool fileMustExist = false;
    bool pathMustExist = false;
    bool hideReadOnly = false;
    bool overwritePrompt = false;
    bool explorer = true;
    bool longNames = true;
    bool resizable = true;
};

struct FileDialogParams {
    std::string filter1251;       // "description|pattern|description|pattern..."
    std::string title1251;
    std::string initialFolder;    // ANSI path
    std::string fileName;         // ANSI text of the file-name field
    std::string defaultExtension; // empty: none added
    FileDialogOptions options;
    int bufferSize = 262;         // characters of the file-name buffer
};

enum class FileDialogKind { Open, Save };

class FileDialog {
public:
    virtual ~FileDialog() = default;
    // Modal; runs its own message loop. The chosen full path (ANSI), or nothing on Cancel.
    virtual std::optional<std::string> show(NativeHandle owner, const FileDialogParams& params) = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual std::unique_ptr<FileDialog> createFileDialog(FileDialogKind kind) = 0;
};

}  // namespace kestrune::platform

#endif
