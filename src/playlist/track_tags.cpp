#include "playlist/track_tags.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kestrune::playlist {
namespace {

using platform::CodePages;
using platform::FileReader;

// The bytes read of one text: more is no title a line or a tooltip could show.
constexpr std::size_t kLongestText = 4096;
// Past any size a tag can hold, so that a size which is none fails every bound it meets.
constexpr std::uint64_t kNoSize = std::uint64_t(1) << 40;

unsigned byteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// `count` bytes from `at`: little-endian with `bits` 0, else big-endian with `bits` of each byte
// (7: ID3v2's sync-safe sizes, where a byte with its top bit set makes no size, kNoSize).
std::uint64_t numberAt(std::string_view bytes, std::size_t at, int count, int bits = 0) {
    const int shift = bits ? bits : 8;
    std::uint64_t value = 0;
    for (int k = 0; k < count; ++k) {
        const unsigned byte = byteAt(bytes, at + std::size_t(bits ? k : count - 1 - k));
        if (byte >> shift) return kNoSize;
        value = value << shift | byte;
    }
    return value;
}

// Which of the names of `length` letters laid end to end in `names` is `id`: 3 for none.
int nameIndex(std::string_view id, const char* names, std::size_t length) {
    int k = 0;
    while (k < 3 && id != std::string_view(names + std::size_t(k) * length, length)) ++k;
    return k;
}

std::string& field(TrackTags& tags, int k) { return k == 0 ? tags.title : k == 1 ? tags.artist : tags.album; }

// What a field holds stays: the first text of its kind counts.
void fill(std::string& into, std::string text) {
    if (into.empty()) into = std::move(text);
}

bool complete(const TrackTags& tags) { return !tags.title.empty() && !tags.artist.empty() && !tags.album.empty(); }

// The writer put a 0 after every 0xFF, so that no false sync shows in the tag.
std::string undoUnsynchronisation(std::string_view bytes) {
    std::string out;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        out += bytes[k];
        if (byteAt(bytes, k) == 0xFF && k + 1 < bytes.size() && bytes[k + 1] == '\0') ++k;
    }
    return out;
}

