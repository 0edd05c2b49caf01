/*
 * Shows a file dialog by decoding the caller's texts to UTF-16, filling an OPENFILENAMEW and
 * encoding the chosen path back to ANSI. The dialog object keeps only its kind, which picks the
 * open or the save call, so one object can be shown repeatedly with different parameters.
 */
#include "platform/win32/dialogs_win32.h"

#include <windows.h>
#include <commdlg.h>

#include <algorithm>

#include "platform/win32/wide_text.h"

namespace kestrune::platform::win32 {
namespace {

// "description|pattern|..." becomes the NUL-separated, double-NUL-ended list of comdlg32.
std::wstring filterList(const std::string& filter1251) {
    std::wstring list = wideFrom1251(filter1251);
    std::replace(list.begin(), list.end(), L'|', L'\0');
    // "Text|*.txt" lacks a final separator and gets two NULs; "Text|*.txt|" already ends in one
    // and gets one more. Either way the list ends in exactly two.
    if (list.empty() || list.back() != L'\0') list += L'\0';
    list += L'\0';
    return list;
}

DWORD flagsOf(const FileDialogOptions& o) {
    DWORD flags = 0;
    if (o.fileMustExist) flags |= OFN_FILEMUSTEXIST;
    if (o.pathMustExist) flags |= OFN_PATHMUSTEXIST;
    if (o.hideReadOnly) flags |= OFN_HIDEREADONLY;
    if (o.overwritePrompt) flags |= OFN_OVERWRITEPROMPT;
    if (o.explorer) flags |= OFN_EXPLORER;
    if (o.longNames) flags |= OFN_LONGNAMES;
    if (o.resizable) flags |= OFN_ENABLESIZING;
    return flags;
}

class Win32FileDialog final : public FileDialog {
public:
    explicit Win32FileDialog(FileDialogKind kind) : kind_(kind) {}

    std::optional<std::string> show(NativeHandle owner, const FileDialogParams& params) override {
        // These strings are named locals because the structure below holds bare pointers into
        // them, which must stay valid until the dialog returns.
        const std::wstring filter = filterList(params.filter1251);
        const std::wstring title = wideFrom1251(params.title1251);
        const std::wstring folder = wideFromAnsi(params.initialFolder);
        const std::wstring extension = wideFromAnsi(params.defaultExtension);

        // At least one character is allocated, and a long name is cut to leave the last one NUL: a
        // size of 0 gives a buffer of 1 and copies nothing of the name.
        std::wstring buffer(std::size_t(std::max(params.bufferSize, 1)), L'\0');
        const std::wstring name = wideFromAnsi(params.fileName);
        std::copy_n(name.begin(), std::min(name.size(), buffer.size() - 1), buffer.begin());

        OPENFILENAMEW ofn{};
        ofn.lStructSize = sizeof(ofn);
        ofn.hwndOwner = reinterpret_cast<HWND>(INT_PTR(owner));
        ofn.lpstrFilter = filter.c_str();
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = buffer.data();
        ofn.nMaxFile = DWORD(buffer.size());
        ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
        ofn.lpstrTitle = title.empty() ? nullptr : title.c_str();
        ofn.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
        ofn.Flags = flagsOf(params.options);

        const BOOL chosen = kind_ == FileDialogKind::Open ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn);
        // A cancelled dialog and a failed one both end here, and the caller cannot tell them
        // apart.
        if (!chosen) return std::nullopt;
        // Going through c_str() stops at the path's NUL and leaves out the unused rest of the
        // buffer.
        return ansiFromWide(buffer.c_str());
    }

private:
    FileDialogKind kind_;
};

}  // namespace

std::unique_ptr<FileDialog> Win32Dialogs::createFileDialog(FileDialogKind kind) {
    return std::make_unique<Win32FileDialog>(kind);
}

}  // namespace kestrune::platform::win32
