#include "playlist/file_search.h"

#include "playlist/file_mask.h"

namespace kestrune::playlist {

using elements::TData;

void THIFileSearch::doSearch(TData& value, std::uint16_t) {
    std::string folder = elements::readInput(dirLink, value, TData(dir)).toText();
    if (folder.empty()) return;
    if (folder.back() != '\\') folder += '\\';
    activeMask_ = maskLink.joined() ? elements::read(maskLink).toText() : mask;
    if (activeMask_.empty()) activeMask_.assign(1, '*');
    found_ = 0;
    stopped_ = false;
    walk(folder);
    elements::fire(onEndSearch, TData(found_));
}

void THIFileSearch::doStop(TData&, std::uint16_t) {
    stopped_ = true;
}

void THIFileSearch::walk(const std::string& folder) {
    // A failed listing is the silent skip of an unlistable or missing folder.
    files_.listFolder(folder + "*.*", [&](const platform::FolderEntry& entry) {
        if (stopped_ || entry.name.empty() || entry.name.front() == '.') return;
        if (entry.attributes.directory) {
            if (reportFolders) report(folder, entry.name, maskMatches(activeMask_, entry.name));
            if (subDirs && !stopped_) walk(folder + entry.name + '\\');
            return;
        }
        report(folder, entry.name, maskMatches(activeMask_, entry.name));
    });
}

void THIFileSearch::report(const std::string& folder, const std::string& name, bool matches) {
    TData path(fullPath ? folder + name : name);
    if (matches) {
        ++found_;
        elements::fire(onSearch, path);
    } else {
        elements::fire(onOtherFiles, path);
    }
}

}  // namespace kestrune::playlist
