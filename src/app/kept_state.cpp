#include "app/kept_state.h"

#include <algorithm>
#include <iterator>

#include "playlist/playlist_file.h"
#include "playlist/str_list.h"

namespace kestrune::app {
namespace {

constexpr std::string_view kHeader = "Kestrune state 2";
constexpr std::string_view kFirstHeader = "Kestrune state 1";
constexpr std::string_view kPlacesHeader = "Kestrune places 1";
constexpr std::string_view kLineEnd = "\r\n";

// The next line without its CR LF; nothing when no CR LF is left.
std::optional<std::string_view> takeLine(std::string_view& rest) {
    const auto end = rest.find(kLineEnd);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + kLineEnd.size());
    return line;
}

// "key N" with N plain decimal in lowest .. highest.
std::optional<std::int64_t> field(std::string_view line, std::string_view key, std::int64_t lowest, std::int64_t highest) {
    if (line.size() <= key.size() + 1 || line.substr(0, key.size()) != key || line[key.size()] != ' ') return std::nullopt;
    std::string_view digits = line.substr(key.size() + 1);
    const bool negative = digits[0] == '-';
    digits.remove_prefix(negative);
    // No leading zero, no "-0"; every range is far within 18 digits, so nothing longer is.
    if (digits.empty() || digits.size() > 18 || (digits[0] == '0' && (negative || digits.size() > 1)))
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (negative) value = -value;
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

void appendLine(std::string& bytes, std::string_view key, std::int64_t value) {
    // Written from the end, the digits of the magnitude and then the sign.
    char digits[24];
    char* const end = digits + sizeof digits;
    char* first = end;
    std::uint64_t rest = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    do *--first = char('0' + rest % 10);
    while (rest /= 10);
    if (value < 0) *--first = '-';
    bytes += key;
    bytes += ' ';
    bytes.append(first, end);
    bytes += kLineEnd;
}

// The fields in their order, each with its range; the last one is the list's size. Version 1
// has no play modes.
struct Field {
    std::string_view key;
    std::int64_t lowest, highest;
    bool inFirstVersion;
};
constexpr Field kFields[] = {
    {"index", INT32_MIN, INT32_MAX, true},
    {"selected", INT32_MIN, INT32_MAX, true},
    {"volume", 0, 65535, true},
    {"shuffle", 0, 1, false},
    {"repeat", 0, 1, false},
    {"list", 0, std::int64_t(playlist::kLargestPlaylistFile), true},
};

constexpr std::size_t kFieldCount = std::size(kFields);
// Room for every line of a places file at its longest.
constexpr std::uint64_t kLargestPlacesFile = 256;
using FieldValues = std::optional<std::int64_t>[kFieldCount];

// The lines before a list of `listSize` bytes, under `header`.
std::string headBytes(std::int32_t currentIndex, std::int32_t selectedLine, std::int32_t level, KeptModes modes,
                      std::size_t listSize, std::string_view header = kHeader) {
    const std::int64_t values[] = {currentIndex, selectedLine, level, modes.shuffle, modes.repeatTrack,
                                   std::int64_t(listSize)};
    std::string bytes;
    bytes += header;
    bytes += kLineEnd;
    for (std::size_t i = 0; i < kFieldCount; ++i) appendLine(bytes, kFields[i].key, values[i]);
    return bytes;
}

// The fields after the header line, each read on its own.
void readFields(std::string_view& rest, bool first, FieldValues& values) {
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (first && !kFields[i].inFirstVersion) continue;
        if (const auto line = takeLine(rest)) values[i] = field(*line, kFields[i].key, kFields[i].lowest, kFields[i].highest);
    }
}

// The fields that need no list.
void takeSettings(const FieldValues& values, KeptState& state) {
    if (values[2]) state.level = std::int32_t(*values[2]);
    if (values[3]) state.shuffle = *values[3] != 0;
    if (values[4]) state.repeatTrack = *values[4] != 0;
}

// The index and the selection, where they are places in a list of `count` entries.
void takePlaces(const FieldValues& values, std::int64_t count, KeptState& state) {
    const auto take = [](std::optional<std::int32_t>& kept, std::optional<std::int64_t> at, std::int64_t end) {
        if (at && *at >= -1 && *at < end) kept = std::int32_t(*at);
    };
    // The index starts at 0 also with no entries; a selection needs a line.
    take(state.currentIndex, values[0], std::max<std::int64_t>(count, 1));
    take(state.selectedLine, values[1], count);
}

}  // namespace

ListMark listMark(std::string_view listBytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (unsigned char c : listBytes) hash = (hash ^ c) * 0x100000001b3u;
    return {listBytes.size(), hash >> 1};
}

std::string keptPlacesBytes(ListMark list, std::int32_t currentIndex, std::int32_t selectedLine, std::int32_t level,
                            KeptModes modes) {
    std::string bytes = headBytes(currentIndex, selectedLine, level, modes, list.size, kPlacesHeader);
    appendLine(bytes, "mark", std::int64_t(list.mark));
    return bytes;
}

platform::WriteResult writeKeptState(platform::FileSystem& files, const std::string& path,
                                     const std::vector<std::string>& entries, std::int32_t currentIndex,
                                     std::int32_t selectedLine, std::int32_t level, platform::CodePages& pages,
                                     KeptModes modes, const std::string* placesPath, ListMark* written) {
    const std::string list = playlist::playlistFileBytes(entries, pages);
    const ListMark mark = listMark(list);
    if (written) *written = mark;
    if (placesPath) files.writeFile(*placesPath, keptPlacesBytes(mark, currentIndex, selectedLine, level, modes));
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
    if (header != kHeader && !first) return std::nullopt;
    FieldValues values;
    readFields(rest, first, values);
    const auto& listSize = values[5];

    KeptState state;
    takeSettings(values, state);
    if (!listSize || std::uint64_t(*listSize) != rest.size()) return state;
    state.entries = playlist::playlistFileEntries(rest, pages);
    state.list = listMark(rest);
    takePlaces(values, std::int64_t(state.entries->size()), state);
    return state;
}

void readKeptPlaces(std::string_view bytes, KeptState& state) {
    std::string_view rest = bytes;
    if (takeLine(rest) != kPlacesHeader || !state.list) return;
    FieldValues values;
    readFields(rest, false, values);
    std::string mark;
    appendLine(mark, "mark", std::int64_t(state.list->mark));
    if (values[5] != std::int64_t(state.list->size) || rest != mark) return;
    takeSettings(values, state);
    takePlaces(values, std::int64_t(state.entries->size()), state);
}

std::optional<KeptState> loadKeptState(platform::FileSystem& files, const std::string& path,
                                       const std::string& placesPath, std::uint64_t maxBytes,
                                       platform::CodePages& pages) {
    bool copy = false;   // the check is asked of copies only
    const auto bytes = files.readFileOrWholeCopy(path, maxBytes, [&pages, &copy](std::string_view bytes) {
        copy = true;
        const auto state = readKeptState(bytes, pages);
        return state && state->entries;
    });
    if (!bytes) return std::nullopt;
    auto state = readKeptState(*bytes, pages);
    // A copy's list is in no state file, so no places file names it.
    if (state && copy) state->list.reset();
    if (state && state->list)
        if (const auto places = files.readFile(placesPath, kLargestPlacesFile)) readKeptPlaces(*places, *state);
    return state;
}

}  // namespace kestrune::app
