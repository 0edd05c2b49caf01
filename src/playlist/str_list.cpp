#include "playlist/str_list.h"

#include <algorithm>
#include <unordered_set>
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
    undo_ = Undo{entries_, std::move(places), entries_.size() - 1};
    entries_.erase(entries_.begin() + index);
    ++generation_;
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
        undo_ = Undo{std::move(entries_), {}, read->size()};
        entries_ = *std::move(read);
        ++generation_;
    }
}

void THIStrList::doRemoveRepeats(TData&, std::uint16_t) {
    std::unordered_set<std::string> seen;
    seen.reserve(entries_.size());
    std::vector<bool> keep(entries_.size());
    for (std::size_t k = 0; k < entries_.size(); ++k) keep[k] = seen.insert(platform::caseFolded(entries_[k])).second;
    keepWhere(keep);
}

void THIStrList::doRemoveMissing(TData&, std::uint16_t) {
    std::vector<bool> keep(entries_.size());
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        const auto attributes = files_.attributes(entries_[k]);
        keep[k] = attributes && !attributes->directory && !platform::namesDevice(entries_[k]);
    }
    keepWhere(keep);
}

void THIStrList::keepWhere(const std::vector<bool>& keep) {
    if (std::find(keep.begin(), keep.end(), false) == keep.end()) return;
    std::vector<std::string> next;
    Places places(entries_.size(), -1);
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        if (!keep[k]) continue;
        places[k] = std::int32_t(next.size());
        next.push_back(entries_[k]);
    }
    keepForUndo(std::move(next), std::move(places));
}

void THIStrList::doMove(TData&, std::uint16_t index) {
    moveSelected(std::int64_t(elements::read(selectedIndex).toInt()) + (index == 0 ? -1 : 1));
}

void THIStrList::doMoveTo(TData& value, std::uint16_t) { moveSelected(value.takeFirst().toInt()); }

void THIStrList::moveSelected(std::int64_t to) {
    const std::int64_t from = elements::read(selectedIndex).toInt();
    const auto count = std::int64_t(entries_.size());
    if (from < 0 || from >= count) return;
    to = std::clamp<std::int64_t>(to, 0, count - 1);
    if (to == from) return;
    std::vector<std::string> next = entries_;
    Places places(entries_.size());
    for (std::int64_t k = 0; k < count; ++k) {
        std::int64_t place = k;
        if (k == from) place = to;
        else if (from < to && k > from && k <= to) place = k - 1;
        else if (to < from && k >= to && k < from) place = k + 1;
        places[std::size_t(k)] = std::int32_t(place);
    }
    if (from < to)
        std::rotate(next.begin() + from, next.begin() + from + 1, next.begin() + to + 1);
    else
        std::rotate(next.begin() + to, next.begin() + from, next.begin() + from + 1);
    keepForUndo(std::move(next), std::move(places));
}

void THIStrList::keepForUndo(std::vector<std::string> next, Places places) {
    const std::size_t countAfter = next.size();
    undo_ = Undo{std::exchange(entries_, {}), places, countAfter};
    change(std::move(next), std::move(places));
}

void THIStrList::doUndo(TData&, std::uint16_t) {
    if (!undo_) return;
    Undo undo = *std::exchange(undo_, std::nullopt);
    // Entries added since the change stay, after those put back.
    const std::size_t added = entries_.size() - std::min(entries_.size(), undo.countAfter);
    const std::size_t keptCount = entries_.size() - added;
    const bool replaced = undo.places.empty();
    Places places(entries_.size(), -1);
    if (!replaced)
        for (std::size_t k = 0; k < undo.places.size(); ++k)
            if (undo.places[k] >= 0 && std::size_t(undo.places[k]) < keptCount)
                places[std::size_t(undo.places[k])] = std::int32_t(k);
    for (std::size_t k = 0; k < added; ++k) {
        places[keptCount + k] = std::int32_t(undo.entries.size() + k);
        undo.entries.push_back(std::move(entries_[keptCount + k]));
    }
    change(std::move(undo.entries), std::move(places), replaced);
}

void THIStrList::change(std::vector<std::string> next, Places places, bool replaced) {
    const std::int32_t selected = elements::read(selectedIndex).toInt();
    std::int32_t line = -1;
    if (!replaced && selected >= 0 && std::size_t(selected) < places.size()) {
        // The same entry, or the first later one that stayed, or the new last line.
        for (std::size_t k = std::size_t(selected); k < places.size() && line < 0; ++k) line = places[k];
        if (line < 0) line = std::int32_t(next.size()) - 1;
    }
    entries_ = std::move(next);
    ++generation_;
    renumbering_.places = std::move(places);
    elements::fire(onRebuild);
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
    if (index < 0 || index >= count()) return std::nullopt;
    return TData(entries_[static_cast<std::size_t>(index)]);
}

std::optional<TData> THIStrList::Renumbering::item(std::int32_t index) const {
    if (index < 0 || index >= count()) return std::nullopt;
    return TData(places[std::size_t(index)]);
}

}  // namespace kestrune::playlist
