// The sim's code pages. The process's code page is UTF-8, as the manifest makes it, unless a
// test plays a system that ignores the manifest: then it is the legacy page itself. The legacy
// page is Windows-1252 (an English system, as the Wine rig runs) or Windows-1251 (a Russian
// one); each of their 256 bytes is one character, the five bytes 1252 leaves undefined being
// the control characters of the same number, as the system maps them.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_CODE_PAGES_H
#define KESTRUNE_PLATFORM_SIM_SIM_CODE_PAGES_H

#include "platform/code_pages.h"

namespace kestrune::platform::sim {

class SimCodePages final : public CodePages {
public:
    // 1252 or 1251.
    void setLegacyCodePage(unsigned page);
    void setManifestHonoured(bool honoured);

    std::optional<std::string> legacyFromProcess(std::string_view text) override;
    std::string processFromLegacy(std::string_view bytes) override;
    std::string utf8FromProcess(std::string_view text) override;
    std::string processFromUtf8(std::string_view bytes) override;
    bool isWellFormedUtf8(std::string_view bytes) override;
    std::string processFromUnicode(std::string_view bytes, bool utf16) override;

private:
    unsigned legacy_ = 1252;
    bool processIsUtf8_ = true;
};

}  // namespace kestrune::platform::sim

#endif
