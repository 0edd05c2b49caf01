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

    // Reads the whole file (others may read it meanwhile); nothing if it cannot be opened.
    virtual std::optional<std::string> readFile(const std::string& path) = 0;
    // Opens for writing with no sharing, creating it if needed; writes `bytes` in one write;
    // cuts the file after them; closes it.
    virtual WriteResult writeFile(const std::string& path, const std::string& bytes) = 0;
};

}  // namespace kestrune::platform

#endif
