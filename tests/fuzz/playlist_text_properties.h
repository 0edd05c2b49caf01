// What must hold for the entries read from any bytes of a playlist file: no entry holds a CR
// (CR always separates), none starts with a NUL (that ends the list), and writing the entries
// and reading them back gives the same entries, in the text and through the file's encoding.
// The fuzz target and the corpus replay test both check it.
#ifndef KESTRUNE_TESTS_FUZZ_PLAYLIST_TEXT_PROPERTIES_H
#define KESTRUNE_TESTS_FUZZ_PLAYLIST_TEXT_PROPERTIES_H

#include <string>
#include <string_view>

#include "platform/sim/sim_code_pages.h"
#include "playlist/playlist_file.h"

namespace kestrune::playlist::fuzz {

// Empty when the bytes read soundly, else what went wrong.
inline std::string playlistTextFault(std::string_view bytes) {
    const auto entries = playlistEntries(bytes);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].find('\r') != std::string::npos) return "entry " + std::to_string(i) + " holds a CR";
        if (!entries[i].empty() && entries[i][0] == '\0') return "entry " + std::to_string(i) + " starts with a NUL";
    }
    if (playlistEntries(playlistBytes(entries)) != entries) return "written and read back, the entries differ";
    return {};
}

// The file's encoding on each system the sim can play (legacy page 1252 or 1251, the manifest
// honoured or not): the entries read from any bytes come back from a write and a read, and so
// do the bytes' lines taken as paths the process holds (under the manifest UTF-8, often outside
// the legacy page, or not well formed at all), whichever encoding the writer chose; and it chose
// the byte-order mark exactly when the legacy page could not take the text as it is.
inline std::string playlistFileFault(std::string_view bytes) {
    for (const unsigned page : {1252u, 1251u}) {
        for (const bool manifest : {true, false}) {
            platform::sim::SimCodePages pages;
            pages.setLegacyCodePage(page);
            pages.setManifestHonoured(manifest);
            const std::string system = "code page " + std::to_string(page) + (manifest ? " under the manifest" : "");
            const auto read = playlistFileEntries(bytes, pages);
            if (playlistFileEntries(playlistFileBytes(read, pages), pages) != read)
                return system + ": the entries read, written and read back, differ";
            const auto paths = playlistEntries(bytes);
            const std::string written = playlistFileBytes(paths, pages);
            if (playlistFileEntries(written, pages) != paths)
                return system + ": paths written and read back differ";
            const auto legacy = pages.legacyFromProcess(playlistBytes(paths));
            const bool wantsMark = !legacy || legacy->starts_with(kUtf8ByteOrderMark);
            if (written.starts_with(kUtf8ByteOrderMark) != wantsMark)
                return system + ": the writer chose the wrong encoding";
        }
    }
    return {};
}

}  // namespace kestrune::playlist::fuzz

#endif