// Text in one of ID3v2's encodings (0 the legacy code page, 1 UTF-16 with either byte-order
// mark or none, little-endian then, 2 UTF-16 big-endian, 3 UTF-8; any other gives nothing),
// cut at its terminator, in the process's code page through the system's conversions, its
// trailing spaces dropped: ID3v1 pads its fields with them, and many writers pad the others so.
std::string textOf(std::string_view bytes, unsigned encoding, CodePages& pages) {
    std::string out;
    if (encoding == 1 || encoding == 2) {
        bool big = encoding == 2;
        if (encoding == 1 && bytes.size() >= 2 && byteAt(bytes, 0) + byteAt(bytes, 1) == 0xFE + 0xFF) {
            big = byteAt(bytes, 0) == 0xFE;
            bytes.remove_prefix(2);
        }
        std::size_t length = 0;
        while (length + 1 < bytes.size() && (bytes[length] || bytes[length + 1])) length += 2;
        std::string units(bytes.substr(0, length));   // little-endian, as the system takes them
        for (std::size_t at = 0; big && at < length; at += 2) std::swap(units[at], units[at + 1]);
        out = pages.processFromUnicode(units, true);
    } else if (encoding == 0 || encoding == 3) {
        bytes = bytes.substr(0, bytes.find('\0'));
        out = encoding ? pages.processFromUnicode(bytes, false) : pages.processFromLegacy(bytes);
    }
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

// What the reader reads from: the file, or the undone bytes of an ID3v2 tag unsynchronised as a
// whole. A short read takes a whole block of the file, which the reads after it use while they
// fall inside it: the heads and texts of a tag lie together, and each read of the file costs the
// system a call. A read's bytes stay until the next read.
class Source {
public:
    explicit Source(FileReader& file) : file_(file) {}
    std::uint64_t size() const { return undoing_ ? undone_.size() : file_.size(); }
    std::string_view read(std::uint64_t at, std::size_t length) {
        if (undoing_) return at < undone_.size() ? std::string_view(undone_).substr(std::size_t(at), length) : std::string_view();
        if (at < blockAt_ || at - blockAt_ + length > block_.size()) block_ = file_.read(blockAt_ = at, std::max(length, kBlock));
        return std::string_view(block_).substr(std::size_t(std::min<std::uint64_t>(at - blockAt_, block_.size())), length);
    }
    // Reads [at, end) of the file undone: the reads after it are of those bytes, from 0.
    void undo(std::uint64_t at, std::uint64_t end) {
        undone_ = undoUnsynchronisation(read(at, std::size_t(end - at)));
        undoing_ = true;
    }
    void plain() { undoing_ = false; }

private:
    static constexpr std::size_t kBlock = 4096;

    FileReader& file_;
    std::string undone_;
    bool undoing_ = false;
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
    std::uint64_t number(int bytes, int bits = 0) {
        const std::string_view field = take(std::uint64_t(bytes));
        return whole_ ? numberAt(field, 0, bytes, bits) : 0;
    }
    bool whole() const { return whole_; }
    bool more(std::uint64_t bytes) const { return whole_ && end_ - at_ >= bytes; }
    std::uint64_t at() const { return at_; }

private:
    Source& source_;
    std::uint64_t at_;
    std::uint64_t end_;
    bool whole_ = true;
};

// A frame head of ID3v2.2, 2.3 and 2.4: its id's length (its size's too), the head's length, how
// its size counts (numberAt's bits), and what its format flags mean.
struct Id3Frames {
    unsigned char idLength, headLength, sizeBits;
    unsigned char passed;   // compressed or encrypted: passed over by its size
    unsigned char group;    // a group's mark, 1 byte, comes before the text
    unsigned char length;   // 2.4's data length, 4 bytes, too
    unsigned char unsynchronised;
};
constexpr Id3Frames kId3Frames[] = {
    {3, 6, 8, 0, 0, 0, 0},
    {4, 10, 8, 0xC0, 0x20, 0, 0},
    {4, 10, 7, 0x0C, 0x40, 0x01, 0x02},
};

void readId3v2(Source& source, CodePages& pages, TrackTags& tags) {
    const std::string_view head = source.read(0, 10);
    if (head.size() < 10 || !head.starts_with("ID3")) return;
    const unsigned major = byteAt(head, 3), flags = byteAt(head, 5);
    const std::uint64_t declared = numberAt(head, 6, 4, 7);
    // 2.2 named a compression it never defined: such a tag cannot be read.
    if (major - 2 > 2 || byteAt(head, 4) == 0xFF || declared == kNoSize || (major == 2 && (flags & 0x40))) return;
    const Id3Frames& form = kId3Frames[major - 2];
    std::uint64_t at = 10, end = std::min(10 + declared, source.size());
    const bool undone = (flags & 0x80) && major < 4;
    if (undone) {
        source.undo(at, end);
        at = 0;
        end = source.size();
    }
    Cursor tag(source, at, end);
    if (major > 2 && (flags & 0x40)) {
        // 2.3 counts the bytes after its size; 2.4 counts them all, at least its six.
        const std::uint64_t length = major == 3 ? 4 + tag.number(4, 8) : tag.number(4, 7);
        if (!tag.whole() || length < 6) return;
        tag.take(length - 4, 0);
    }
    while (tag.more(form.idLength + 3u) && !complete(tags)) {
        const std::string_view frame = tag.take(form.headLength);
        const std::string_view id = frame.substr(0, form.idLength);
        if (!tag.whole() || id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") != std::string_view::npos) return;
        const std::uint64_t size = numberAt(frame, form.idLength, form.idLength, form.sizeBits);
        const unsigned format = form.headLength > 6 ? byteAt(frame, 9) : 0;
        const int k = nameIndex(id, major == 2 ? "TT2TP1TAL" : "TIT2TPE1TALB", form.idLength);
        const std::uint64_t before = std::min<std::uint64_t>((format & form.group ? 1 : 0) + (format & form.length ? 4 : 0), size);
        const bool wanted = k < 3 && field(tags, k).empty() && !(format & form.passed);
        if (size == 0) return;
        tag.take(before, 0);
        std::string_view body = tag.take(size - before, wanted ? kLongestText : 0);
        if (!tag.whole()) return;
        if (!wanted || body.empty()) continue;
        std::string undoneBody;
        if ((format & form.unsynchronised) || (major == 4 && (flags & 0x80))) body = undoneBody = undoUnsynchronisation(body);
        field(tags, k) = textOf(body.substr(1), byteAt(body, 0), pages);
    }
}

void readId3v1(Source& source, CodePages& pages, TrackTags& tags) {
    if (source.size() < 128) return;
    const std::string_view tag = source.read(source.size() - 128, 128);
    if (tag.size() < 128 || !tag.starts_with("TAG")) return;
    for (int k = 0; k < 3; ++k) fill(field(tags, k), textOf(tag.substr(3 + 30 * std::size_t(k), 30), 0, pages));
}

// The GUIDs of ASF's header, content description and extended content description objects as
// they lie in the file, and the name of the album's descriptor.
constexpr char kAsfGuids[] = "\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C"
                             "\x33\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C"
                             "\x40\xA4\xD0\xD2\x07\xE3\xD2\x11\x97\xF0\x00\xA0\xC9\x5E\xA8\x50";
constexpr std::string_view kAsfAlbum{"W\0M\0/\0A\0l\0b\0u\0m\0T\0i\0t\0l\0e\0\0\0", 28};

bool isGuid(std::string_view id, int k) { return id.size() == 16 && std::memcmp(id.data(), kAsfGuids + 16 * k, 16) == 0; }

void readAsfContent(Cursor object, CodePages& pages, TrackTags& tags) {
    // Title and author; copyright, description and rating follow, unread.
    const std::uint64_t title = object.number(2), author = object.number(2);
    object.take(6, 0);
    std::string found[2];
    for (int k = 0; k < 2; ++k) found[k] = textOf(object.take(k ? author : title), 1, pages);
    if (!object.whole()) return;
    for (int k = 0; k < 2; ++k) fill(field(tags, k), std::move(found[k]));
}

void readAsfExtendedContent(Cursor object, CodePages& pages, TrackTags& tags) {
    for (std::uint64_t count = object.number(2); count > 0 && object.whole(); --count) {
        const bool album = object.take(object.number(2), kAsfAlbum.size() + 1) == kAsfAlbum;
        // A Unicode string's value only; any other is passed over by its length.
        const bool text16 = object.number(2) == 0;
        const std::string_view value = object.take(object.number(2), album && text16 ? kLongestText : 0);
        if (album && text16 && object.whole()) fill(tags.album, textOf(value, 1, pages));
    }
}

void readInfo(Cursor list, CodePages& pages, TrackTags& tags) {
    while (list.more(8)) {
        const int k = nameIndex(list.take(4), "INAMIARTIPRD", 4);
        const std::uint64_t size = list.number(4);
        const std::string_view value = list.take(size);
        if (!list.whole()) return;
        if (k < 3) fill(field(tags, k), textOf(value, 0, pages));
        if (list.more(1) && (size & 1)) list.take(1, 0);
    }
}

// ASF objects (a GUID and a size that counts the head) and RIFF chunks (four letters and a size
// that leaves out the head, padded to an even size; the pad of the last one may be missing),
// walked inside the header or the file as far as their sizes hold.
bool readAsfOrRiff(Source& source, CodePages& pages, TrackTags& tags) {
    const std::string_view head = source.read(0, 30);
    const bool asf = head.size() >= 30 && isGuid(head.substr(0, 16), 0);
    const bool riff = head.size() >= 12 && head.starts_with("RIFF");
    if (!asf && !riff) return false;
    const std::uint64_t end = asf ? numberAt(head, 16, 8) : 8 + numberAt(head, 4, 4);
    const unsigned idLength = asf ? 16 : 4, sizeLength = asf ? 8 : 4;
    Cursor items(source, asf ? 30 : 12, std::min(end, source.size()));
    while (items.more(idLength + sizeLength) && !complete(tags)) {
        const std::string_view id = items.take(idLength);
        // 1 content description, 2 extended content description, 3 a LIST chunk.
        const int kind = asf ? (isGuid(id, 1) ? 1 : isGuid(id, 2) ? 2 : 0) : id == "LIST" ? 3 : 0;
        const std::uint64_t size = items.number(int(sizeLength));
        const std::uint64_t body = items.at();
        // An object smaller than its head, or a LIST without its type, cannot be.
        if (asf ? size < 24 : kind == 3 && size < 4) return true;
        const std::uint64_t length = asf ? size - 24 : size;
        items.take(length, 0);
        if (!items.whole()) return true;
        if (riff && items.more(1) && (size & 1)) items.take(1, 0);
        const Cursor object(source, body, body + length);
        if (kind == 1) readAsfContent(object, pages, tags);
        if (kind == 2) readAsfExtendedContent(object, pages, tags);
        if (kind == 3 && source.read(body, 4) == "INFO") readInfo(Cursor(source, body + 4, body + size), pages, tags);
    }
    return true;
}

}  // namespace

TrackTags readTrackTags(platform::FileReader& file, platform::CodePages& codePages) {
    TrackTags tags;
    Source source(file);
    if (readAsfOrRiff(source, codePages, tags)) return tags;
    readId3v2(source, codePages, tags);
    source.plain();
    if (!complete(tags)) readId3v1(source, codePages, tags);
    return tags;
}

}  // namespace kestrune::playlist
