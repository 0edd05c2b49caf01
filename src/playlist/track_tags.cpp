#include "playlist/track_tags.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/utf8.h"

namespace kestrune::playlist {
namespace {

using platform::FileReader;

// The bytes read of one text: more is no title a line or a tooltip could show.
constexpr std::size_t kLongestText = 4096;

unsigned byteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

std::uint64_t bigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int k = 0; k < count; ++k) value = value << 8 | byteAt(bytes, at + std::size_t(k));
    return value;
}

std::uint64_t littleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int k = count - 1; k >= 0; --k) value = value << 8 | byteAt(bytes, at + std::size_t(k));
    return value;
}

// ID3v2's sizes keep the top bit of each byte clear; one that does not is no size.
std::optional<std::uint64_t> syncSafe(std::string_view bytes, std::size_t at) {
    std::uint64_t value = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        if (byteAt(bytes, at + k) & 0x80) return std::nullopt;
        value = value << 7 | byteAt(bytes, at + k);
    }
    return value;
}

// The writer put a 0 after every 0xFF, so that no false sync shows in the tag.
std::string undoUnsynchronisation(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        out += bytes[k];
        if (byteAt(bytes, k) == 0xFF && k + 1 < bytes.size() && bytes[k + 1] == '\0') ++k;
    }
    return out;
}

// What the reader reads from: the file, or the undone bytes of an ID3v2 tag unsynchronised as a
// whole. A short read takes a whole block of the file, which the reads after it use while they
// fall inside it: the heads and texts of a tag lie together, and each read of the file costs the
// system a call. A read's bytes stay until the next read.
class Source {
public:
    explicit Source(FileReader& file) : file_(file) {}
    std::uint64_t size() const { return undone_ ? undone_->size() : file_.size(); }
    std::string_view read(std::uint64_t at, std::size_t length) {
        if (undone_) return at < undone_->size() ? std::string_view(*undone_).substr(std::size_t(at), length) : std::string_view();
        if (at < blockAt_ || at - blockAt_ + length > block_.size()) {
            if (length > kBlock) return block_ = file_.read(blockAt_ = at, length);
            block_ = file_.read(blockAt_ = at, kBlock);
        }
        return std::string_view(block_).substr(std::size_t(std::min<std::uint64_t>(at - blockAt_, block_.size())), length);
    }
    void undo(std::string bytes) { undone_ = std::move(bytes); }

private:
    static constexpr std::size_t kBlock = 4096;

    FileReader& file_;
    std::optional<std::string> undone_;
    std::string block_;
    std::uint64_t blockAt_ = 0;
};

// Fields read one after another inside [at, end): one that would run past the end fails, and so
// does every later one. `keep` bounds what is read of a long field; the rest is passed over.
class Cursor {
public:
    Cursor(Source& source, std::uint64_t at, std::uint64_t end) : source_(source), at_(at), end_(std::max(at, end)) {}
    std::string_view take(std::uint64_t length, std::size_t keep = kLongestText) {
        if (!whole_ || length > end_ - at_) {
            whole_ = false;
            return {};
        }
        const std::size_t wanted = std::size_t(std::min<std::uint64_t>(length, keep));
        const std::string_view bytes = wanted ? source_.read(at_, wanted) : std::string_view();
        whole_ = bytes.size() == wanted;
        at_ += length;
        return bytes;
    }
    std::uint64_t number(int bytes, bool big = false) {
        const std::string_view field = take(std::uint64_t(bytes));
        return !whole_ ? 0 : big ? bigEndian(field, 0, bytes) : littleEndian(field, 0, bytes);
    }
    void fail() { whole_ = false; }
    bool whole() const { return whole_; }
    bool more(std::uint64_t bytes) const { return whole_ && end_ - at_ >= bytes; }
    std::uint64_t at() const { return at_; }

private:
    Source& source_;
    std::uint64_t at_;
    std::uint64_t end_;
    bool whole_ = true;
};
class Text {
public:
    explicit Text(platform::CodePages& pages) : pages_(pages) {}

    std::string legacy(std::string_view bytes) { return pages_.processFromLegacy(ended(bytes.substr(0, bytes.find('\0')))); }

    std::string utf8(std::string_view bytes) {
        bytes = bytes.substr(0, bytes.find('\0'));
        std::string out;
        for (std::size_t at = 0; at < bytes.size();) {
            const char32_t c = platform::nextCodePoint(bytes, at);
            platform::appendUtf8(out, c & platform::kMalformedByte ? kReplacement : c);
        }
        return pages_.processFromUtf8(ended(out));
    }

