// Files and folders through the kernel's ANSI calls: paths go to the system byte for byte. A
// full path too long for those calls goes through the wide ones instead (see long_path.h).
//
// Listing streams: each entry is handed over as FindNextFileA finds it, and the callback may
// start listings of its own. Under Wine the order is the names without regard to case, "."
// and ".." first; on NTFS it is the volume's own order.
#ifndef KESTRUNE_PLATFORM_WIN32_FILES_WIN32_H
#define KESTRUNE_PLATFORM_WIN32_FILES_WIN32_H

#include "platform/files.h"

namespace kestrune::platform::win32 {

class Win32FileSystem final : public FileSystem {
public:
    std::optional<FileAttributes> attributes(const std::string& path) override;
    bool listFolder(const std::string& pattern, const std::function<void(const FolderEntry&)>& entry) override;
    using FileSystem::readFile;
    std::optional<std::string> readFile(const std::string& path, std::uint64_t maxBytes) override;
    WriteResult writeFile(const std::string& path, const std::string& bytes) override;
};

}  // namespace kestrune::platform::win32

#endif
