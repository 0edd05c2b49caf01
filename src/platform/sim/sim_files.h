// The in-memory file system, with Windows path rules.
//
// A path is a drive letter, a colon and names separated by '\' (or '/'); "." and ".." are
// resolved and a path without a drive is taken from "C:\". Names are found without regard to
// case (ASCII and the Cyrillic letters of code page 1251) and kept as they were created. A drive
// exists once something was added on it.
//
// A folder lists its entries in creation order unless the test sets another order; a pattern
// "*.*" or "*" also lists "." and ".." first in a folder that is not a drive's root, as the
// system does. A listing that matches nothing cannot be started, as FindFirstFile fails then.
//
// Writing replaces a file's content in one step, keeping its attributes; the new file the
// system writes first is never seen, since nothing runs while the write does.
//
// Faults: an unlistable folder cannot be listed; a file held open by another program (in any
// sharing mode), a read-only file and a file in an unwritable folder cannot be written
// (CannotOpen); a write to an unwritable file fails part way (Failed) and leaves its bytes as
// they were; a file can report a size larger than its bytes.
#ifndef KESTRUNE_PLATFORM_SIM_SIM_FILES_H
#define KESTRUNE_PLATFORM_SIM_SIM_FILES_H

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace kestrune::platform::sim {

class SimFiles : public FileSystem {
public:
    SimFiles();
    ~SimFiles() override;

    std::optional<FileAttributes> attributes(const std::string& path) override;
    bool listFolder(const std::string& pattern,
                    const std::function<void(const FolderEntry&)>& entry) override;
    using FileSystem::readFile;
    std::optional<std::string> readFile(const std::string& path, std::uint64_t maxBytes) override;
    WriteResult writeFile(const std::string& path, const std::string& bytes) override;

    void addFile(const std::string& path, std::string bytes, FileAttributes attributes);
    void addFolder(const std::string& path, FileAttributes attributes);
    void remove(const std::string& path);
    std::optional<std::string> fileBytes(const std::string& path) const;
    void setListingOrder(const std::string& folder, std::vector<std::string> names);
    void setUnlistable(const std::string& folder, bool on);
    void setUnwritable(const std::string& path, bool on);
    void setHeldOpen(const std::string& path, bool on);
    // The size the system reports for the file, as for one far larger than memory (its bytes
    // stay what they are); a read that admits that many bytes gets the bytes.
    void setReportedSize(const std::string& path, std::uint64_t bytes);

    // Case-insensitive match of a name against a pattern with '*' and '?'.
    static bool matches(const std::string& name, const std::string& pattern);

    struct Node;

private:
    Node* find(const std::string& path, bool* trailingSeparator = nullptr) const;
    Node* make(const std::string& path, bool folder);

    std::map<char, std::unique_ptr<Node>> drives_;
};

}  // namespace kestrune::platform::sim

#endif
