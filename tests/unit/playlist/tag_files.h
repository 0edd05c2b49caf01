// Small crafted media files for the tag reader's tests: an ID3v2 tag of any version around its
// frames, an ID3v1 tag, an ASF header around its objects, a RIFF file around its chunks. Sizes
// are written as the formats count them unless a test gives its own.
#ifndef KESTRUNE_TESTS_UNIT_PLAYLIST_TAG_FILES_H
#define KESTRUNE_TESTS_UNIT_PLAYLIST_TAG_FILES_H

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrune::playlist::tag_files {

using namespace std::string_literals;

inline std::string bigEndian(std::uint64_t value, int bytes) {
    std::string out;
    for (int k = bytes - 1; k >= 0; --k) out += char(value >> (8 * k) & 0xFF);
    return out;
}

inline std::string littleEndian(std::uint64_t value, int bytes) {
    std::string out;
    for (int k = 0; k < bytes; ++k) out += char(value >> (8 * k) & 0xFF);
    return out;
}

inline std::string syncSafe(std::uint32_t value) {
    std::string out;
    for (int k = 3; k >= 0; --k) out += char(value >> (7 * k) & 0x7F);
    return out;
}

// UTF-16 of ASCII and Latin-1 text given as UTF-8 (two-byte sequences only), and of what the
// tests spell as \u escapes beyond it through `units`.
inline std::string utf16(std::u16string_view units, bool big = false) {
    std::string out;
    for (char16_t u : units) out += big ? bigEndian(u, 2) : littleEndian(u, 2);
    return out;
}

// A frame of ID3v2.3 or 2.4 (a ten-byte head); 2.4's size is sync-safe.
inline std::string frame(int major, std::string_view id, std::string_view body, unsigned format = 0) {
    return std::string(id) + (major == 4 ? syncSafe(std::uint32_t(body.size())) : bigEndian(body.size(), 4)) + '\0' +
           char(format) + std::string(body);
}
// A frame of ID3v2.2 (a six-byte head).
inline std::string frame22(std::string_view id, std::string_view body) {
    return std::string(id) + bigEndian(body.size(), 3) + std::string(body);
}
// A text frame's body in encoding 0 to 3.
inline std::string text(int encoding, std::string_view bytes) { return char(encoding) + std::string(bytes); }

inline std::string id3v2(int major, std::string_view frames, unsigned flags = 0) {
    return "ID3"s + char(major) + '\0' + char(flags) + syncSafe(std::uint32_t(frames.size())) + std::string(frames);
}
inline std::string id3v2Sized(int major, std::string_view frames, std::string_view size, unsigned flags = 0) {
    return "ID3"s + char(major) + '\0' + char(flags) + std::string(size) + std::string(frames);
}

// What unsynchronisation makes of bytes: a 0 after each 0xFF.
inline std::string unsynchronised(std::string_view bytes) {
    std::string out;
    for (char b : bytes) {
        out += b;
        if (static_cast<unsigned char>(b) == 0xFF) out += '\0';
    }
    return out;
}

inline std::string field(std::string_view text, std::size_t width, char pad = '\0') {
    std::string out(text.substr(0, width));
    out.resize(width, pad);
    return out;
}
inline std::string id3v1(std::string_view title, std::string_view artist, std::string_view album, char pad = '\0') {
    return "TAG" + field(title, 30, pad) + field(artist, 30, pad) + field(album, 30, pad) + "2001" +
           field("", 30) + '\x0C';
}

inline const std::string kAsfHeader = "\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C"s;
inline const std::string kAsfContent = "\x33\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C"s;
inline const std::string kAsfExtendedContent = "\x40\xA4\xD0\xD2\x07\xE3\xD2\x11\x97\xF0\x00\xA0\xC9\x5E\xA8\x50"s;
inline const std::string kAsfFileProperties = "\xA1\xDC\xAB\x8C\x47\xA9\xCF\x11\x8E\xE4\x00\xC0\x0C\x20\x53\x65"s;

inline std::string asfObject(const std::string& guid, std::string_view body) {
    return guid + littleEndian(body.size() + 24, 8) + std::string(body);
}
inline std::string asfObjectSized(const std::string& guid, std::string_view body, std::uint64_t size) {
    return guid + littleEndian(size, 8) + std::string(body);
}
// Content description: title and author (UTF-16LE, terminated), empty copyright, description, rating.
inline std::string asfContent(std::u16string_view title, std::u16string_view author) {
    const std::string t = utf16(title) + "\0\0"s, a = utf16(author) + "\0\0"s;
    return asfObject(kAsfContent, littleEndian(t.size(), 2) + littleEndian(a.size(), 2) + std::string(6, '\0') + t + a);
}
inline std::string asfDescriptor(std::u16string_view name, int type, std::string_view value) {
    const std::string n = utf16(name) + "\0\0"s;
    return littleEndian(n.size(), 2) + n + littleEndian(type, 2) + littleEndian(value.size(), 2) + std::string(value);
}
inline std::string asfExtended(int count, std::string_view descriptors) {
    return asfObject(kAsfExtendedContent, littleEndian(count, 2) + std::string(descriptors));
}
inline std::string asfFile(std::string_view objects, int count = 2) {
    return kAsfHeader + littleEndian(objects.size() + 30, 8) + littleEndian(count, 4) + "\x01\x02"s + std::string(objects);
}

inline std::string chunk(std::string_view id, std::string_view body) {
    std::string out = std::string(id) + littleEndian(body.size(), 4) + std::string(body);
    if (body.size() & 1) out += '\0';
    return out;
}
inline std::string chunkSized(std::string_view id, std::string_view body, std::uint32_t size) {
    return std::string(id) + littleEndian(size, 4) + std::string(body);
}
inline std::string info(std::string_view subchunks) { return chunk("LIST", "INFO" + std::string(subchunks)); }
inline std::string riff(std::string_view chunks) {
    return "RIFF" + littleEndian(chunks.size() + 4, 4) + "WAVE" + std::string(chunks);
}
inline const std::string kWaveFormat = chunk("fmt ", "\x01\x00\x01\x00\x44\xAC\x00\x00\x88\x58\x01\x00\x02\x00\x10\x00"s);

}  // namespace kestrune::playlist::tag_files

#endif
