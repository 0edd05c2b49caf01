// What must hold for the tags read from any file: each text well formed in the process's code
// page (UTF-8 here), without a 0 or a trailing space, no longer than what the reader keeps of one
// text; the same on a second read; and no byte of the file read more than three times over, so
// that no size, however it lies, sends the reader back and forth over what it has read.
// The fuzz target and the corpus replay test both check it.
#ifndef KESTRUNE_TESTS_FUZZ_TRACK_TAGS_PROPERTIES_H
#define KESTRUNE_TESTS_FUZZ_TRACK_TAGS_PROPERTIES_H

#include <string>
#include <string_view>

#include "platform/sim/sim_code_pages.h"
#include "platform/utf8.h"
#include "playlist/track_tags.h"

namespace kestrune::playlist::fuzz {

class CountingReader final : public platform::FileReader {
public:
    explicit CountingReader(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    std::string read(std::uint64_t offset, std::size_t length) override {
        if (offset >= bytes_.size()) return {};
        const std::string part(bytes_.substr(std::size_t(offset), length));
        read_ += part.size();
        return part;
    }
    std::uint64_t bytesRead() const { return read_; }

private:
    std::string_view bytes_;
    std::uint64_t read_ = 0;
};

// Empty when the file reads soundly, else what went wrong.
inline std::string trackTagsFault(std::string_view file) {
    for (const unsigned page : {1252u, 1251u}) {
        platform::sim::SimCodePages pages;
        pages.setLegacyCodePage(page);
        CountingReader reader(file);
        const TrackTags tags = readTrackTags(reader, pages);
        for (const std::string* text : {&tags.title, &tags.artist, &tags.album}) {
            if (!platform::wellFormedUtf8(*text)) return "a text not well formed";
            if (text->find('\0') != std::string::npos) return "a text with a 0";
            if (!text->empty() && text->back() == ' ') return "a text with a trailing space";
            if (text->size() > 3 * 4096) return "a text longer than the reader keeps";
        }
        // The first block of the file, a whole unsynchronised tag read again to be undone, and
        // the ID3v1 tag at the end: a byte may lie in all three.
        if (reader.bytesRead() > 3 * file.size()) return "bytes read more than three times over";
        CountingReader again(file);
        if (readTrackTags(again, pages) != tags) return "a second read gave other tags";
    }
    return {};
}

}  // namespace kestrune::playlist::fuzz

#endif
