/*
 * Joins a file's tags and its path into one text, each empty part dropped along with its
 * separator.
 */
#include "playlist/track_hint.h"

#include "playlist/track_tags.h"

namespace kestrune::playlist {

std::string trackHint(platform::FileSystem& files, platform::CodePages& codePages, const std::string& path) {
    const auto reader = path.empty() ? nullptr : files.openReader(path);
    const TrackTags tags = reader ? readTrackTags(*reader, codePages) : TrackTags{};
    std::string hint = tags.artist;
    // The tag texts are already in the process's code page, so the UTF-8 dash is converted to
    // match.
    if (!hint.empty() && !tags.title.empty()) hint += codePages.processFromUtf8(" \xE2\x80\x94 ");
    hint += tags.title;
    // With artist and title both empty, the first line added gets no break before it.
    for (const std::string* line : {&tags.album, &path}) {
        if (line->empty()) continue;
        if (!hint.empty()) hint += "\r\n";
        hint += *line;
    }
    return hint;
}

}  // namespace kestrune::playlist
