// The in-memory file system, with Windows path rules.
//
// A path is a drive letter, a colon and names separated by '\' (or '/'); "." and ".." are
// resolved and a path without a drive is taken from "C:\". Names are UTF-8, as the process's
// code page makes them, found without regard to case (ASCII, Latin-1, Greek and Cyrillic
// letters) and kept as they were created. A drive exists once something was added on it.
//
// A folder link (a symbolic link or junction) lists and opens as the folder it points to; its
// own entry and attributes carry the link mark. Every file and folder has an identity: the
// drive's volume serial number and an index of its own, the same through every link to it. A
// path through more than 31 links in a row reaches nothing, as the system gives up then; so does
// a path longer than the system's limit of 32,767 characters (counted here in bytes).
//
// A folder lists its entries in creation order unless the test sets another order; a pattern
// "*.*" or "*" also lists "." and ".." first in a folder that is not a drive's root, as the
// system does. A listing that matches nothing cannot be started, as FindFirstFile fails then.
//
// A name that is a device's (NUL, CON, PRN, AUX, COM1 to COM9, LPT1 to LPT9, in any case,
// with or without an extension, in any folder) opens the device, as it does on the system: it
// has attributes, and reading or writing it is refused, since it is no file on a disk.
//
// Writing goes as the system's writer goes: a hidden new file "~kestrune-<process>-<n>-0.tmp"
// beside the target, each piece of the content appended to it, the target's attributes given
// to it, one rename over the target, and then the removal of each such file another process
// left in the folder (the sim runs one program at a time, so every other process is gone).
// Each of those is a change that a kill can stop before. Every file has a write time, a count
// of the disk's writes, which a listing reports.
//
// Faults: an unlistable folder cannot be listed; a file held open by another program (in any
// sharing mode), a read-only file and a file in an unwritable folder cannot be written
// (CannotOpen); a write to an unwritable file fails part way (Failed) and leaves its bytes as
// they were; a file can report a size larger than its bytes; a kill stops every change from a
// given call on; a file whose place the new file cannot take (the rename is refused) keeps
// its bytes (Failed). A failed write leaves no new file.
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
    static constexpr const char* kApplicationData = "C:\\users\\user\\AppData\\Roaming";

    SimFiles();
    ~SimFiles() override;

    std::optional<FileAttributes> attributes(const std::string& path) override;
    std::unique_ptr<FolderSearch> openSearch(const std::string& pattern) override;
    // Relative paths are made whole against the current folder ("C:\" at first); a path
    // with a drive and no separator after it ("D:x") against that drive's root. A name that
    // is a device's, in any folder, comes back as the device ("C:\x\Nul.wav" as "\\.\Nul").
    std::string fullPath(const std::string& path) override;
    std::optional<FileIdentity> identity(const std::string& path) override;
    using FileSystem::readFile;
    std::optional<std::string> readFile(const std::string& path, std::uint64_t maxBytes) override;
    // A reader of the bytes the file held when it was opened; its size is the reported one.
    std::unique_ptr<FileReader> openReader(const std::string& path) override;
    using FileSystem::writeFile;
    WriteResult writeFile(const std::string& path, std::span<const std::string_view> parts) override;
    std::optional<std::string> applicationDataFolder() override;
    bool createFolder(const std::string& path) override;

    void addFile(const std::string& path, std::string bytes, FileAttributes attributes);
    void addFolder(const std::string& path, FileAttributes attributes);
    // A link at `path` to the folder at `target` (which may be made later, or never: then the
    // link leads nowhere).
    void addFolderLink(const std::string& path, const std::string& target);
    void remove(const std::string& path);
    std::optional<std::string> fileBytes(const std::string& path) const;
    void setCurrentFolder(std::string folder) { currentFolder_ = std::move(folder); }
    void setListingOrder(const std::string& folder, std::vector<std::string> names);
    void setUnlistable(const std::string& folder, bool on);
    void setUnwritable(const std::string& path, bool on);
    void setHeldOpen(const std::string& path, bool on);
    void setIrreplaceable(const std::string& path, bool on);
    // The size the system reports for the file, as for one far larger than memory (its bytes
    // stay what they are); a read that admits that many bytes gets the bytes.
    void setReportedSize(const std::string& path, std::uint64_t bytes);
    // The folder the system names for application data: kApplicationData unless a test names
    // another or none. It is there once asked for, as the system's own folder always is.
    void setApplicationDataFolder(std::optional<std::string> path);
    // A program killed at any moment: from the next call on that changes the disk, `calls`
    // more are carried out and every later one is refused (CannotOpen, false) as if the program
    // had gone. Nothing the killed program would have written later reaches the disk.
    void killAfterChanges(int calls);
    // The killed program is gone and the next one starts: changes are carried out again, by
    // a process of another id.
    void startAgain();

    // Every byte the writes have put on the disk so far, in any file.
    std::uint64_t bytesWritten() const { return bytesWritten_; }
    // Calls made so far: attribute queries, and calls that open what a path names (listing,
    // identity, read, write).
    std::uint64_t attributeQueries() const { return attributeQueries_; }
    std::uint64_t opens() const { return opens_; }

    // Case-insensitive match of a name against a pattern with '*' and '?'.
    static bool matches(const std::string& name, const std::string& pattern);

    // How many bytes the readers of openReader have handed out, all together.
    std::uint64_t bytesReadByRanges() const { return bytesReadByRanges_; }

    struct Node;

private:
    // With `followLast` off a link at the end of the path is the link itself.
    Node* find(const std::string& path, bool* trailingSeparator = nullptr, bool followLast = true) const;
    Node* resolve(Node* node, int hops) const;
    Node* make(const std::string& path, bool folder);

    // False once a kill has taken effect.
    bool changeAllowed();

    std::map<char, std::unique_ptr<Node>> drives_;
    std::optional<std::string> applicationData_ = kApplicationData;
    std::optional<int> changesLeft_;
    std::uint64_t nextIndex_ = 1;
    std::uint64_t writeClock_ = 0;
    std::uint64_t bytesWritten_ = 0;
    std::uint64_t bytesReadByRanges_ = 0;
    int process_ = 1;
    std::string currentFolder_ = "C:\\";
    std::uint64_t attributeQueries_ = 0;
    std::uint64_t opens_ = 0;
};

}  // namespace kestrune::platform::sim

#endif
