// Files and folders with Windows path rules. Paths are ANSI bytes exactly as the system
// delivers them (UTF-8 where the process runs under the UTF-8 code page); they go back to the
// system unchanged.
#ifndef KESTRUNE_PLATFORM_FILES_H
#define KESTRUNE_PLATFORM_FILES_H

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kestrune::platform {

struct FileAttributes {
    bool directory = false;
    bool hidden = false;
    bool system = false;
    bool readOnly = false;
    // A reparse point: a symbolic link or a junction, which may lead back up the tree.
    bool link = false;
};

// Which file or folder a path reaches, links followed: two paths with the same identity are the
// same object on the disk.
struct FileIdentity {
    std::uint32_t volumeSerial = 0;
    std::uint64_t fileIndex = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct FolderEntry {
    std::string name;   // as the file system returns it
    FileAttributes attributes;
    // When its content was last written, in the system's own units: a larger one is later.
    std::uint64_t writeTime = 0;
};

// The names of the new files writeFile makes beside its targets, as a listing's pattern.
inline constexpr const char* kWriteCopies = "~kestrune-*.tmp";

// One open listing, read entry by entry in the file system's order; closed when destroyed.
class FolderSearch {
public:
    virtual ~FolderSearch() = default;
    // The next entry into `entry`; false when the listing is over.
    virtual bool next(FolderEntry& entry) = 0;
};

enum class WriteResult { Written, CannotOpen, Failed };

// One file open for reading by ranges, so a reader that needs a few bytes of a large file reads
// only those; closed when destroyed.
class FileReader {
public:
    virtual ~FileReader() = default;
    // The size the system gave when the file was opened.
    virtual std::uint64_t size() const = 0;
    // Up to `length` bytes from `offset`: fewer where the file ends before, none from past its
    // end or when the system fails the read.
    virtual std::string read(std::uint64_t offset, std::size_t length) = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // GetFileAttributesA: nothing when there is nothing at the path.
    virtual std::optional<FileAttributes> attributes(const std::string& path) = 0;

    // Opens a listing of `pattern` (for example "C:\\Music\\*.*") in the file system's own
    // order, every attribute admitted, "." and ".." included where the system reports them.
    // Nothing when it cannot be started (no such folder, no access). Any number of listings
    // may be open at once.
    virtual std::unique_ptr<FolderSearch> openSearch(const std::string& pattern) = 0;

    // `path` made whole against the current folder, as the system does it ("." and ".."
    // resolved, '/' turned to '\'); a full path comes back in that tidy form.
    virtual std::string fullPath(const std::string& path) = 0;

    // The identity of what `path` reaches (a trailing '\' allowed); nothing when it cannot be
    // opened.
    virtual std::optional<FileIdentity> identity(const std::string& path) = 0;

    // The whole listing of `pattern`, one call per entry; false when it cannot be started.
    bool listFolder(const std::string& pattern, const std::function<void(const FolderEntry&)>& entry) {
        const auto search = openSearch(pattern);
        if (!search) return false;
        FolderEntry found;
        while (search->next(found)) entry(found);
        return true;
    }

    // Reads the whole file (others may read it meanwhile); nothing if it cannot be opened, is
    // no file on a disk (a name that opens a device, as "nul.plsg" opens NUL) or holds more
    // than `maxBytes`, which is checked before anything is read or allocated.
    virtual std::optional<std::string> readFile(const std::string& path, std::uint64_t maxBytes) = 0;
    std::optional<std::string> readFile(const std::string& path) { return readFile(path, UINT64_MAX); }
    // The file opened for reads by ranges, others reading and writing it meanwhile; nothing
    // where readFile would give nothing.
    virtual std::unique_ptr<FileReader> openReader(const std::string& path) = 0;

    // Makes `bytes` the whole content of the file, created if it does not exist, in one step:
    // they go to a new hidden file in the same folder (of the kWriteCopies pattern), flushed to
    // the disk, which is then renamed over the target in one rename, so a kill or a failure at
    // any point leaves the old content or the new one whole at the target's name. A target
    // that an exclusive open for writing refuses (read-only, held open by another program in
    // any sharing mode, a folder) is left alone: CannotOpen, as when the folder takes no new
    // file and when the target opens as a device rather than a file on a disk; a rename the
    // system refuses leaves the target as it was (Failed). No new file is left behind on a
    // failure; those that killed writes left in the folder are removed once a write there has
    // put its own in place.
    virtual WriteResult writeFile(const std::string& path, std::span<const std::string_view> parts) = 0;
    // The same, with the content given as pieces that follow one another in the file, so a
    // caller that makes a head and a body need not join them first.
    WriteResult writeFile(const std::string& path, const std::string& bytes) {
        const std::string_view whole = bytes;
        return writeFile(path, std::span<const std::string_view>(&whole, 1));
    }

    // A file that writeFile keeps, read as readFile does; when nothing is at `path`, the newest
    // whole copy that a killed write (of this program's earlier versions too) left in its
    // folder, the first of them, latest written first, that `whole` accepts. Meant for a file
    // alone in its folder, since a copy does not name its target.
    std::optional<std::string> readFileOrWholeCopy(const std::string& path, std::uint64_t maxBytes,
                                                   const std::function<bool(std::string_view)>& whole);

    // The folder the system names for this user's application data (roaming), without a
    // trailing '\'; nothing when the system names none.
    virtual std::optional<std::string> applicationDataFolder() = 0;
    // Makes the folder (its parent must exist); true when a folder is at the path afterwards,
    // also one that was there before.
    virtual bool createFolder(const std::string& path) = 0;
};

}  // namespace kestrune::platform

#endif
