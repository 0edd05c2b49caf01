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

// The undone bytes of a tag unsynchronised as a whole, read as the file would be.
class BytesReader final : public FileReader {
public:
    explicit BytesReader(std::string bytes) : bytes_(std::move(bytes)) {}
    std::uint64_t size() const override { return bytes_.size(); }
    std::string read(std::uint64_t offset, std::size_t length) override {
        return offset < bytes_.size() ? bytes_.substr(std::size_t(offset), length) : std::string();
    }

private:
    std::string bytes_;
};

// Fields read one after another inside [at, end): one that would run past the end fails, and so
// does every later one. `keep` bounds what is read of a long field; the rest is passed over.
class Cursor {
public:
    Cursor(FileReader& file, std::uint64_t at, std::uint64_t end) : file_(file), at_(at), end_(end) {}
    std::string take(std::uint64_t length, std::size_t keep = kLongestText) {
        if (!whole_ || length > end_ - at_) {
            whole_ = false;
            return {};
        }
        const std::size_t wanted = std::size_t(std::min<std::uint64_t>(length, keep));
        std::string bytes = wanted ? file_.read(at_, wanted) : std::string();
        whole_ = bytes.size() == wanted;
        at_ += length;
        return bytes;
    }
    std::uint64_t number(int bytes) {
        const std::string field = take(std::uint64_t(bytes));
        return whole_ ? littleEndian(field, 0, bytes) : 0;
    }
    bool whole() const { return whole_; }
    bool more(std::uint64_t bytes) const { return whole_ && end_ - at_ >= bytes; }
    std::uint64_t at() const { return at_; }

private:
    FileReader& file_;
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

std::string* id3v2Field(std::string_view id, TrackTags& tags) {
    if (id == "TIT2" || id == "TT2") return &tags.title;
    if (id == "TPE1" || id == "TP1") return &tags.artist;
    if (id == "TALB" || id == "TAL") return &tags.album;
    return nullptr;
}

bool frameId(std::string_view id) {
    return std::all_of(id.begin(), id.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

void readId3v2(FileReader& file, Text& text, TrackTags& tags) {
    const std::string head = file.read(0, 10);
    if (head.size() < 10 || !head.starts_with("ID3")) return;
    const unsigned major = byteAt(head, 3), flags = byteAt(head, 5);
    const auto declared = syncSafe(head, 6);
    // 2.2 named a compression it never defined: such a tag cannot be read.
    if (major < 2 || major > 4 || byteAt(head, 4) == 0xFF || !declared || (major == 2 && (flags & 0x40))) return;
    FileReader* tag = &file;
    std::uint64_t at = 10, end = std::min(10 + *declared, file.size());
    std::optional<BytesReader> undone;
    if ((flags & 0x80) && major < 4) {
        undone.emplace(undoUnsynchronisation(file.read(10, std::size_t(end - 10))));
        tag = &*undone;
        at = 0;
        end = undone->size();
    }
    if (major > 2 && (flags & 0x40)) {
        const std::string extended = tag->read(at, 4);
        if (extended.size() < 4) return;
        // 2.3 counts the bytes after its size; 2.4 counts them all, at least its six.
        const auto size = major == 3 ? std::optional(4 + bigEndian(extended, 0, 4)) : syncSafe(extended, 0);
        if (!size || *size < 6 || *size > end - at) return;
        at += *size;
    }
    const std::size_t idLength = major == 2 ? 3 : 4, headLength = major == 2 ? 6 : 10;
    while (end - at >= headLength && !complete(tags)) {
        const std::string frame = tag->read(at, headLength);
        if (frame.size() < headLength || !frameId(std::string_view(frame).substr(0, idLength))) return;
        const auto size = major == 2 ? std::optional(bigEndian(frame, 3, 3))
                        : major == 3 ? std::optional(bigEndian(frame, 4, 4)) : syncSafe(frame, 4);
        if (!size || *size == 0 || *size > end - at - headLength) return;
        const std::uint64_t body = at + headLength;
        at = body + *size;
        std::string* field = id3v2Field(std::string_view(frame).substr(0, idLength), tags);
        if (!field || !field->empty()) continue;
        const unsigned format = major == 2 ? 0 : byteAt(frame, 9);
        // Compressed or encrypted frames are passed over; a group's mark and 2.4's data length
        // come before the text.
        if (major == 3 ? (format & 0xC0) != 0 : (format & 0x0C) != 0) continue;
        const std::uint64_t before = major == 3 ? (format & 0x20 ? 1 : 0) : (format & 0x40 ? 1 : 0) + (format & 0x01 ? 4 : 0);
        if (before >= *size) continue;
        std::string bytes = tag->read(body + before, std::size_t(std::min<std::uint64_t>(*size - before, kLongestText)));
        if (major == 4 && ((flags & 0x80) || (format & 0x02))) bytes = undoUnsynchronisation(bytes);
        *field = text.frame(bytes);
    }
}

void readId3v1(FileReader& file, Text& text, TrackTags& tags) {
    if (file.size() < 128) return;
    const std::string tag = file.read(file.size() - 128, 128);
    if (tag.size() < 128 || !tag.starts_with("TAG")) return;
    fill(tags.title, text.legacy(std::string_view(tag).substr(3, 30)));
    fill(tags.artist, text.legacy(std::string_view(tag).substr(33, 30)));
    fill(tags.album, text.legacy(std::string_view(tag).substr(63, 30)));
}

// The GUIDs of ASF's objects as they lie in the file.
constexpr std::string_view kAsfHeader{"\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16};
constexpr std::string_view kAsfContent{"\x33\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16};
constexpr std::string_view kAsfExtendedContent{"\x40\xA4\xD0\xD2\x07\xE3\xD2\x11\x97\xF0\x00\xA0\xC9\x5E\xA8\x50", 16};

void readAsfContent(Cursor object, Text& text, TrackTags& tags) {
    std::uint64_t lengths[5];
    for (auto& length : lengths) length = object.number(2);
    // Title and author; copyright, description and rating follow, unread.
    const std::string title = object.take(lengths[0]);
    const std::string author = object.take(lengths[1]);
    if (!object.whole()) return;
    fill(tags.title, text.utf16(title, false));
    fill(tags.artist, text.utf16(author, false));
}

void readAsfExtendedContent(Cursor object, Text& text, TrackTags& tags) {
    static constexpr std::string_view kAlbum{"W\0M\0/\0A\0l\0b\0u\0m\0T\0i\0t\0l\0e\0\0\0", 28};
    for (std::uint64_t count = object.number(2); count > 0 && object.whole(); --count) {
        const std::string name = object.take(object.number(2), kAlbum.size() + 1);
        const std::uint64_t type = object.number(2);
        const std::uint64_t length = object.number(2);
        // A Unicode string's value only; any other is passed over by its length.
        const bool album = name == kAlbum && type == 0;
        const std::string value = object.take(length, album ? kLongestText : 0);
        if (album && object.whole()) fill(tags.album, text.utf16(value, false));
    }
}

bool readAsf(FileReader& file, Text& text, TrackTags& tags) {
    const std::string head = file.read(0, 30);
    if (head.size() < 30 || !head.starts_with(kAsfHeader)) return false;
    const std::uint64_t end = std::min(littleEndian(head, 16, 8), file.size());
    Cursor objects(file, 30, std::max<std::uint64_t>(end, 30));
    while (objects.more(24) && !complete(tags)) {
        const std::uint64_t at = objects.at();
        const std::string guid = objects.take(16);
        const std::uint64_t size = objects.number(8);
        if (size < 24) return true;
        objects.take(size - 24, 0);
        if (!objects.whole()) return true;
        if (guid == kAsfContent) readAsfContent(Cursor(file, at + 24, at + size), text, tags);
        if (guid == kAsfExtendedContent) readAsfExtendedContent(Cursor(file, at + 24, at + size), text, tags);
    }
    return true;
}

void readInfo(Cursor list, Text& text, TrackTags& tags) {
    while (list.more(8)) {
        const std::string id = list.take(4);
        const std::uint64_t size = list.number(4);
        const std::string value = list.take(size);
        if (!list.whole()) return;
        if (list.more(1) && (size & 1)) list.take(1, 0);
        if (id == "INAM") fill(tags.title, text.legacy(value));
        if (id == "IART") fill(tags.artist, text.legacy(value));
        if (id == "IPRD") fill(tags.album, text.legacy(value));
    }
}

bool readRiff(FileReader& file, Text& text, TrackTags& tags) {
    const std::string head = file.read(0, 12);
    if (head.size() < 12 || !head.starts_with("RIFF")) return false;
    const std::uint64_t end = std::min(8 + littleEndian(head, 4, 4), file.size());
    Cursor chunks(file, 12, std::max<std::uint64_t>(end, 12));
    while (chunks.more(8) && !complete(tags)) {
        const std::string id = chunks.take(4);
        const std::uint64_t size = chunks.number(4);
        const std::uint64_t body = chunks.at();
        // A chunk is padded to an even size; the pad of the last one may be missing.
        chunks.take(size, 0);
        if (!chunks.whole() || (id == "LIST" && size < 4)) return true;
        if (chunks.more(1) && (size & 1)) chunks.take(1, 0);
        if (id == "LIST" && file.read(body, 4) == "INFO") readInfo(Cursor(file, body + 4, body + size), text, tags);
    }
    return true;
}

}  // namespace

TrackTags readTrackTags(platform::FileReader& file, platform::CodePages& codePages) {
    Text text(codePages);
    TrackTags tags;
    if (readAsf(file, text, tags) || readRiff(file, text, tags)) return tags;
    readId3v2(file, text, tags);
    if (!complete(tags)) readId3v1(file, text, tags);
    return tags;
}

}  // namespace kestrune::playlist
