// What the player keeps from one run to the next: the playlist, the current-track index, the
// selected line and the volume level, as one file, so that the list and the places in it are
// always a pair: a write replaces the whole file in one step, and the last writer wins whole.
//
// The file, every line ending in CR LF:
//
//   Kestrune state 2          the format and its version
//   index -1 .. count-1       the current-track index (0 also in an empty list)
//   selected -1 .. count-1    the selected line, -1 for none
//   volume 0 .. 65535         the level the slider last sent
//   shuffle 0 .. 1            the play modes kept (stop after the track is not)
//   repeat 0 .. 1
//   list N                    then exactly N bytes: the playlist file's own bytes
//
// Version 1, which earlier builds wrote, is the same without the two modes; it is still read.
//
// Numbers are plain decimal (a '-' only before -1). Reading checks every field on its own: a
// field that does not read soundly is left out and the others are kept; the index and the
// selection also need the list, since they are places in it. A file of another format or
// version gives nothing at all, as a version 1 build gives for version 2.
#ifndef KESTRUNE_APP_KEPT_STATE_H
#define KESTRUNE_APP_KEPT_STATE_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/code_pages.h"
#include "platform/files.h"

namespace kestrune::app {

struct KeptState {
    std::optional<std::vector<std::string>> entries;
    std::optional<std::int32_t> currentIndex;
    std::optional<std::int32_t> selectedLine;
    std::optional<std::int32_t> level;
    std::optional<bool> shuffle;
    std::optional<bool> repeatTrack;
};

struct KeptModes {
    bool shuffle = false;
    bool repeatTrack = false;
    bool operator==(const KeptModes&) const = default;
};

// The state file's name inside the program's own folder of the application-data folder.
inline constexpr const char* kKeptStateFolder = "Kestrune";
inline constexpr const char* kKeptStateFile = "state.kst";

// Writes a whole state (every field set) to `path` with the crash-safe writer: the lines before
// the list, then the entries as a playlist file, written as two pieces so the list's bytes are
// made once, as a save through the menu makes them.
platform::WriteResult writeKeptState(platform::FileSystem& files, const std::string& path,
                                     const std::vector<std::string>& entries, std::int32_t currentIndex,
                                     std::int32_t selectedLine, std::int32_t level, platform::CodePages& pages,
                                     KeptModes modes = {});
// The same state as the file's bytes.
std::string keptStateBytes(const std::vector<std::string>& entries, std::int32_t currentIndex,
                           std::int32_t selectedLine, std::int32_t level, platform::CodePages& pages,
                           KeptModes modes = {});
std::optional<KeptState> readKeptState(std::string_view bytes, platform::CodePages& pages);
// The state at `path`, of at most `maxBytes`; when no file is there, the newest whole copy a
// killed write left beside it, whole meaning that its list reads back at its stated size.
std::optional<KeptState> loadKeptState(platform::FileSystem& files, const std::string& path, std::uint64_t maxBytes,
                                       platform::CodePages& pages);

}  // namespace kestrune::app

#endif
