#include "platform/files.h"

namespace kestrune::platform {

std::optional<std::string> FileSystem::readFileOrWholeCopy(const std::string& path, std::uint64_t maxBytes,
                                                           const std::function<bool(std::string_view)>& whole) {
    // Something at the path, even what cannot be read, is the file: copies count only when a
    // kill took it away between the two renames of an earlier version's replace, or came
    // before a first write's rename. A folder reads as nothing.
    if (attributes(path)) return readFile(path, maxBytes);
    const std::string folder = path.substr(0, path.find_last_of("\\/:") + 1);
    std::optional<std::string> newest;
    std::uint64_t newestTime = 0;
    listFolder(folder + kWriteCopies, [&](const FolderEntry& copy) {
        auto bytes = readFile(folder + copy.name, maxBytes);
        if (bytes && copy.writeTime >= newestTime && whole(*bytes)) {
            newest = std::move(bytes);
            newestTime = copy.writeTime;
        }
    });
    return newest;
}

}  // namespace kestrune::platform
