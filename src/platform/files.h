// Files and folders with Windows path rules. Paths are ANSI bytes exactly as the system
// delivers them; they go back to the system unchanged.
#ifndef KESTRUNE_PLATFORM_FILES_H
#define KESTRUNE_PLATFORM_FILES_H

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kestrune::platform {

struct FileAttributes {
    bool directory = false;
    bool hidden = false;
    bool system = false;
    bool readOnly = false;
};

struct FolderEntry {
    std::string name;   // as the file system returns it
    FileAttributes attributes;
};

enum class WriteResult { Written, CannotOpen, Failed };

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // GetFileAttributesA: nothing when there is nothing at the path.
    virtual std::optional<FileAttributes> attributes(const std::string& path) = 0;

    // Lists `pattern` (for example "C:\\Music\\*.*") in the file system's own order, every
    // attribute admitted, "." and ".." included where the system reports them. Calls `entry`
    // for each one as it is found; the walk may recurse from inside the callback. Returns false
    // when the listing cannot be started (no such folder, no access).
    virtual bool listFolder(const std::string& pattern,
                            const std::function<void(const FolderEntry&)>& entry) = 0;

    // Reads the whole file (others may read it meanwhile); nothing if it cannot be opened or
    // holds more than `maxBytes`, which is checked before anything is read or allocated.
    virtual std::optional<std::string> readFile(const std::string& path, std::uint64_t maxBytes) = 0;
    std::optional<std::string> readFile(const std::string& path) { return readFile(path, UINT64_MAX); }

    // Makes `bytes` the whole content of the file, created if it does not exist, in one step:
    // they go to a new file in the same folder, flushed to the disk, which then takes the
    // target's place, so a failure at any point leaves the old content whole. A target that
    // an exclusive open for writing refuses (read-only, held open by another program in any
    // sharing mode, a folder) is left alone: CannotOpen, as when the folder takes no new file.
    // No new file is left behind on any failure.
    virtual WriteResult writeFile(const std::string& path, const std::string& bytes) = 0;
};

}  // namespace kestrune::platform

#endif
