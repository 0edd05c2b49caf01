#include "platform/win32/files_win32.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/long_path.h"
#include "platform/win32/wide_text.h"

namespace kestrune::platform::win32 {
namespace {

FileAttributes attributesOf(DWORD bits) {
    return {(bits & FILE_ATTRIBUTE_DIRECTORY) != 0, (bits & FILE_ATTRIBUTE_HIDDEN) != 0,
            (bits & FILE_ATTRIBUTE_SYSTEM) != 0, (bits & FILE_ATTRIBUTE_READONLY) != 0};
}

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

HANDLE openFile(const std::string& path, DWORD access, DWORD sharing, DWORD disposition) {
    if (const auto wide = extendedLengthPath(path))
        return CreateFileW(wide->c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return CreateFileA(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Names found under a long path come back in the ANSI code page, as FindNextFileA gives them.
bool listWide(const std::wstring& pattern, const std::function<void(const FolderEntry&)>& entry) {
    WIN32_FIND_DATAW found;
    FindHandle search(FindFirstFileW(pattern.c_str(), &found));
    if (search.get() == INVALID_HANDLE_VALUE) return false;
    do {
        entry(FolderEntry{ansiFromWide(found.cFileName), attributesOf(found.dwFileAttributes)});
    } while (FindNextFileW(search.get(), &found));
    return true;
}

}  // namespace

std::optional<FileAttributes> Win32FileSystem::attributes(const std::string& path) {
    const auto wide = extendedLengthPath(path);
    const DWORD bits = wide ? GetFileAttributesW(wide->c_str()) : GetFileAttributesA(path.c_str());
    if (bits == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return attributesOf(bits);
}

bool Win32FileSystem::listFolder(const std::string& pattern,
                                 const std::function<void(const FolderEntry&)>& entry) {
    if (const auto wide = extendedLengthPath(pattern)) return listWide(*wide, entry);
    WIN32_FIND_DATAA found;
    FindHandle search(FindFirstFileA(pattern.c_str(), &found));
    if (search.get() == INVALID_HANDLE_VALUE) return false;
    do {
        entry(FolderEntry{found.cFileName, attributesOf(found.dwFileAttributes)});
    } while (FindNextFileA(search.get(), &found));
    return true;
}

std::optional<std::string> Win32FileSystem::readFile(const std::string& path) {
    FileHandle file(openFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING));
    if (!file.valid()) return std::nullopt;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) return std::nullopt;
    std::string bytes(std::size_t(size.QuadPart), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD got = 0;
        const DWORD want = DWORD(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        if (!ReadFile(file.get(), bytes.data() + done, want, &got, nullptr) || got == 0) break;
        done += got;
    }
    bytes.resize(done);
    return bytes;
}

WriteResult Win32FileSystem::writeFile(const std::string& path, const std::string& bytes) {
    FileHandle file(openFile(path, GENERIC_WRITE, 0, OPEN_ALWAYS));
    if (!file.valid()) return WriteResult::CannotOpen;
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) ||
        written != bytes.size())
        return WriteResult::Failed;
    // OPEN_ALWAYS keeps an old, longer content: cut it after what was written.
    if (!SetEndOfFile(file.get())) return WriteResult::Failed;
    return WriteResult::Written;
}

}  // namespace kestrune::platform::win32