    std::string utf16(std::string_view bytes, bool bigEndianUnits) {
        const auto unit = [&](std::size_t at) {
            return char32_t(bigEndianUnits ? bigEndian(bytes, at, 2) : littleEndian(bytes, at, 2));
        };
        std::string out;
        for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
            char32_t c = unit(at);
            if (c == 0) break;
            if (c >= 0xD800 && c < 0xE000) {
                const char32_t low = c < 0xDC00 && at + 3 < bytes.size() ? unit(at + 2) : 0;
                if (low >= 0xDC00 && low < 0xE000) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    at += 2;
                } else {
                    c = kReplacement;
                }
            }
            platform::appendUtf8(out, c);
        }
        return pages_.processFromUtf8(ended(out));
    }

    // An ID3v2 text frame's body: its encoding, then the text (the first of several in 2.4).
    std::string frame(std::string_view body) {
        if (body.empty()) return {};
        const std::string_view text = body.substr(1);
        switch (body[0]) {
        case 0: return legacy(text);
        case 1:
            if (text.starts_with("\xFE\xFF")) return utf16(text.substr(2), true);
            return utf16(text.starts_with("\xFF\xFE") ? text.substr(2) : text, false);
        case 2: return utf16(text, true);
        case 3: return utf8(text);
        default: return {};
        }
    }

private:
    static constexpr char32_t kReplacement = 0xFFFD;

    // ID3v1 pads its fields with spaces, and many writers pad the others so too.
    static std::string ended(std::string_view text) {
        return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
    }

    platform::CodePages& pages_;
};

// Where a text goes, unless a field already holds one (the first of its kind counts).
void fill(std::string& field, std::string text) {
    if (field.empty()) field = std::move(text);
}

bool complete(const TrackTags& tags) { return !tags.title.empty() && !tags.artist.empty() && !tags.album.empty(); }

// The field of an ID3v2 frame (2.2's ids are the first three letters of these, but for the
// artist's), or nothing for a frame passed over.
std::string* id3v2Field(std::string_view id, TrackTags& tags) {
    for (const auto& [name, field] : {std::pair{"TIT2", &tags.title}, {"TPE1", &tags.artist}, {"TALB", &tags.album},
                                      {"TT2", &tags.title}, {"TP1", &tags.artist}, {"TAL", &tags.album}})
        if (id == name) return field;
    return nullptr;
}

