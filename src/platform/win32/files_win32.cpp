#include "platform/win32/files_win32.h"

#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <string>

#include "platform/win32/long_path.h"
#include "platform/win32/wide_text.h"

namespace kestrune::platform::win32 {
namespace {

FileAttributes attributesOf(DWORD bits) {
    return {(bits & FILE_ATTRIBUTE_DIRECTORY) != 0, (bits & FILE_ATTRIBUTE_HIDDEN) != 0,
            (bits & FILE_ATTRIBUTE_SYSTEM) != 0, (bits & FILE_ATTRIBUTE_READONLY) != 0,
            (bits & FILE_ATTRIBUTE_REPARSE_POINT) != 0};
}

// A kernel handle, closed with CloseHandle: a file's or a process's.
class FileHandle {
public:
    explicit FileHandle(HANDLE h) : handle_(h) {}
    ~FileHandle() {
        if (valid()) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    void close() {
        if (valid()) CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }
    void release() { handle_ = INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

class FindHandle {
public:
    explicit FindHandle(HANDLE h) : handle_(h) {}
    ~FindHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) FindClose(handle_);
    }
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// What a name opened is a file on a disk, not a device: "nul.plsg" in any folder opens the
// NUL device, which reads as empty and swallows what is written.
bool onDisk(const FileHandle& file) { return file.valid() && GetFileType(file.get()) == FILE_TYPE_DISK; }

HANDLE openFile(const std::string& path, DWORD access, DWORD sharing, DWORD disposition,
                DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
    if (const auto wide = extendedLengthPath(path))
        return CreateFileW(wide->c_str(), access, sharing, nullptr, disposition, attributes, nullptr);
    return CreateFileA(path.c_str(), access, sharing, nullptr, disposition, attributes, nullptr);
}

// The path as the wide calls take it; the same file as the ANSI calls would reach.
std::wstring systemPath(const std::string& path) {
    if (auto wide = extendedLengthPath(path)) return *std::move(wide);
    return wideFromAnsi(path);
}

// The process id in the name of a save's temporary file, "~kestrune-<process id>-<tick>-<n>.tmp"
// (the folder search has matched its start and its end); 0 for any other name.
DWORD processOfTemporary(const wchar_t* name) {
    DWORD process = 0;
    int dashes = 0;
    bool digits = false;
    for (const wchar_t* c = name + 10;; ++c) {
        if (*c >= L'0' && *c <= L'9') {
            if (dashes == 0) process = process * 10 + DWORD(*c - L'0');
            digits = true;
        } else if (digits && *c == L'-' && dashes < 2) {
            ++dashes;
            digits = false;
        } else {
            return digits && dashes == 2 && *c == L'.' && c[4] == 0 ? process : 0;
        }
    }
}

// Removes the new files that killed writes left in `folder`: those of our pattern whose process
// id no running process has. Whatever the system will not say about a process counts as
// running. Earlier versions' failed replaces left plain copies, the only whole ones while their
// target was missing; a write here has just put a whole file in place, so they go too.
void removeStaleTemporaries(const std::string& folder) {
    WIN32_FIND_DATAW found;
    FindHandle search(FindFirstFileW(systemPath(folder + kWriteCopies).c_str(), &found));
    if (search.get() == INVALID_HANDLE_VALUE) return;
    do {
        const DWORD process = processOfTemporary(found.cFileName);
        if (!process) continue;
        const HANDLE opened = OpenProcess(SYNCHRONIZE, FALSE, process);
        const FileHandle running(opened ? opened : INVALID_HANDLE_VALUE);
        if (running.valid() ? WaitForSingleObject(opened, 0) != WAIT_OBJECT_0 : GetLastError() != ERROR_INVALID_PARAMETER)
            continue;
        DeleteFileW(systemPath(folder + ansiFromWide(found.cFileName)).c_str());
    } while (FindNextFileW(search.get(), &found));
}

// A new, empty, hidden file in `folder`, open for writing and shared with nobody; its name goes
// to `name`. Nothing when the folder takes no new file.
HANDLE createTemporaryIn(const std::string& folder, std::string& name) {
    const DWORD process = GetCurrentProcessId();
    const ULONGLONG tick = GetTickCount64();
    for (int attempt = 0; attempt < 100; ++attempt) {
        char own[64];
        wsprintfA(own, "~kestrune-%lu-%I64u-%d.tmp", process, tick, attempt);
        name = folder + own;
        HANDLE file = openFile(name, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

void noHook(Win32FileSystem::WriteStep, const wchar_t*) {}

// FindFirstFile has read the first entry already; FindNextFile reads the others. The ANSI
// and the wide forms differ only in their calls and in how a name becomes ours.
template <typename FindData>
class Win32FolderSearch final : public FolderSearch {
public:
    explicit Win32FolderSearch(HANDLE handle, const FindData& first) : handle_(handle), found_(first) {}
    bool next(FolderEntry& entry) override {
        if (!pending_ && !findNext()) return false;
        pending_ = false;
        setName(entry.name);
        entry.attributes = attributesOf(found_.dwFileAttributes);
        entry.writeTime = (std::uint64_t(found_.ftLastWriteTime.dwHighDateTime) << 32) | found_.ftLastWriteTime.dwLowDateTime;
        return true;
    }

private:
    bool findNext();
    void setName(std::string& name) const;

    FindHandle handle_;
    FindData found_;
    bool pending_ = true;
};

template <>
bool Win32FolderSearch<WIN32_FIND_DATAA>::findNext() { return FindNextFileA(handle_.get(), &found_); }
template <>
void Win32FolderSearch<WIN32_FIND_DATAA>::setName(std::string& name) const { name = found_.cFileName; }
template <>
bool Win32FolderSearch<WIN32_FIND_DATAW>::findNext() { return FindNextFileW(handle_.get(), &found_); }
// Names found under a long path come back in the ANSI code page, as FindNextFileA gives them.
template <>
void Win32FolderSearch<WIN32_FIND_DATAW>::setName(std::string& name) const { name = ansiFromWide(found_.cFileName); }

}  // namespace

Win32FileSystem::Win32FileSystem() : hook_(noHook) {}

std::optional<FileAttributes> Win32FileSystem::attributes(const std::string& path) {
    const auto wide = extendedLengthPath(path);
    const DWORD bits = wide ? GetFileAttributesW(wide->c_str()) : GetFileAttributesA(path.c_str());
    if (bits == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return attributesOf(bits);
}

std::unique_ptr<FolderSearch> Win32FileSystem::openSearch(const std::string& pattern) {
    if (const auto wide = extendedLengthPath(pattern)) {
        WIN32_FIND_DATAW found;
        const HANDLE handle = FindFirstFileW(wide->c_str(), &found);
        if (handle == INVALID_HANDLE_VALUE) return nullptr;
        return std::make_unique<Win32FolderSearch<WIN32_FIND_DATAW>>(handle, found);
    }
    WIN32_FIND_DATAA found;
    const HANDLE handle = FindFirstFileA(pattern.c_str(), &found);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<Win32FolderSearch<WIN32_FIND_DATAA>>(handle, found);
}

std::string Win32FileSystem::fullPath(const std::string& path) {
    if (path.empty()) return path;
    const auto full = fullWidePath(wideFromAnsi(path));
    return full ? ansiFromWide(*full) : path;
}

std::optional<FileIdentity> Win32FileSystem::identity(const std::string& path) {
    // No access asked for, so a folder others hold open still answers; backup semantics are
    // what lets CreateFile open a folder at all.
    const auto wide = extendedLengthPath(path);
    constexpr DWORD everyone = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    FileHandle file(wide ? CreateFileW(wide->c_str(), 0, everyone, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, nullptr)
                         : CreateFileA(path.c_str(), 0, everyone, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!file.valid() || !GetFileInformationByHandle(file.get(), &info)) return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber,
                        (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

namespace {

// Up to `length` bytes from where the file's pointer is; fewer where the file ends or a read fails.
std::string readOn(HANDLE file, std::size_t length) {
    std::string bytes(length, '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD got = 0;
        const DWORD want = DWORD(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        if (!ReadFile(file, bytes.data() + done, want, &got, nullptr) || got == 0) break;
        done += got;
    }
    bytes.resize(done);
    return bytes;
}

}  // namespace

std::optional<std::string> Win32FileSystem::readFile(const std::string& path, std::uint64_t maxBytes) {
    FileHandle file(openFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING));
    if (!onDisk(file)) return std::nullopt;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size) || std::uint64_t(size.QuadPart) > maxBytes) return std::nullopt;
    return readOn(file.get(), std::size_t(size.QuadPart));
}

namespace {

class Win32FileReader final : public FileReader {
public:
    Win32FileReader(HANDLE file, std::uint64_t size) : file_(file), size_(size) {}
    std::uint64_t size() const override { return size_; }
    std::string read(std::uint64_t offset, std::size_t length) override {
        // Moved to, not given in an OVERLAPPED: Wine answers a read with an offset by queueing a
        // completion at its server, a round trip that cost as much as the read itself.
        LARGE_INTEGER to{};
        to.QuadPart = LONGLONG(offset);
        if (offset >= size_ || !SetFilePointerEx(file_.get(), to, nullptr, FILE_BEGIN)) return {};
        return readOn(file_.get(), std::size_t(std::min<std::uint64_t>(length, size_ - offset)));
    }

private:
    FileHandle file_;
    std::uint64_t size_;
};

}  // namespace

std::unique_ptr<FileReader> Win32FileSystem::openReader(const std::string& path) {
    FileHandle file(openFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING));
    LARGE_INTEGER size{};
    if (!onDisk(file) || !GetFileSizeEx(file.get(), &size)) return nullptr;
    HANDLE kept = file.get();
    file.release();
    return std::make_unique<Win32FileReader>(kept, std::uint64_t(size.QuadPart));
}

WriteResult Win32FileSystem::writeFile(const std::string& path, std::span<const std::string_view> parts) {
    // Whatever an exclusive open for writing refuses stays as it is: a folder and a file another
    // program holds open in any sharing mode (Windows' rename would go through over one opened
    // with delete sharing). So does a read-only file, which Wine opens for writing to root and
    // renames over.
    const std::wstring target = systemPath(path);
    const DWORD oldAttributes = GetFileAttributesW(target.c_str());
    const bool existed = oldAttributes != INVALID_FILE_ATTRIBUTES;
    if (existed && ((oldAttributes & FILE_ATTRIBUTE_READONLY) || !onDisk(FileHandle(openFile(path, GENERIC_WRITE, 0, OPEN_EXISTING)))))
        return WriteResult::CannotOpen;

    const std::string folder = path.substr(0, path.find_last_of("\\/:") + 1);
    std::string temporary;
    hook_(WriteStep::Create, target.c_str());
    FileHandle file(createTemporaryIn(folder, temporary));
    if (!file.valid()) return WriteResult::CannotOpen;
    const std::wstring replacement = systemPath(temporary);
    hook_(WriteStep::Write, replacement.c_str());
    bool whole = true;
    for (const std::string_view bytes : parts) {
        std::size_t done = 0;
        while (whole && done < bytes.size()) {
            const DWORD want = DWORD(std::min<std::size_t>(bytes.size() - done, 1u << 30));
            DWORD written = 0;
            whole = WriteFile(file.get(), bytes.data() + done, want, &written, nullptr) && written == want;
            done += written;
        }
    }
    whole = whole && FlushFileBuffers(file.get());
    file.close();
    if (!whole) {
        DeleteFileW(replacement.c_str());
        return WriteResult::Failed;
    }
    // The new file takes the attributes the target ends with before it takes its place, so that
    // no kill leaves the target hidden; a kill before the rename leaves a plain copy beside the
    // old target, which the next write here removes. The rename is one step from the old
    // content to the new: Wine's ReplaceFileW is two renames, with no target between them.
    hook_(WriteStep::Attributes, replacement.c_str());
    SetFileAttributesW(replacement.c_str(), existed ? oldAttributes : FILE_ATTRIBUTE_NORMAL);
    hook_(WriteStep::Rename, replacement.c_str());
    if (!MoveFileExW(replacement.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(replacement.c_str());
        return WriteResult::Failed;
    }
    hook_(WriteStep::Tidy, target.c_str());
    removeStaleTemporaries(folder);
    return WriteResult::Written;
}

std::optional<std::string> Win32FileSystem::applicationDataFolder() {
    char path[MAX_PATH];
    if (SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK) return std::nullopt;
    std::string folder = path;
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    if (folder.empty()) return std::nullopt;
    return folder;
}

bool Win32FileSystem::createFolder(const std::string& path) {
    const std::wstring folder = systemPath(path);
    if (CreateDirectoryW(folder.c_str(), nullptr)) return true;
    const DWORD bits = GetFileAttributesW(folder.c_str());
    return bits != INVALID_FILE_ATTRIBUTES && (bits & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace kestrune::platform::win32
