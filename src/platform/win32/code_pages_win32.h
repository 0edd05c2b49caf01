// Code pages through MultiByteToWideChar and WideCharToMultiByte. The process's code page is
// GetACP() (65001 under the manifest); the legacy one is the system locale's default ANSI code
// page, which the manifest does not change, or the process's own for a locale that has none.
// A text fits the legacy page when it goes there without best-fit substitutes and comes back
// the same.
#ifndef KESTRUNE_PLATFORM_WIN32_CODE_PAGES_WIN32_H
#define KESTRUNE_PLATFORM_WIN32_CODE_PAGES_WIN32_H

#include "platform/code_pages.h"

namespace kestrune::platform::win32 {

class Win32CodePages final : public CodePages {
public:
    Win32CodePages();
    std::optional<std::string> legacyFromProcess(std::string_view text) override;
    std::string processFromLegacy(std::string_view bytes) override;
    std::string utf8FromProcess(std::string_view text) override;
    std::string processFromUtf8(std::string_view bytes) override;
    bool isWellFormedUtf8(std::string_view bytes) override;
    std::string processFromUnicode(std::string_view bytes, bool utf16) override;

private:
    unsigned process_;
    unsigned legacy_;
};

}  // namespace kestrune::platform::win32

#endif
