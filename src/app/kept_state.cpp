/*
 * Turns the player's state into bytes and back, with one table of fields driving both directions.
 * Writing makes the playlist bytes first, since their size goes into the last line of the head.
 * Reading takes the header, then one line for each table row in order, and treats what remains as
 * the list. A bad line costs its own field, while a list of the wrong size also drops the index
 * and the selection. Loading uses the same reader to judge whether a leftover copy is whole.
 */
#include "app/kept_state.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "playlist/playlist_file.h"
#include "playlist/str_list.h"

namespace kestrune::app {
namespace {

constexpr std::string_view kHeader = "Kestrune state 2";
constexpr std::string_view kFirstHeader = "Kestrune state 1";
constexpr std::string_view kLineEnd = "\r\n";

// The next line without its CR LF; nothing when no CR LF is left.
std::optional<std::string_view> takeLine(std::string_view& rest) {
    const auto end = rest.find(kLineEnd);
    // Without a CR LF `rest` stays as it was, so a line cut off at the end is not taken for a
    // whole one.
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + kLineEnd.size());
    return line;
}

// "key N" with N plain decimal in lowest .. highest.
std::optional<std::int64_t> field(std::string_view line, std::string_view key, std::int64_t lowest, std::int64_t highest) {
    // The line must be longer than the key and its space, so "volume " fails here and digits[0]
    // below is there to read.
    if (line.size() <= key.size() + 1 || line.substr(0, key.size()) != key || line[key.size()] != ' ') return std::nullopt;
    const std::string_view digits = line.substr(key.size() + 1);
    // One spelling for each number: "007", "-0" and "-05" are refused, while a lone "0" passes by
    // its length.
    if (digits.size() > 1 && (digits[0] == '0' || (digits[0] == '-' && digits[1] == '0'))) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the line: for "12x" the parse stops at the x, short of the end, and a
    // number too big for 64 bits sets the error.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

void appendLine(std::string& bytes, std::string_view key, std::int64_t value) {
    // The longest 64-bit number takes 20 characters with its sign, so it fits and the conversion
    // cannot run out of room.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    bytes += key;
    bytes += ' ';
    bytes.append(digits, std::size_t(end - digits));
    bytes += kLineEnd;
}

// The fields in their order, each with its range; the last one is the list's size. Version 1
// has no play modes.
struct Field {
    std::string_view key;
    std::int64_t lowest, highest;
    bool inFirstVersion;
};
// The row order is also the order of `values` in headBytes and of the names bound in
// readKeptState, so a row added or moved here must be added or moved in both. Index and selection
// allow the full 32 bits, as the number of entries is not known until the list is read.
constexpr Field kFields[] = {
    {"index", INT32_MIN, INT32_MAX, true},
    {"selected", INT32_MIN, INT32_MAX, true},
    {"volume", 0, 65535, true},
    {"shuffle", 0, 1, false},
    {"repeat", 0, 1, false},
    {"list", 0, std::int64_t(playlist::kLargestPlaylistFile), true},
};

// The lines before a list of `listSize` bytes.
std::string headBytes(std::int32_t currentIndex, std::int32_t selectedLine, std::int32_t level, KeptModes modes,
                      std::size_t listSize) {
    const std::int64_t values[] = {currentIndex, selectedLine, level, modes.shuffle, modes.repeatTrack,
                                   std::int64_t(listSize)};
    std::string bytes;
    bytes += kHeader;
    bytes += kLineEnd;
    for (std::size_t i = 0; i < std::size(kFields); ++i) appendLine(bytes, kFields[i].key, values[i]);
    return bytes;
}

}  // namespace

platform::WriteResult writeKeptState(platform::FileSystem& files, const std::string& path,
                                     const std::vector<std::string>& entries, std::int32_t currentIndex,
                                     std::int32_t selectedLine, std::int32_t level, platform::CodePages& pages,
                                     KeptModes modes) {
    const std::string list = playlist::playlistFileBytes(entries, pages);
    const std::string head = headBytes(currentIndex, selectedLine, level, modes, list.size());
    const std::string_view parts[] = {head, list};
    return files.writeFile(path, parts);
}

std::string keptStateBytes(const std::vector<std::string>& entries, std::int32_t currentIndex,
                           std::int32_t selectedLine, std::int32_t level, platform::CodePages& pages,
                           KeptModes modes) {
    const std::string list = playlist::playlistFileBytes(entries, pages);
    return headBytes(currentIndex, selectedLine, level, modes, list.size()) + list;
}

std::optional<KeptState> readKeptState(std::string_view bytes, platform::CodePages& pages) {
    std::string_view rest = bytes;
    const auto header = takeLine(rest);
    const bool first = header == kFirstHeader;
    // Bytes without even one full line give an empty header, which equals neither name and ends
    // here too.
    if (header != kHeader && !first) return std::nullopt;
    std::optional<std::int64_t> values[std::size(kFields)];
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        // No line is taken for a field version 1 lacks; taking one would hand "list" to "shuffle"
        // and shift the rest.
        if (first && !kFields[i].inFirstVersion) continue;
        // The line is used up even when its field is bad, so the next field still meets its own
        // line.
        if (const auto line = takeLine(rest)) values[i] = field(*line, kFields[i].key, kFields[i].lowest, kFields[i].highest);
    }
    const auto& [index, selected, level, shuffle, repeat, listSize] = values;

    KeptState state;
    if (level) state.level = std::int32_t(*level);
    if (shuffle) state.shuffle = *shuffle != 0;
    if (repeat) state.repeatTrack = *repeat != 0;
    // The size must match exactly: with "list 10" and 9 bytes left, the level and modes set above
    // are returned without entries, index or selection.
    if (!listSize || std::uint64_t(*listSize) != rest.size()) return state;
    state.entries = playlist::playlistFileEntries(rest, pages);
    const auto count = std::int64_t(state.entries->size());
    // With 3 entries both places accept -1 to 2. With none, the index accepts -1 and 0, the
    // selection just -1.
    const auto within = [](std::optional<std::int64_t> at, std::int64_t end) -> std::optional<std::int32_t> {
        if (!at || *at < -1 || *at >= end) return std::nullopt;
        return std::int32_t(*at);
    };
    // The index starts at 0 also with no entries; a selection needs a line.
    state.currentIndex = within(index, std::max<std::int64_t>(count, 1));
    state.selectedLine = within(selected, count);
    return state;
}

std::optional<KeptState> loadKeptState(platform::FileSystem& files, const std::string& path, std::uint64_t maxBytes,
                                       platform::CodePages& pages) {
    const auto bytes = files.readFileOrWholeCopy(path, maxBytes, [&pages](std::string_view copy) {
        const auto state = readKeptState(copy, pages);
        // Entries are set only once the list's size has matched, so their presence marks a whole
        // copy.
        return state && state->entries;
    });
    return bytes ? readKeptState(*bytes, pages) : std::nullopt;
}

}  // namespace kestrune::app
