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
// Places file. A change of the places alone (the index, the selection, the volume, the modes)
// is written beside it, a few hundred bytes, not as the whole list again:
//
//   Kestrune places 1
//   index, selected, volume, shuffle, repeat   as above
//   list N                    the size of the list the places belong to
//   mark N                    and its mark: listMark of that list's bytes
//
// The places are read only with the list they name, whose size and mark must both agree, so
// a places file left from another list (an older one, a write killed half-way) is passed over
// and the state file's own places hold. A list is written with its places file first, naming
// the new list, then the state file: a kill between them leaves the old list and a places file
// that does not name it, or both new.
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

// What a places file names its list by: the list's size and a 63-bit FNV-1a of its bytes.
struct ListMark {
    std::uint64_t size = 0;
    std::uint64_t mark = 0;
    bool operator==(const ListMark&) const = default;
};
ListMark listMark(std::string_view listBytes);

struct KeptState {
    std::optional<std::vector<std::string>> entries;
    std::optional<std::int32_t> currentIndex;
    std::optional<std::int32_t> selectedLine;
    std::optional<std::int32_t> level;
    std::optional<bool> shuffle;
    std::optional<bool> repeatTrack;
    std::optional<ListMark> list;   // with entries from the state file: the list they were read from
};

struct KeptModes {
    bool shuffle = false;
    bool repeatTrack = false;
    bool operator==(const KeptModes&) const = default;
};

// The state file's name inside the program's own folder of the application-data folder.
inline constexpr const char* kKeptStateFolder = "Kestrune";
inline constexpr const char* kKeptStateFile = "state.kst";
inline constexpr const char* kKeptPlacesFile = "places.kst";

// Writes a whole state (every field set) to `path` with the crash-safe writer: the lines before
// the list, then the entries as a playlist file, written as two pieces so the list's bytes are
// made once, as a save through the menu makes them. With a `placesPath`, the places file that
// names the new list is written there first. `written`, when given, gets the list's mark.
platform::WriteResult writeKeptState(platform::FileSystem& files, const std::string& path,
                                     const std::vector<std::string>& entries, std::int32_t currentIndex,
                                     std::int32_t selectedLine, std::int32_t level, platform::CodePages& pages,
                                     KeptModes modes = {}, const std::string* placesPath = nullptr,
                                     ListMark* written = nullptr);
// The places alone, for the list `list` names.
std::string keptPlacesBytes(ListMark list, std::int32_t currentIndex, std::int32_t selectedLine, std::int32_t level,
                            KeptModes modes = {});
// The same state as the file's bytes.
std::string keptStateBytes(const std::vector<std::string>& entries, std::int32_t currentIndex,
                           std::int32_t selectedLine, std::int32_t level, platform::CodePages& pages,
                           KeptModes modes = {});
std::optional<KeptState> readKeptState(std::string_view bytes, platform::CodePages& pages);
// Gives `state`, as read from a state file, each place of `bytes` that reads soundly, when
// they name its list.
void readKeptPlaces(std::string_view bytes, KeptState& state);
// The state at `path`, of at most `maxBytes`; when no file is there, the newest whole copy a
// killed write left beside it, whole meaning that its list reads back at its stated size. The
// places file at `placesPath`, where it names that list, gives the places.
std::optional<KeptState> loadKeptState(platform::FileSystem& files, const std::string& path,
                                       const std::string& placesPath, std::uint64_t maxBytes,
                                       platform::CodePages& pages);

}  // namespace kestrune::app

#endif
