/*
 * Walks a folder tree with an explicit stack of open listings and fires events for the entries it
 * reports. doSearch settles the folder and the mask, resets the counter and the stop flag, runs
 * the walk and then fires the count. All levels share one folder string: enter notes its length
 * for each level, and leaving a level cuts the string back. Handlers run inside the walk, so one
 * of them can call doStop.
 */
#include "playlist/file_search.h"

#include "playlist/file_mask.h"

namespace kestrune::playlist {

using elements::TData;

void THIFileSearch::doSearch(TData& value, std::uint16_t) {
    std::string folder = elements::readInput(dirLink, value, TData(dir)).toText();
    if (folder.empty()) return;
    if (folder.back() != '\\') folder += '\\';
    // A joined mask link wins over the setting even when it yields an empty text, which then
    // becomes '*'.
    activeMask_ = maskLink.joined() ? elements::read(maskLink).toText() : mask;
    if (activeMask_.empty()) activeMask_.assign(1, '*');
    found_ = 0;
    stopped_ = false;
    walk(folder);
    // This fires after a stop as well, and with 0 when the first folder cannot be listed.
    elements::fire(onEndSearch, TData(found_));
}

void THIFileSearch::doStop(TData&, std::uint16_t) {
    stopped_ = true;
}

void THIFileSearch::walk(std::string folder) {
    std::vector<OpenFolder> path;
    // A failed listing is the silent skip of an unlistable or missing folder.
    if (!enter(folder, path)) return;
    platform::FolderEntry entry;
    while (!path.empty() && !stopped_) {
        if (!path.back().search->next(entry)) {
            path.pop_back();
            // Back in the parent: after "C:\a\b\" the string is cut to the 5 characters of
            // "C:\a\".
            if (!path.empty()) folder.resize(path.back().folderLength);
            continue;
        }
        if (entry.name.empty() || entry.name.front() == '.') continue;
        if (!entry.attributes.directory) {
            report(folder, entry.name, maskMatches(activeMask_, entry.name));
            continue;
        }
        if (reportFolders) report(folder, entry.name, maskMatches(activeMask_, entry.name));
        // The report just above may have run a handler that called doStop, so the flag is read
        // again before going deeper.
        if (!subDirs || stopped_) continue;
        const std::size_t parentLength = folder.size();
        folder += entry.name;
        if (entry.attributes.link && onCurrentPath(folder, path)) {
            folder.resize(parentLength);
            continue;
        }
        folder += '\\';
        // A failed enter pushes no level, so no later pop would remove the added name; it has to
        // be cut off here.
        if (!enter(folder, path)) folder.resize(parentLength);
    }
}

bool THIFileSearch::enter(std::string& folder, std::vector<OpenFolder>& path) {
    const std::size_t length = folder.size();
    folder += "*.*";
    auto search = files_.openSearch(folder);
    folder.resize(length);
    if (!search) return false;
    path.push_back(OpenFolder{std::move(search), length, false, std::nullopt});
    return true;
}

// Each level's folder string is the start of the link's path, so it needs no string of its own.
bool THIFileSearch::onCurrentPath(const std::string& link, std::vector<OpenFolder>& path) {
    const auto target = files_.identity(link);
    if (!target) return false;   // leads nowhere: its listing fails and skips it
    for (OpenFolder& level : path) {
        if (!level.identityAsked) {
            level.identityAsked = true;
            level.identity = files_.identity(link.substr(0, level.folderLength));
        }
        if (level.identity == target) return true;
    }
    return false;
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