void readId3v2(Source& source, Text& text, TrackTags& tags) {
    const std::string head(source.read(0, 10));
    if (head.size() < 10 || !head.starts_with("ID3")) return;
    const unsigned major = byteAt(head, 3), flags = byteAt(head, 5);
    const auto declared = syncSafe(head, 6);
    // 2.2 named a compression it never defined: such a tag cannot be read.
    if (major < 2 || major > 4 || byteAt(head, 4) == 0xFF || !declared || (major == 2 && (flags & 0x40))) return;
    const std::uint64_t end = std::min(10 + *declared, source.size());
    const bool undone = (flags & 0x80) && major < 4;
    if (undone) source.undo(undoUnsynchronisation(source.read(10, std::size_t(end - 10))));
    Cursor tag(source, undone ? 0 : 10, undone ? source.size() : end);
    if (major > 2 && (flags & 0x40)) {
        // 2.3 counts the bytes after its size; 2.4 counts them all, at least its six.
        const std::string size(tag.take(4));
        const auto length = major == 3 ? std::optional(4 + bigEndian(size, 0, 4)) : syncSafe(size, 0);
        if (!tag.whole() || !length || *length < 6) return;
        tag.take(*length - 4, 0);
    }
    const std::size_t idLength = major == 2 ? 3 : 4;
    while (tag.more(idLength + 3) && !complete(tags)) {
        const std::string frame(tag.take(major == 2 ? 6 : 10));
        const std::string_view id = std::string_view(frame).substr(0, idLength);
        if (!tag.whole() || id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") != std::string_view::npos) return;
        const auto size = major == 2 ? std::optional(bigEndian(frame, 3, 3))
                        : major == 3 ? std::optional(bigEndian(frame, 4, 4)) : syncSafe(frame, 4);
        const unsigned format = major == 2 ? 0 : byteAt(frame, 9);
        // A group's mark and 2.4's data length come before the text.
        const std::uint64_t before = major == 3 ? (format & 0x20 ? 1 : 0) : (format & 0x40 ? 1 : 0) + (format & 0x01 ? 4 : 0);
        std::string* field = id3v2Field(id, tags);
        // Compressed and encrypted frames are passed over, as are all but text frames.
        const bool wanted = field && field->empty() && !(major == 3 ? format & 0xC0 : format & 0x0C);
        if (!size || *size == 0) return;
        tag.take(std::min<std::uint64_t>(before, *size), 0);
        std::string bytes(tag.take(*size - std::min<std::uint64_t>(before, *size), wanted ? kLongestText : 0));
        if (!tag.whole()) return;
        if (major == 4 && ((flags & 0x80) || (format & 0x02))) bytes = undoUnsynchronisation(bytes);
        if (wanted) *field = text.frame(bytes);
    }
}

void readId3v1(Source& source, Text& text, TrackTags& tags) {
    if (source.size() < 128) return;
    const std::string_view tag = source.read(source.size() - 128, 128);
    if (tag.size() < 128 || !tag.starts_with("TAG")) return;
    for (int k = 0; k < 3; ++k) fill((&tags.title)[k], text.legacy(tag.substr(3 + 30 * std::size_t(k), 30)));
}

// The GUIDs of ASF's objects as they lie in the file.
constexpr std::string_view kAsfHeader{"\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16};
constexpr std::string_view kAsfContent{"\x33\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16};
constexpr std::string_view kAsfExtendedContent{"\x40\xA4\xD0\xD2\x07\xE3\xD2\x11\x97\xF0\x00\xA0\xC9\x5E\xA8\x50", 16};
constexpr std::string_view kAsfAlbum{"W\0M\0/\0A\0l\0b\0u\0m\0T\0i\0t\0l\0e\0\0\0", 28};

void readAsfObject(std::string_view guid, Cursor object, Text& text, TrackTags& tags) {
    if (guid == kAsfContent) {
        // Title and author; copyright, description and rating follow, unread.
        const std::uint64_t title = object.number(2), author = object.number(2);
        object.take(6, 0);
        std::string found[2];
        for (int k = 0; k < 2; ++k) found[k] = text.utf16(object.take(k ? author : title), false);
        if (!object.whole()) return;
        fill(tags.title, std::move(found[0]));
        fill(tags.artist, std::move(found[1]));
    } else if (guid == kAsfExtendedContent) {
        for (std::uint64_t count = object.number(2); count > 0 && object.whole(); --count) {
            const bool album = object.take(object.number(2), kAsfAlbum.size() + 1) == kAsfAlbum;
            // A Unicode string's value only; any other is passed over by its length.
            const bool text16 = object.number(2) == 0;
            const std::string_view value = object.take(object.number(2), album && text16 ? kLongestText : 0);
            if (album && text16 && object.whole()) fill(tags.album, text.utf16(value, false));
        }
    }
}

void readInfo(Cursor list, Text& text, TrackTags& tags) {
    while (list.more(8)) {
        const std::string id(list.take(4));
        const std::uint64_t size = list.number(4);
        const std::string_view value = list.take(size);
        if (!list.whole()) return;
        for (int k = 0; k < 3; ++k)
            if (id == std::string_view("INAMIARTIPRD").substr(4 * std::size_t(k), 4)) fill((&tags.title)[k], text.legacy(value));
        if (list.more(1) && (size & 1)) list.take(1, 0);
    }
}

// ASF objects (a GUID and a size that counts the head) and RIFF chunks (four letters and a size
// that leaves out the head, padded to an even size; the pad of the last one may be missing),
// walked inside the header or the file as far as their sizes hold.
bool readAsfOrRiff(Source& source, Text& text, TrackTags& tags) {
    const std::string head(source.read(0, 30));
    const bool asf = head.starts_with(kAsfHeader), riff = head.starts_with("RIFF");
    if (head.size() < (asf ? 30u : 12u) || !(asf || riff)) return false;
    const std::uint64_t end = asf ? littleEndian(head, 16, 8) : 8 + littleEndian(head, 4, 4);
    const int idLength = asf ? 16 : 4, sizeLength = asf ? 8 : 4;
    Cursor items(source, asf ? 30 : 12, std::min(end, source.size()));
    while (items.more(std::uint64_t(idLength + sizeLength)) && !complete(tags)) {
        const std::string id(items.take(std::uint64_t(idLength)));
        const std::uint64_t size = items.number(sizeLength);
        const std::uint64_t body = items.at();
        const std::uint64_t length = asf ? size - 24 : size;
        // An object smaller than its head, or a LIST without its type, cannot be.
        if (asf ? size < 24 : id == "LIST" && size < 4) return true;
        items.take(length, 0);
        if (!items.whole()) return true;
        if (riff && items.more(1) && (size & 1)) items.take(1, 0);
        if (asf) readAsfObject(id, Cursor(source, body, body + length), text, tags);
        else if (id == "LIST" && source.read(body, 4) == "INFO") readInfo(Cursor(source, body + 4, body + size), text, tags);
    }
    return true;
}

}  // namespace

TrackTags readTrackTags(platform::FileReader& file, platform::CodePages& codePages) {
    Text text(codePages);
    TrackTags tags;
    Source source(file);
    if (readAsfOrRiff(source, text, tags)) return tags;
    readId3v2(source, text, tags);
    Source whole(file);
    if (!complete(tags)) readId3v1(whole, text, tags);
    return tags;
}

}  // namespace kestrune::playlist
