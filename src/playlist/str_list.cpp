#include "playlist/str_list.h"

#include <algorithm>
#include <utility>

#include "platform/path_names.h"
#include "playlist/playlist_file.h"

namespace kestrune::playlist {

using elements::TData;

void THIStrList::doAdd(TData& value, std::uint16_t) {
    entries_.push_back(value.takeFirst().toText());
    ++generation_;
}

void THIStrList::doDelete(TData& value, std::uint16_t) {
    const std::int32_t index = value.takeFirst().toInt();
    if (index < 0 || std::size_t(index) >= entries_.size()) return;
    Places places(entries_.size());
    for (std::size_t k = 0; k < places.size(); ++k)
        places[k] = std::int32_t(k) < index ? std::int32_t(k) : std::int32_t(k) - 1;
    places[std::size_t(index)] = -1;
    reorder(places, std::vector<std::string>(entries_.size() - 1));
}

void THIStrList::doClear(TData&, std::uint16_t) {
    undo_ = Undo{std::move(entries_), {}, 0};
    entries_.clear();
    ++generation_;
}

void THIStrList::doSave(TData& value, std::uint16_t) {
    const std::string path = elements::readInput({}, value, TData(fileName)).toText();
    writePlaylistFile(files_, codePages_, path, entries_);
}

void THIStrList::doLoad(TData& value, std::uint16_t) {
    const std::string path = elements::readInput({}, value, TData(fileName)).toText();
    if (auto read = readPlaylistFile(files_, codePages_, path)) {
        std::vector<std::string> before = std::move(entries_);
        entries_ = *std::move(read);
        if (playlistFormatFor(path).foreign) {
            std::size_t tracks = 0;
            while (tracks < entries_.size() && isTrackPath(entries_[tracks])) ++tracks;
            // Last first, so that taking them back from the end keeps their order.
            rest_.clear();
            for (; entries_.size() > tracks; entries_.pop_back()) rest_.push_back(std::move(entries_.back()));
        }
        // The rest is added later as dropped items are; undo keeps those, as it keeps any added.
        undo_ = Undo{std::move(before), {}, entries_.size()};
        ++generation_;
    }
}

void THIStrList::doRest(TData&, std::uint16_t) {
    std::vector<std::string> rest;
    rest.swap(rest_);
    while (!rest.empty()) {
        elements::fire(onRest, TData(std::move(rest.back())));
        rest.pop_back();
    }
}

void THIStrList::doRemoveRepeats(TData&, std::uint16_t) {
    // An open-addressed table of the folded names seen: entry index and hash per slot, twice as
    // many slots as entries, so a probe ends soon. Hashed here (FNV-1a) a folded letter at a
    // time, as read: std::hash brings a kilobyte along, and no folded copy is made. Names are
    // compared only where the hashes agree. Every hash first, then the probes, each slot asked
    // for a few entries ahead: the table is too big for the cache, and a probe that waits for
    // its slot cost more than the rest of the pass.
    const std::size_t n = entries_.size();
    std::size_t slots = 16;
    while (slots < 2 * n) slots *= 2;
    Places seen(2 * slots, -1), places(n);
    for (std::size_t k = 0; k < n; ++k) {
        const std::string& path = entries_[k];
        std::uint32_t hash = 2166136261u;
        for (std::size_t at = 0; at < path.size();) hash = (hash ^ platform::foldedLetter(path, at)) * 16777619u;
        places[k] = std::int32_t(hash);
    }
    constexpr std::size_t kAhead = 8;
    for (std::size_t k = 0; k < n; ++k) {
        if (k + kAhead < n) __builtin_prefetch(&seen[2 * (std::uint32_t(places[k + kAhead]) & (slots - 1))]);
        const std::int32_t hash = std::exchange(places[k], 0);
        for (std::size_t at = std::uint32_t(hash) & (slots - 1);; at = (at + 1) & (slots - 1)) {
            std::int32_t* slot = &seen[2 * at];
            if (slot[0] < 0) {
                slot[0] = std::int32_t(k);
                slot[1] = hash;
                break;
            }
            if (slot[1] == hash && platform::sameFolded(entries_[std::size_t(slot[0])], entries_[k])) {
                places[k] = -1;
                break;
            }
        }
    }
    keepWhere(std::move(places));
}

void THIStrList::doRemoveMissing(TData&, std::uint16_t) {
    Places places(entries_.size());
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        const auto attributes = files_.attributes(entries_[k]);
        if (!attributes || attributes->directory || platform::namesDevice(entries_[k])) places[k] = -1;
    }
    keepWhere(std::move(places));
}

