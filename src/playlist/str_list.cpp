#include "playlist/str_list.h"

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
    entries_.erase(entries_.begin() + index);
    ++generation_;
}

void THIStrList::doClear(TData&, std::uint16_t) {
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
        entries_ = *std::move(read);
        if (playlistFormatFor(path).foreign) {
            std::size_t tracks = 0;
            while (tracks < entries_.size() && isTrackPath(entries_[tracks])) ++tracks;
            // Last first, so that taking them back from the end keeps their order.
            rest_.clear();
            for (; entries_.size() > tracks; entries_.pop_back()) rest_.push_back(std::move(entries_.back()));
        }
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

void THIStrList::restore(std::vector<std::string> entries) {
    entries_ = std::move(entries);
    ++generation_;
}

void THIStrList::getCount(TData& out, std::uint16_t) {
    out = TData(count());
}

std::int32_t THIStrList::count() const {
    return static_cast<std::int32_t>(entries_.size());
}

std::optional<TData> THIStrList::item(std::int32_t index) const {
    if (index < 0 || index >= count()) return std::nullopt;
    return TData(entries_[static_cast<std::size_t>(index)]);
}

}  // namespace kestrune::playlist
