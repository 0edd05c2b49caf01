// THIFileSearch: walks a folder tree and reports the files whose names match a mask.
//
// Start takes the folder from the folder link, or the incoming string, or the default (input
// rule); an empty folder does nothing, and a folder without a trailing '\' gets one. Each
// listing is "<folder>*.*" with every attribute admitted, handled in the file system's order:
//   - a name beginning with '.' is skipped, file or folder ("." and ".." among them);
//   - a folder is walked at once, before the next entry of its parent (depth first), when
//     subfolders are on; it is reported only with reportFolders on and a matching name;
//   - a file whose name matches the mask is counted and reported at once through onSearch
//     (folder + name with fullPath on, else the bare name); others go to onOtherFiles.
// Whatever onSearch sets off runs to its end before the walk goes on. A folder that cannot
// be listed is skipped without a word. onEndSearch fires the count when the walk is over.
// Stop ends the walk at the next entry.
//
// The walk always ends: a folder reached through a link (a symbolic link or junction) whose
// identity is that of a folder on the current path, the one being walked or one above it, is
// not entered again; every other folder is, linked or not. Its depth is bounded by the path
// length, not by the thread's stack: the open listings are kept on a stack of their own, and
// the current folder is one string that each level cuts back to its own length.
#ifndef KESTRUNE_PLAYLIST_FILE_SEARCH_H
#define KESTRUNE_PLAYLIST_FILE_SEARCH_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "elements/links.h"
#include "platform/files.h"

namespace kestrune::playlist {

class THIFileSearch : public elements::Element {
public:
    const char* kind() const override { return "THIFileSearch"; }
    explicit THIFileSearch(platform::FileSystem& files) : files_(files) {}

    // Settings.
    std::string dir;             // default folder
    std::string mask;            // default mask; empty means "*"
    bool subDirs = true;
    bool fullPath = true;
    bool reportFolders = false;

    elements::DataLink dirLink;
    elements::DataLink maskLink;

    elements::EventLink onSearch;
    elements::EventLink onOtherFiles;
    elements::EventLink onEndSearch;

    void doSearch(elements::TData& value, std::uint16_t index);
    void doStop(elements::TData& value, std::uint16_t index);

private:
    struct OpenFolder {
        std::unique_ptr<platform::FolderSearch> search;
        std::size_t folderLength;                        // of the current folder string
        bool identityAsked = false;                       // asked once, only when a link is met
        std::optional<platform::FileIdentity> identity;
    };

    void walk(std::string folder);
    bool enter(std::string& folder, std::vector<OpenFolder>& path);
    bool onCurrentPath(const std::string& link, std::vector<OpenFolder>& path);
    void report(const std::string& folder, const std::string& name, bool matches);

    platform::FileSystem& files_;
    std::string activeMask_;
    std::int32_t found_ = 0;
    bool stopped_ = false;
};

}  // namespace kestrune::playlist

#endif
