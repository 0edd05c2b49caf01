// Text between the process's ANSI code page, which every path is in (UTF-8 where the manifest
// is honoured), and the two encodings a playlist file may have: the system's legacy ANSI code
// page (the locale's default, which older copies of the program run in) and UTF-8.
#ifndef KESTRUNE_PLATFORM_CODE_PAGES_H
#define KESTRUNE_PLATFORM_CODE_PAGES_H

#include <optional>
#include <string>
#include <string_view>

namespace kestrune::platform {

class CodePages {
public:
    virtual ~CodePages() = default;

    // `text` in the legacy code page; nothing when one of its characters has no place there, or
    // when it is not well formed in the process's code page.
    virtual std::optional<std::string> legacyFromProcess(std::string_view text) = 0;
    virtual std::string processFromLegacy(std::string_view bytes) = 0;
    // Where the process's code page is UTF-8 these keep every byte as it is; elsewhere a
    // character the process's code page has no place for becomes its default character.
    virtual std::string utf8FromProcess(std::string_view text) = 0;
    virtual std::string processFromUtf8(std::string_view bytes) = 0;
    // Whether the bytes are well-formed UTF-8, as the system's own decoder judges them.
    virtual bool isWellFormedUtf8(std::string_view bytes) = 0;
    // UTF-8 bytes, or UTF-16 little-endian units (`utf16`), in the process's code page as the
    // system converts them: a malformed byte and a lone surrogate become the replacement
    // character, where the process's code page is UTF-8 too, so the text is always well formed.
    virtual std::string processFromUnicode(std::string_view bytes, bool utf16) = 0;
};

}  // namespace kestrune::platform

#endif