void THIStrList::keepWhere(Places places) {
    std::int32_t kept = 0;
    for (std::int32_t& place : places)
        if (place >= 0) place = kept++;
    if (std::size_t(kept) == places.size()) return;
    reorder(places, std::vector<std::string>(std::size_t(kept)));
    change(std::move(places));
}

void THIStrList::doMove(TData&, std::uint16_t index) {
    const std::int32_t from = elements::read(selectedIndex).toInt();
    moveSelected(index == 0 ? from - 1 : from + 1);
}

void THIStrList::doMoveTo(TData& value, std::uint16_t) { moveSelected(value.takeFirst().toInt()); }

void THIStrList::moveSelected(std::int32_t to) {
    const std::int32_t from = elements::read(selectedIndex).toInt();
    const auto count = std::int32_t(entries_.size());
    if (from < 0 || from >= count) return;
    to = std::clamp(to, 0, count - 1);
    if (to == from) return;
    // The entries between move one place toward where the moved one was.
    Places places(entries_.size());
    for (std::int32_t k = 0; k < count; ++k)
        places[std::size_t(k)] = k == from ? to : k > from && k <= to ? k - 1 : k < from && k >= to ? k + 1 : k;
    reorder(places, std::vector<std::string>(entries_.size()));
    change(std::move(places), false, to);
}

void THIStrList::reorder(const Places& places, std::vector<std::string> next) {
    // Strings moved, never copied: a change of 100,000 entries allocates no text.
    std::vector<std::string> left;
    for (std::size_t k = 0; k < places.size(); ++k) {
        if (places[k] >= 0) next[std::size_t(places[k])] = std::move(entries_[k]);
        else left.push_back(std::move(entries_[k]));
    }
    undo_ = Undo{std::move(left), places, next.size()};
    entries_ = std::move(next);
    ++generation_;
}

void THIStrList::doUndo(TData&, std::uint16_t) {
    if (!undo_) return;
    Undo undo = std::move(*undo_);
    // Entries added since the change stay, after those put back; those that left go back
    // where they were, in turn (a cleared or loaded list: the whole list before).
    const std::size_t added = entries_.size() - std::min(entries_.size(), undo.countAfter);
    const std::size_t keptCount = entries_.size() - added;
    const bool replaced = undo.places.empty();
    const std::size_t before = replaced ? undo.left.size() : undo.places.size();
    std::vector<std::string> back(before + added);
    Places places(entries_.size(), -1);
    for (std::size_t k = 0, left = 0; k < before; ++k) {
        const std::int32_t place = replaced ? -1 : undo.places[k];
        if (place < 0) back[k] = std::move(undo.left[left++]);
        else if (std::size_t(place) < keptCount) places[std::size_t(place)] = std::int32_t(k);
    }
    for (std::size_t k = 0; k < added; ++k) places[keptCount + k] = std::int32_t(before + k);
    reorder(places, std::move(back));
    undo_.reset();
    change(std::move(places), replaced);
}

void THIStrList::change(Places places, bool replaced, std::int32_t movedTo) {
    const std::int32_t selected = elements::read(selectedIndex).toInt();
    std::int32_t line = -1;
    if (!replaced && selected >= 0 && std::size_t(selected) < places.size()) {
        // The same entry, or the first later one that stayed, or the new last line.
        for (std::size_t k = std::size_t(selected); k < places.size() && line < 0; ++k) line = places[k];
        if (line < 0) line = std::int32_t(entries_.size()) - 1;
    }
    renumbering_.places = std::move(places);
    if (movedTo < 0) elements::fire(onRebuild);
    else elements::fire(onMoved, TData(movedTo));
    elements::fire(replaced ? onReplaced : onRenumbered);
    elements::fire(onSelect, TData(line));
}

void THIStrList::restore(std::vector<std::string> entries) {
    entries_ = std::move(entries);
    undo_.reset();
    ++generation_;
}

void THIStrList::getCount(TData& out, std::uint16_t) {
    out = TData(count());
}

void THIStrList::getUndoable(TData& out, std::uint16_t) { out = TData(std::int32_t(undo_ ? 1 : 0)); }

std::int32_t THIStrList::count() const {
    return static_cast<std::int32_t>(entries_.size());
}

std::optional<TData> THIStrList::item(std::int32_t index) const {
    // With three entries, indexes 0 to 2 give a string, while -1 and 3 give nothing.
    if (index < 0 || index >= count()) return std::nullopt;
    return TData(entries_[static_cast<std::size_t>(index)]);
}

std::optional<TData> THIStrList::Renumbering::item(std::int32_t index) const {
    if (index < 0 || index >= count()) return std::nullopt;
    return TData(places[std::size_t(index)]);
}

}  // namespace kestrune::playlist
