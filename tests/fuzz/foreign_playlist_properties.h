// What must hold for the entries the M3U, M3U8 and PLS readers take from any bytes: no entry is
// empty or holds a line break, and every entry that a line can carry (one without spaces or
// tabs at its ends, which a reader trims away, for M3U not starting with '#', a comment, and
// under the manifest well formed)
// comes back the same from the format's own writer and reader, on each system the sim plays
// (legacy page 1252 or 1251, the manifest honoured or not). The path rules then make every
// entry a path that is absolute or on the playlist's root, without "." or ".." segments. The
// fuzz target and the corpus replay test both check it.
#ifndef KESTRUNE_TESTS_FUZZ_FOREIGN_PLAYLIST_PROPERTIES_H
#define KESTRUNE_TESTS_FUZZ_FOREIGN_PLAYLIST_PROPERTIES_H

#include <string>
#include <string_view>

#include "platform/sim/sim_code_pages.h"
#include "platform/utf8.h"
#include "playlist/playlist_file.h"

namespace kestrune::playlist::fuzz {

inline std::string foreignPlaylistFault(std::string_view bytes) {
    for (const PlaylistFormat& format : kPlaylistFormats) {
        if (!format.foreign) continue;
        for (const unsigned page : {1252u, 1251u}) {
            for (const bool manifest : {true, false}) {
                platform::sim::SimCodePages pages;
                pages.setLegacyCodePage(page);
                pages.setManifestHonoured(manifest);
                const std::string system = std::string(format.extension) + ", code page " + std::to_string(page) +
                                           (manifest ? " under the manifest" : "");
                const auto entries = formatEntries(format, bytes, pages);
                std::vector<std::string> carried;
                for (const auto& entry : entries) {
                    if (entry.empty()) return system + ": an empty entry";
                    if (entry.find_first_of("\r\n") != std::string::npos) return system + ": an entry holds a line break";
                    const bool m3u = format.extension[0] == 'm';
                    // Under the manifest, malformed UTF-8 comes only from malformed bytes read, never from
                    // a name on the disk: a PLS writes it without a mark, which no reader can tell.
                    if (trimmed(entry).size() == entry.size() && !(m3u && entry[0] == '#') &&
                        (!manifest || platform::wellFormedUtf8(entry)))
                        carried.push_back(entry);
                    const std::string path = resolvePlaylistEntry(entry, "C:\\Lists\\in.m3u");
                    const bool asItIs = (entry.size() >= 2 && entry[1] == ':') || path.starts_with("\\\\");
                    const std::string tail = path + "\\";
                    if (!asItIs && (tail.find("\\.\\") != tail.npos || tail.find("\\..\\") != tail.npos))
                        return system + ": a relative entry keeps a dot segment: " + path;
                    if (!asItIs && !path.starts_with("C:\\")) return system + ": a relative entry left the drive: " + path;
                }
                if (formatEntries(format, formatBytes(format, carried, pages), pages) != carried)
                    return system + ": the entries written and read back differ";
            }
        }
    }
    return {};
}

}  // namespace kestrune::playlist::fuzz

#endif
