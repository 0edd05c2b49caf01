// The tag reader over crafted files: each rule of each kind of tag, and each size that lies.
// The table's files are the fuzz target's seeds (tests/fuzz/track_tags_corpus); with
// KESTRUNE_WRITE_TAG_SEEDS set, the test writes them there anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/sim/sim_code_pages.h"
#include "platform/sim/sim_files.h"
#include "playlist/track_tags.h"
#include "tag_files.h"

namespace kestrune::playlist {

// googletest finds this printer by argument-dependent lookup, which does not look into unnamed
// namespaces; inside the one below it would be passed over.
inline void PrintTo(const TrackTags& t, std::ostream* os) {
    *os << "{title \"" << t.title << "\", artist \"" << t.artist << "\", album \"" << t.album << "\"}";
}

namespace {

using namespace tag_files;

// Names must be unique over the whole table: two cases with different bytes under one name would
// share a seed file that can match only one of them.
struct Case {
    const char* name;   // also the seed's file name
    std::string bytes;
    TrackTags expected;
};

const std::string kSound(600, '\x55');
// The first argument of text() is the encoding byte. 0 stands for single-byte text; 3 is UTF-8,
// which ID3v2 has only from version 2.4, hence the second set.
const std::string kFrames3 = frame(3, "TIT2", text(0, "Title")) + frame(3, "TPE1", text(0, "Artist")) +
                             frame(3, "TALB", text(0, "Album"));
const std::string kFrames4 = frame(4, "TIT2", text(3, "Title")) + frame(4, "TPE1", text(3, "Artist")) +
                             frame(4, "TALB", text(3, "Album"));
const TrackTags kAll{"Title", "Artist", "Album"};

// The first readable frame of a kind counts. A compressed or encrypted one is passed over without
// counting, so the grouped TIT2 behind it still gives the title. Grouping puts one byte before the
// text and the 2.4 length four more, so with flags 0x41 the text starts after five bytes. Padding
// or a frame of size zero ends the walk: the TPE1 behind it is not read.
std::vector<Case> id3v2Cases() {
    // The body is 20013 bytes, 0x4E2D. Version 2.3 sizes are plain big-endian; taken seven bits to
    // a byte, as in 2.4, this one would be 10029 and the next frame would be sought inside the
    // picture.
    const std::string bigPicture = frame(3, "APIC", "\0image/png\0\x03\0"s + std::string(20000, '\xFF'));
    // A title of 0xFF and 0xE0 bytes and a passed-over frame whose size holds 0xFF: both read
    // only once the 0 after each 0xFF is taken out again.
    const std::string falseSyncs = frame(3, "PRIV", std::string(0x1FF, 'p')) + frame(3, "TIT2", text(0, "\xFF\xE0\xFF"));
    // Tag flag 0x40 means compression in 2.2, where nothing is read, and an extended header later.
    // The 2.3 header's size leaves out its own four bytes, so 6 means ten bytes to skip; the 2.4
    // size includes them, so 6 means six and 2 is impossible. A tag said to run past the file is
    // read as far as the file goes, but a frame cut short gives nothing: with its last three bytes
    // gone the album is empty, not "Al".
    return {
        {"id3v23-latin1", id3v2(3, kFrames3) + kSound, kAll},
        {"id3v23-utf16-bom-little", id3v2(3, frame(3, "TIT2", text(1, "\xFF\xFE" + utf16(u"Ti\u00E9\u4E2D"))) +
                                                 frame(3, "TPE1", text(1, "\xFE\xFF" + utf16(u"Ar\u0416", true)))),
         {"Tié中", "ArЖ", ""}},
        {"id3v23-utf16-without-bom", id3v2(3, frame(3, "TIT2", text(1, utf16(u"plain")))), {"plain", "", ""}},
        {"id3v24-utf16be-and-utf8", id3v2(4, frame(4, "TIT2", text(2, utf16(u"\U0001F600 big", true))) +
                                                 frame(4, "TALB", text(3, "Caf\xC3\xA9"))),
         {"😀 big", "", "Café"}},
        {"id3v24-several-values", id3v2(4, frame(4, "TPE1", text(3, "First\0Second"s))), {"", "First", ""}},
        {"id3v22", id3v2(2, frame22("TT2", text(0, "Old")) + frame22("TP1", text(1, utf16(u"\uFEFFWho"))) +
                                frame22("TAL", text(0, "Disc"))),
         {"Old", "Who", "Disc"}},
        {"id3v22-compressed", id3v2(2, frame22("TT2", text(0, "Old")), 0x40), {}},
        {"id3v23-picture-first", id3v2(3, bigPicture + kFrames3), kAll},
        {"id3v23-unsynchronised", id3v2(3, unsynchronised(falseSyncs), 0x80), {"ÿàÿ", "", ""}},
        {"id3v22-unsynchronised", id3v2(2, unsynchronised(frame22("TT2", text(0, "a\xFF"))), 0x80), {"aÿ", "", ""}},
        {"id3v24-unsynchronised-tag", id3v2(4, frame(4, "TIT2", unsynchronised(text(0, "\xFF\xFF"))), 0x80), {"ÿÿ", "", ""}},
        {"id3v24-unsynchronised-frame", id3v2(4, frame(4, "TIT2", unsynchronised(text(0, "x\xFF")), 0x02)), {"xÿ", "", ""}},
        {"id3v23-extended-header", id3v2(3, bigEndian(6, 4) + std::string(6, '\0') + kFrames3, 0x40), kAll},
        {"id3v24-extended-header", id3v2(4, syncSafe(6) + "\x01\0"s + kFrames4, 0x40), kAll},
        {"id3v23-compressed-encrypted-grouped",
         id3v2(3, frame(3, "TIT2", "\0\0\0\x10xyz"s, 0x80) + frame(3, "TPE1", text(0, "hidden"), 0x40) +
                      frame(3, "TIT2", "\x07" + text(0, "Grouped"), 0x20)),
         {"Grouped", "", ""}},
        {"id3v24-compressed-encrypted-length",
         id3v2(4, frame(4, "TIT2", "\0\0\0\x10xyz"s, 0x09) + frame(4, "TPE1", text(0, "hidden"), 0x04) +
                      frame(4, "TIT2", "\x07" + syncSafe(6) + text(0, "Long"), 0x41)),
         {"Long", "", ""}},
        {"id3v23-first-frame-counts", id3v2(3, frame(3, "TIT2", text(0, "One")) + frame(3, "TIT2", text(0, "Two"))), {"One", "", ""}},
        {"id3v23-unknown-encoding", id3v2(3, frame(3, "TIT2", text(4, "what")) + frame(3, "TPE1", text(0, "A  "))), {"", "A", ""}},
        {"id3v23-padding-ends-frames", id3v2(3, frame(3, "TIT2", text(0, "T")) + std::string(64, '\0') + frame(3, "TPE1", text(0, "A"))),
         {"T", "", ""}},
        {"id3v25-unknown-version", id3v2(5, kFrames4), {}},
        // Sizes that lie.
        {"id3v23-tag-past-the-file", id3v2Sized(3, kFrames3 + "TPE2"s + bigEndian(40, 4) + "\0\0ab"s, syncSafe(100000)), kAll},
        {"id3v23-tag-cut-inside-a-frame", id3v2Sized(3, kFrames3.substr(0, kFrames3.size() - 3), syncSafe(100000)),
         {"Title", "Artist", ""}},
        {"id3v23-frame-past-the-tag", id3v2(3, frame(3, "TIT2", text(0, "T")) + "TPE1"s + bigEndian(50, 4) + "\0\0\0A"s) +
                                          frame(3, "TALB", text(0, "After")) + kSound,
         {"T", "", ""}},
        {"id3v24-frame-past-the-file", id3v2Sized(4, frame(4, "TIT2", text(0, "T")) + "TPE1"s + syncSafe(1000) + "\0\0\0A"s, syncSafe(2000)),
         {"T", "", ""}},
        {"id3v23-frame-of-size-zero", id3v2(3, frame(3, "TIT2", text(0, "T")) + frame(3, "TXXX", "") + frame(3, "TPE1", text(0, "A"))),
         {"T", "", ""}},
        {"id3v24-frame-size-not-sync-safe", id3v2(4, frame(4, "TIT2", text(0, "T")) + "TPE1\0\0\0\x81\0\0"s + text(0, "A")), {"T", "", ""}},
        {"id3v23-tag-size-not-sync-safe", id3v2Sized(3, kFrames3, "\0\0\x80\x10"s), {}},
        {"id3v23-extended-header-past-the-tag", id3v2(3, bigEndian(0x7000, 4) + kFrames3, 0x40), {}},
        {"id3v24-extended-header-too-small", id3v2(4, syncSafe(2) + kFrames4, 0x40), {}},
        {"id3v23-unsynchronised-past-the-file", id3v2Sized(3, unsynchronised(kFrames3), syncSafe(9000), 0x80), kAll},
        {"id3v23-head-only", "ID3\x03\0\0\0\0\0"s, {}},
        {"id3v23-cut-head", "ID3\x03\0"s, {}},
    };
}

// An ID3v1 tag is the last 128 bytes of a file, so one byte after it hides it, and 103 bytes
// cannot hold one. A text field is 30 bytes wide and may be full with no closing zero: the
// 31-letter title loses its last letter. The tag only fills gaps: "New" from ID3v2 stays, while
// artist and album come from here.
std::vector<Case> id3v1Cases() {
    return {
        {"id3v1-nul-padded", kSound + id3v1("Song", "Band", "Record"), {"Song", "Band", "Record"}},
        {"id3v1-space-padded-full-width", kSound + id3v1("A title of thirty letters, full", "Band", "", ' '),
         {"A title of thirty letters, ful", "Band", ""}},
        {"id3v1-legacy-letters", id3v1("Caf\xE9", "\x80uro", ""), {"Café", "€uro", ""}},
        {"id3v1-fills-what-id3v2-left", id3v2(3, frame(3, "TIT2", text(0, "New"))) + kSound + id3v1("Old", "Band", "Rec"),
         {"New", "Band", "Rec"}},
        {"id3v1-not-at-the-end", id3v1("Song", "Band", "Rec") + "x", {}},
        {"id3v1-shorter-than-a-tag", "TAG" + std::string(100, 'a'), {}},
    };
}

// An object's size counts its own head, a 16-byte id and the 8-byte size. A size of 10 is below
// those 24 bytes, so the walk ends there and the title behind it is lost. A lie inside an object
// whose own size is right costs less: a title length of 400 over two bytes gives no title, yet the
// album in the next object is read.
std::vector<Case> asfCases() {
    // The value carries its closing zero, two bytes in UTF-16, which must not end up in the album.
    const std::string album = asfDescriptor(u"WM/AlbumTitle", 0, utf16(u"Album\u00E9") + "\0\0"s);
    const std::string props = asfObject(kAsfFileProperties, std::string(80, '\x11'));
    return {
        {"asf-content-and-extended", asfFile(props + asfContent(u"Title", u"Author \u0416") +
                                             asfExtended(3, asfDescriptor(u"WM/Year", 0, utf16(u"2001")) +
                                                                asfDescriptor(u"WM/Picture", 1, std::string(5000, '\x99')) + album)),
         {"Title", "Author Ж", "Albumé"}},
        {"asf-album-of-another-type", asfFile(asfExtended(1, asfDescriptor(u"WM/AlbumTitle", 1, "bytes"))), {}},
        {"asf-header-past-the-file", asfFile(asfContent(u"T", u"A")).substr(0, 16) + littleEndian(1u << 30, 8) +
                                         asfFile(asfContent(u"T", u"A")).substr(24),
         {"T", "A", ""}},
        {"asf-object-smaller-than-its-head", asfFile(asfObjectSized(kAsfFileProperties, "", 10) + asfContent(u"T", u"A")), {}},
        {"asf-object-past-the-header", asfFile(asfContent(u"T", u"A") + asfObjectSized(kAsfFileProperties, "", 5000) +
                                               asfExtended(1, album)),
         {"T", "A", ""}},
        {"asf-text-past-its-object",
         asfFile(asfObject(kAsfContent, littleEndian(400, 2) + std::string(8, '\0') + utf16(u"T")) + asfExtended(1, album)),
         {"", "", "Albumé"}},
        {"asf-descriptor-past-its-object",
         asfFile(asfExtended(2, album + littleEndian(900, 2) + "ab"s) + asfContent(u"T", u"A")), {"T", "A", "Albumé"}},
        {"asf-head-only", asfFile(""), {}},
    };
}

// A chunk running past the file, or a LIST too small for its four-letter type, ends the walk, so
// the INFO behind it is not found. A subchunk running past its list ends only that list: the name
// before it is kept and the product comes from the next INFO. A wrong size in the RIFF head itself
// changes nothing.
std::vector<Case> riffCases() {
    const std::string tags = chunk("INAM", "Name\0"s) + chunk("IART", "Art\xE9") + chunk("IPRD", "Product\0"s);
    return {
        {"riff-info-after-the-sound", riff(kWaveFormat + chunk("data", kSound + "s") + info(tags)), {"Name", "Arté", "Product"}},
        {"riff-info-before-the-sound", riff(kWaveFormat + info(chunk("ICMT", "odd") + tags) + chunk("data", kSound)),
         {"Name", "Arté", "Product"}},
        {"riff-other-list", riff(chunk("LIST", "adtl" + chunk("INAM", "no")) + info(chunk("IART", "yes"))), {"", "yes", ""}},
        {"riff-size-past-the-file", riff(kWaveFormat + info(tags)).substr(0, 4) + littleEndian(1u << 31, 4) +
                                        riff(kWaveFormat + info(tags)).substr(8),
         {"Name", "Arté", "Product"}},
        {"riff-chunk-past-the-file", riff(kWaveFormat + chunkSized("data", kSound, 1u << 20) + info(tags)), {}},
        {"riff-list-too-small", riff(chunkSized("LIST", "", 2) + "xx"s + info(tags)), {}},
        {"riff-subchunk-past-its-list", riff(chunk("LIST", "INFO" + chunk("INAM", "Name") + chunkSized("IART", "abc", 99)) +
                                             info(chunk("IPRD", "P"))),
         {"Name", "", "P"}},
        {"riff-head-only", "RIFF\x04\0\0\0WAVE"s, {}},
    };
}

std::vector<Case> otherCases() {
    return {
        {"empty", "", {}},
        {"text", "not audio at all, though its name ends in .mp3\r\n", {}},
    };
}

// A list for a new kind has to be named here to reach both the reader's test and the seeds. The
// vector a call returns lives until the inner loop ends, so its cases can be moved out.
std::vector<Case> allCases() {
    std::vector<Case> all;
    for (auto kind : {id3v2Cases, id3v1Cases, asfCases, riffCases, otherCases})
        for (auto& c : kind()) all.push_back(std::move(c));
    return all;
}

class TrackTagsTest : public ::testing::Test {
protected:
    platform::sim::SimFiles files;
    platform::sim::SimCodePages pages;

