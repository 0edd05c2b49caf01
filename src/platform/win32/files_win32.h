// Files and folders through the kernel's ANSI calls: paths go to the system byte for byte. A
// full path too long for those calls goes through the wide ones instead (see long_path.h).
//
// A listing is an open FindFirstFile search, read entry by entry as FindNextFile finds them;
// any number may be open at once. Under Wine the order is the names without regard to case,
// "." and ".." first; on NTFS it is the volume's own order. Symbolic links and junctions carry
// the reparse-point attribute (Wine gives it to unix symlinks to folders, not to those to
// files, and lists no dangling one); an identity is GetFileInformationByHandle's volume serial
// number and file index of what the path reaches, links followed. The application-data folder
// is SHGetFolderPath's CSIDL_APPDATA, in the process's code page like every path.
#ifndef KESTRUNE_PLATFORM_WIN32_FILES_WIN32_H
#define KESTRUNE_PLATFORM_WIN32_FILES_WIN32_H

#include "platform/files.h"

namespace kestrune::platform::win32 {

class Win32FileSystem final : public FileSystem {
public:
    Win32FileSystem();

    std::optional<FileAttributes> attributes(const std::string& path) override;
    std::unique_ptr<FolderSearch> openSearch(const std::string& pattern) override;
    std::string fullPath(const std::string& path) override;
    std::optional<FileIdentity> identity(const std::string& path) override;
    using FileSystem::readFile;
    std::optional<std::string> readFile(const std::string& path, std::uint64_t maxBytes) override;
    std::unique_ptr<FileReader> openReader(const std::string& path) override;
    using FileSystem::writeFile;
    WriteResult writeFile(const std::string& path, std::span<const std::string_view> parts) override;
    std::optional<std::string> applicationDataFolder() override;
    bool createFolder(const std::string& path) override;

    // The steps of a write, in their order: the hidden new file made, its content written and
    // flushed, its attributes set to the target's, the rename over the target, the removal of
    // killed writes' leftovers. A test hooks in before each, to kill the program there or to do
    // what another program might (the file is the new one, or the target for the first and last).
    enum class WriteStep { Create, Write, Attributes, Rename, Tidy };
    using WriteHook = void (*)(WriteStep step, const wchar_t* file);
    void setWriteHook(WriteHook hook) { hook_ = hook; }

private:
    WriteHook hook_;
};

}  // namespace kestrune::platform::win32

#endif