    // Cases of all kinds use this one .mp3 path, so the kind of tag has to be known from the
    // bytes. ASSERT_TRUE does not compile in a function returning a value; a failed open is
    // therefore recorded and empty tags returned.
    TrackTags read(const std::string& bytes) {
        files.addFile("C:\\track.mp3", bytes, {});
        const auto reader = files.openReader("C:\\track.mp3");
        EXPECT_TRUE(reader);
        return reader ? readTrackTags(*reader, pages) : TrackTags{};
    }
};

TEST_F(TrackTagsTest, EachKindOfTagAndEachSizeThatLies) {
    for (const Case& c : allCases()) EXPECT_EQ(read(c.bytes), c.expected) << c.name;
}

TEST_F(TrackTagsTest, LegacyTextIsReadInTheSystemsLegacyCodePage) {
    // The table expects 0xE9 to be é, while in 1251 it is й. The change stays in this test because
    // googletest makes a new fixture, with its own pages, for each one.
    pages.setLegacyCodePage(1251);
    const std::string cyrillic = "\xCF\xE5\xF1\xED\xFF";   // Песня in 1251
    EXPECT_EQ(read(id3v2(3, frame(3, "TIT2", text(0, cyrillic)))).title, "Песня");
    EXPECT_EQ(read(kSound + id3v1(cyrillic, "", "")).title, "Песня");
    EXPECT_EQ(read(riff(info(chunk("IART", cyrillic)))).artist, "Песня");
    EXPECT_EQ(read(id3v2(4, frame(4, "TIT2", text(3, "Café")))).title, "Café") << "UTF-8 is no legacy text";
}

// A large picture before the title costs nothing: the reader reads the heads it passes, not the
// bodies, each read a block of 4 KB at most (the frames after a head lie in its block). A tag
// unsynchronised as a whole must be read whole.
TEST_F(TrackTagsTest, OnlyTheBytesNeededAreRead) {
    const std::string picture = frame(3, "APIC", "\0image/jpeg\0\x03\0"s + std::string(5 << 20, '\x7F'));
    // The limits count blocks: one for the heads before the large body and one for what follows
    // it, or a single one when the three texts come first. The WMA picture is smaller because a
    // descriptor's value length has 16 bits, at most 65535.
    const struct {
        const char* what;
        std::string bytes;
        std::uint64_t most;
    } cases[] = {
        {"a picture before the title", id3v2(3, picture + kFrames3) + kSound, 2 * 4096},
        {"the frames after the title, album and artist", id3v2(3, kFrames3 + picture) + kSound, 4096},
        {"a WAV's sound before its INFO", riff(kWaveFormat + chunk("data", std::string(5 << 20, 'd')) + info(chunk("INAM", "N"))), 2 * 4096},
        {"a WMA's picture descriptor", asfFile(asfExtended(2, asfDescriptor(u"WM/Picture", 1, std::string(60000, 'p')) +
                                                                  asfDescriptor(u"WM/AlbumTitle", 0, utf16(u"A")))), 2 * 4096},
    };
    for (const auto& c : cases) {
        // The counter runs on through the test, so each read is measured as a difference.
        const std::uint64_t before = files.bytesReadByRanges();
        // Without this check a reader that read nothing would keep within the limit.
        EXPECT_FALSE(read(c.bytes).empty()) << c.what;
        EXPECT_LE(files.bytesReadByRanges() - before, c.most) << c.what;
    }
    const std::uint64_t before = files.bytesReadByRanges();
    // The 0x80 flag alone brings this about: the picture's filling is 0x7F and needs no zeros put
    // in. A reader cannot know that beforehand, and each inserted zero would shift the frames
    // behind it.
    EXPECT_EQ(read(id3v2(3, unsynchronised(picture + kFrames3), 0x80)), kAll);
    EXPECT_GT(files.bytesReadByRanges() - before, std::uint64_t(5 << 20)) << "an unsynchronised tag is read whole";
}

TEST_F(TrackTagsTest, ALongTextIsCutAndWhatFollowsItStillRead) {
    const TrackTags tags = read(id3v2(3, frame(3, "TIT2", text(0, std::string(100000, 'x'))) + frame(3, "TPE1", text(0, "A"))));
    // 4096 bytes of the body fit this result: the encoding byte and 4095 letters. The artist is
    // found only if the step to the next frame uses the full size, 100001.
    EXPECT_EQ(tags.title, std::string(4095, 'x'));
    EXPECT_EQ(tags.artist, "A");
}

// The fuzz target starts from these files: each case of the table is a seed, byte for byte.
TEST(TrackTagsSeeds, TheFuzzSeedsAreTheTablesFiles) {
    // The variable's presence turns writing on; its value is not looked at, so 0 writes too.
    const bool write = std::getenv("KESTRUNE_WRITE_TAG_SEEDS") != nullptr;
    for (const Case& c : allCases()) {
        const auto path = std::filesystem::path(KESTRUNE_TAG_SEEDS) / c.name;
        // The temporary stream is flushed and closed at the end of this statement, before the file
        // is read back below. Binary mode keeps line-feed bytes unchanged on Windows.
        if (write) std::ofstream(path, std::ios::binary).write(c.bytes.data(), std::streamsize(c.bytes.size()));
        std::ifstream in(path, std::ios::binary);
        const std::string seed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Compared inside EXPECT_TRUE so that a mismatch prints the case's name and not the bytes
        // of both files.
        EXPECT_TRUE(seed == c.bytes) << c.name << " differs from its seed: KESTRUNE_WRITE_TAG_SEEDS=1 writes it";
    }
}

}  // namespace
}  // namespace kestrune::playlist
