// The other players' playlists, M3U, M3U8 and PLS: their lines, their encodings, and the paths
// their entries name; and their writers, read back.
#include <gtest/gtest.h>

#include "platform/sim/sim_code_pages.h"
#include "playlist/playlist_file.h"

namespace kestrune::playlist {
namespace {

using Entries = std::vector<std::string>;
using namespace std::string_literals;

// Gives each test its own simulated code-page service with 1251 as the legacy page. The tests hand
// literal bytes to the M3U, M3U8 and PLS readers and entry lists to the writers, and compare the
// results exactly; the writers' output then goes back through the readers. The tests share no
// state, so they can run in any order.
class ForeignPlaylist : public ::testing::Test {
protected:
    // The expected texts rest on this page: byte CF is П and E0 is а in 1251, so the legacy rows
    // would decode to other letters under another page.
    void SetUp() override { pages.setLegacyCodePage(1251); }
    platform::sim::SimCodePages pages;
};

// One reader row: the bytes of a whole file and the entries it must give. The M3U and the PLS
// tables both use it.
struct Case {
    const char* what;
    // A std::string, since the UTF-16 rows hold zero bytes. Their literals need the s suffix;
    // without it the text would end at the first zero.
    std::string bytes;
    Entries entries;   // as the process holds them (UTF-8 under the manifest)
};

// Checks how m3uEntries picks the encoding: a byte-order mark decides first, then well-formed
// UTF-8 is taken as such, and what remains is read in the legacy page. Splitting into lines,
// trimming and dropping comments give the same results whichever encoding was found.
TEST_F(ForeignPlaylist, M3uLinesCommentsAndLineEnds) {
    // Some literals are written in two pieces because a hex escape takes in every hex digit after
    // it: "\xFE" followed directly by a would be one overlong escape. Likewise '3' is written \x33
    // after \0, which would otherwise become the octal escape \03. In the big-endian row D83D DE00
    // is the pair for U+1F600; in the next one D800 stands alone and becomes U+FFFD (EF BF BD),
    // and the last byte '!' is dropped as half a unit.
    const Case cases[] = {
        {"a header, EXTINF lines and CR LF", "#EXTM3U\r\n#EXTINF:12,Artist - One\r\nC:\\a.mp3\r\n#EXTINF:-1,Two\r\nb.wav\r\n",
         {"C:\\a.mp3", "b.wav"}},
        {"no header: read the same", "C:\\a.mp3\r\nb.wav", {"C:\\a.mp3", "b.wav"}},
        {"LF and lone CR (old Mac exports) end lines", "a.mp3\nb.mp3\rc.mp3\r\n\nd.mp3", {"a.mp3", "b.mp3", "c.mp3", "d.mp3"}},
        {"spaces and tabs around the text trimmed, empty lines skipped", " \t a b.mp3 \t\r\n\r\n   \r\n\tc.mp3", {"a b.mp3", "c.mp3"}},
        {"'#' after trimming is a comment; './#1' is an entry", "  #1 a.mp3\r\n./#1 a.mp3\r\n", {"./#1 a.mp3"}},
        {"a UTF-8 mark skipped", "\xEF\xBB\xBF#EXTM3U\r\nC:\\Папка\\а.mp3\r\n", {"C:\\Папка\\а.mp3"}},
        {"no mark, well-formed UTF-8", "C:\\Папка\\а.mp3\r\n", {"C:\\Папка\\а.mp3"}},
        {"no mark, not UTF-8: the legacy page", "C:\\\xCF\xE0\xEF\xEA\xE0\\\xE0.mp3\r\n", {"C:\\Папка\\а.mp3"}},
        {"UTF-16 little endian after its mark", "\xFF\xFE" "a\0\\\0\x1F\x04.\0m\0p\0\x33\0\r\0\n\0b\0"s, {"a\\П.mp3", "b"}},
        {"UTF-16 big endian, a surrogate pair", "\xFE\xFF\0x\xD8\x3D\xDE\x00\0.\0w\0a\0v"s, {"x😀.wav"}},
        {"UTF-16, a lone surrogate and an odd last byte", "\xFF\xFE" "a\0\x00\xD8z\0!"s, {"a\xEF\xBF\xBDz"}},
        {"nothing at all", "", {}},
    };
    for (const Case& c : cases) {
        // Puts the row's description into a failure message, as all rows share the one check
        // below.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(m3uEntries(c.bytes, pages), c.entries);
    }
}

// m3u8Entries does not fall back to the legacy page, which is where it differs from m3uEntries;
// the same bytes go through both below to show it.
TEST_F(ForeignPlaylist, M3u8IsUtf8WhateverItsBytes) {
    EXPECT_EQ(m3u8Entries("C:\\Папка.mp3\r\n", pages), Entries{"C:\\Папка.mp3"});
    EXPECT_EQ(m3u8Entries("\xEF\xBB\xBF" "a.mp3", pages), Entries{"a.mp3"});
    // Not well formed: still UTF-8, so the byte is the replacement character, never 1251's 'П'.
    EXPECT_EQ(m3u8Entries("C:\\\xCF.mp3", pages), Entries{"C:\\\xCF.mp3"}) << "the manifest keeps bytes";
    // CF opens a two-byte UTF-8 sequence, but '.' (2E) cannot continue it. The text is therefore
    // not UTF-8, and M3U reads CF as П.
    EXPECT_EQ(m3uEntries("C:\\\xCF.mp3", pages), Entries{"C:\\П.mp3"});
    EXPECT_EQ(m3u8Entries("\xFF\xFE" "a\0.\0m\0p\0\x33\0"s, pages), Entries{"a.mp3"}) << "a UTF-16 mark still counts";
}

// plsEntries gathers the FileN keys inside [playlist] and orders them by N, not by their place in
// the file. Titles, lengths and NumberOfEntries have no say in the result.
TEST_F(ForeignPlaylist, PlsFileKeysInTheOrderOfTheirNumbers) {
    // The order is numeric: file02 counts as 2, and File10 follows file3, where a comparison as
    // text would put it first. The section may be left and entered again, so File4 after "[
    // playlist ]" still counts. 18446744073709551617 is 2^64 + 1 and would wrap to 1 in 64 bits,
    // so the numbers must be compared without being cut to an integer. Of the two Cyrillic byte
    // rows, the one with a mark keeps its bytes as they are and the one without is read in 1251.
    const Case cases[] = {
        {"as players write it", "[playlist]\r\nFile1=C:\\a.mp3\r\nTitle1=A\r\nLength1=12\r\nFile2=b.wav\r\nNumberOfEntries=2\r\nVersion=2\r\n",
         {"C:\\a.mp3", "b.wav"}},
        {"any case of section and keys, a gap, a count that disagrees",
         "[PlayList]\nnumberofentries=7\nfile3=c.mp3\nFILE1=a.mp3\nFile10=j.mp3\nfile02=b.mp3\nversion=9\n",
         {"a.mp3", "b.mp3", "c.mp3", "j.mp3"}},
        {"spaces and tabs around key and value, one pair of quotes taken off",
         "[playlist]\r\n \tFile1 \t= \t\"a b.mp3\" \t\r\nFile2=\"\"c.mp3\"\"\r\nFile3=\"d.mp3",
         {"a b.mp3", "\"c.mp3\"", "\"d.mp3"}},
        {"comments, other sections and lines without '='",
         "; made by a player\r\nFile9=before.mp3\r\n[other]\r\nFile1=other.mp3\r\n[playlist]\r\n# note\r\n;File2=no.mp3\r\nFile2\r\n"
         "File3=yes.mp3\r\n[ playlist ]\r\nFile4=again.mp3\r\n",
         {"yes.mp3", "again.mp3"}},
        {"the first of a repeated number; an empty value; a key that only starts as one",
         "[playlist]\r\nFile1=first.mp3\r\nFile1=second.mp3\r\nFile2=\r\nFileX=x.mp3\r\nFile=y.mp3\r\nFiles3=z.mp3\r\nFile3=c.mp3",
         {"first.mp3", "c.mp3"}},
        {"numbers past any integer", "[playlist]\nFile99999999999999999999999=late.mp3\nFile18446744073709551617=early.mp3\n",
         {"early.mp3", "late.mp3"}},
        {"LF, lone CR, a mark, legacy bytes", "\xEF\xBB\xBF[playlist]\rFile1=\xD0\xE0.mp3\n", {"\xD0\xE0.mp3"}},
        {"legacy bytes without a mark", "[playlist]\rFile1=\xCF\xE0.mp3\n", {"Па.mp3"}},
        {"UTF-16 little endian", "\xFF\xFE[\0p\0l\0a\0y\0l\0i\0s\0t\0]\0\n\0F\0i\0l\0e\0\x31\0=\0\x1F\x04\n\0"s, {"П"}},
        {"no section", "File1=a.mp3\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(plsEntries(c.bytes, pages), c.entries);
    }
}

// entryPath turns one written entry into a path, or into an empty string when it is a URL that
// names no file. Percent escapes are decoded only after file:, so a plain a%20b.mp3 keeps its
// name.
TEST_F(ForeignPlaylist, UrlsAFileUrlDecodedAndAnyOtherPassedOver) {
    const std::pair<const char*, std::string> cases[] = {
        // written, path (empty: passed over)
        {"file:///C:/Music/a%20b.mp3", "C:/Music/a b.mp3"},
        {"FILE:///c:/x.mp3", "c:/x.mp3"},
        {"file:///C:/%D0%9F%d0%b0.mp3", "C:/Па.mp3"},
        {"file:///C:/100%.mp3", "C:/100%.mp3"},
        {"file:///C:/a%2.mp3", "C:/a%2.mp3"},
        {"file:///C:/a%zz%", "C:/a%zz%"},
        {"file://server/share/a.mp3", "//server/share/a.mp3"},
        {"file:///Music/a.mp3", "/Music/a.mp3"},
        {"100% pure.mp3", "100% pure.mp3"},
        {"a%20b.mp3", "a%20b.mp3"},
        {"file:///C:/a%0D%0Ab%09.mp3", "C:/a%0D%0Ab%09.mp3"},
        {"http://radio.example/stream.mp3", ""},
        {"HTTPS://x/a.mp3", ""},
        {"mms://x", ""},
        {"C://Music/a.mp3", "C://Music/a.mp3"},
        {"3a://x.mp3", "3a://x.mp3"},
        {"ab:/x.mp3", "ab:/x.mp3"},
    };
    for (const auto& [written, path] : cases) {
        SCOPED_TRACE(written);
        EXPECT_EQ(entryPath(written, pages), path);
    }
    // In the lists: the URL line is passed over, the rest kept in order.
    EXPECT_EQ(m3uEntries("http://a/b.mp3\r\nfile:///C:/a%20b.mp3\r\nc.mp3", pages), (Entries{"C:/a b.mp3", "c.mp3"}));
    // File1 is a stream and drops out, leaving File2 as the only entry; the gap in the numbers
    // does no harm.
    EXPECT_EQ(plsEntries("[playlist]\r\nFile1=rtsp://x/y\r\nFile2=file:///D:/z.wav", pages), Entries{"D:/z.wav"});
}

// resolvePlaylistEntry works on text alone, with no files set up. A path with a drive or a server
// is complete and only has its slashes turned; one that starts with a single slash takes the
// playlist's drive or share; the rest is joined to the playlist's folder.
TEST_F(ForeignPlaylist, AnEntryIsMadeAFullPathForThePlaylistsPlace) {
    // Dots are folded only in joined paths, so C:\x\..\a.mp3 stays as written. In D:\Lists\In,
    // "../Music/./a.mp3" drops In and the single dot and gives D:\Lists\Music\a.mp3. Going up
    // stops at the root: three steps up from D:\Lists still end in D:\, and a share's name cannot
    // be left.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // entry, playlist file, full path
        {"C:\\Music\\a.mp3", "D:\\Lists\\p.m3u", "C:\\Music\\a.mp3"},
        {"c:/music/a.mp3", "D:\\Lists\\p.m3u", "c:\\music\\a.mp3"},
        {"C:\\x\\..\\a.mp3", "D:\\Lists\\p.m3u", "C:\\x\\..\\a.mp3"},
        {"\\\\server\\share\\a.mp3", "D:\\Lists\\p.m3u", "\\\\server\\share\\a.mp3"},
        {"//server/share/a.mp3", "D:\\Lists\\p.m3u", "\\\\server\\share\\a.mp3"},
        {"\\Music\\a.mp3", "D:\\Lists\\p.m3u", "D:\\Music\\a.mp3"},
        {"/Music/a.mp3", "D:\\Lists\\p.m3u", "D:\\Music\\a.mp3"},
        {"/Music/a.mp3", "\\\\srv\\share\\Lists\\p.m3u", "\\\\srv\\share\\Music\\a.mp3"},
        {"a.mp3", "D:\\Lists\\p.m3u", "D:\\Lists\\a.mp3"},
        {"sub/b.mp3", "D:\\Lists\\p.m3u", "D:\\Lists\\sub\\b.mp3"},
        {"./#1 a.mp3", "D:\\Lists\\p.m3u", "D:\\Lists\\#1 a.mp3"},
        {"../Music/./a.mp3", "D:\\Lists\\In\\p.m3u", "D:\\Lists\\Music\\a.mp3"},
        {"..\\..\\..\\a.mp3", "D:\\Lists\\p.m3u", "D:\\a.mp3"},
        {"sub//b.mp3", "D:\\Lists\\p.m3u", "D:\\Lists\\sub\\b.mp3"},
        {"Album\\", "D:\\Lists\\p.m3u", "D:\\Lists\\Album"},
        {"..", "D:\\Lists\\p.m3u", "D:\\"},
        {"a.mp3", "\\\\srv\\share\\p.m3u", "\\\\srv\\share\\a.mp3"},
        {"..\\a.mp3", "\\\\srv\\share\\p.m3u", "\\\\srv\\share\\a.mp3"},
    };
    for (const auto& [entry, playlist, path] : cases) {
        // Names the playlist too, because /Music/a.mp3 and a.mp3 occur with more than one.
        SCOPED_TRACE(std::string(entry) + " in " + playlist);
        EXPECT_EQ(resolvePlaylistEntry(entry, playlist), path);
    }
}

// relativePlaylistEntry shortens a path only when it lies below the playlist's folder, and
// resolvePlaylistEntry must undo that.
TEST_F(ForeignPlaylist, WrittenEntriesAreRelativeUnderThePlaylistsFolder) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // entry, as written, as read back
        {"D:\\Lists\\a.mp3", "a.mp3", "D:\\Lists\\a.mp3"},
        {"d:\\lists\\Sub\\b.mp3", "Sub\\b.mp3", "D:\\Lists\\Sub\\b.mp3"},
        {"D:\\Lists\\#1 a.mp3", ".\\#1 a.mp3", "D:\\Lists\\#1 a.mp3"},
        {"D:\\Lists\\ a.mp3", ".\\ a.mp3", "D:\\Lists\\ a.mp3"},
        {"D:\\Lists\\;a.mp3", ".\\;a.mp3", "D:\\Lists\\;a.mp3"},
        {"D:\\Listsmore\\a.mp3", "D:\\Listsmore\\a.mp3", "D:\\Listsmore\\a.mp3"},
        {"D:\\a.mp3", "D:\\a.mp3", "D:\\a.mp3"},
        {"C:\\Lists\\a.mp3", "C:\\Lists\\a.mp3", "C:\\Lists\\a.mp3"},
        {"D:\\Lists\\", "D:\\Lists\\", "D:\\Lists\\"},
    };
    for (const auto& [entry, written, readBack] : cases) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(relativePlaylistEntry(entry, "D:\\Lists\\p.m3u8"), written);
        // Resolves the expected text instead of the result above, so each direction is checked by
        // itself. The folder comes back in the playlist's spelling: d:\lists\Sub returns as
        // D:\Lists\Sub.
        EXPECT_EQ(resolvePlaylistEntry(written, "D:\\Lists\\p.m3u8"), readBack);
    }
}

TEST_F(ForeignPlaylist, WritersLayTheLinesOutAsOtherPlayersReadThem) {
    // The empty entry is left out and takes no number, so the WAV file becomes File2 and the count
    // is 2. A title is the file name without its last extension: two.x.wav gives two.x.
    const Entries entries = {"C:\\Music\\One.mp3", "", "Sub\\two.x.wav"};
    EXPECT_EQ(m3u8Bytes(entries, pages),
              "#EXTM3U\r\n#EXTINF:-1,One\r\nC:\\Music\\One.mp3\r\n#EXTINF:-1,two.x\r\nSub\\two.x.wav\r\n");
    EXPECT_EQ(m3uBytes(entries, pages), m3u8Bytes(entries, pages)) << "plain text is the same bytes";
    EXPECT_EQ(plsBytes(entries, pages),
              "[playlist]\r\nFile1=C:\\Music\\One.mp3\r\nTitle1=One\r\nLength1=-1\r\nFile2=Sub\\two.x.wav\r\nTitle2=two.x\r\n"
              "Length2=-1\r\nNumberOfEntries=2\r\nVersion=2\r\n");
    EXPECT_EQ(plsBytes({}, pages), "[playlist]\r\nNumberOfEntries=0\r\nVersion=2\r\n");
    // The reader trims a value and then takes off one pair of quotes. The writer adds a pair where
    // that would change the value: the title "b" with its own quotes becomes ""b"" and reads back
    // as "b".
    EXPECT_EQ(plsBytes({" a.mp3", "\"b\".wav"}, pages),
              "[playlist]\r\nFile1=\" a.mp3\"\r\nTitle1=\" a\"\r\nLength1=-1\r\nFile2=\"\"b\".wav\"\r\nTitle2=\"\"b\"\"\r\n"
              "Length2=-1\r\nNumberOfEntries=2\r\nVersion=2\r\n")
        << "values a reader would trim or unquote are quoted";

    const Entries cyrillic = {"C:\\Па.mp3"};
    EXPECT_EQ(m3u8Bytes(cyrillic, pages), "#EXTM3U\r\n#EXTINF:-1,Па\r\nC:\\Па.mp3\r\n");
    // CF E0 is not well-formed UTF-8, so the reader falls back to 1251 and no mark is needed.
    EXPECT_EQ(m3uBytes(cyrillic, pages), "#EXTM3U\r\n#EXTINF:-1,\xCF\xE0\r\nC:\\\xCF\xE0.mp3\r\n") << "fits 1251";
    EXPECT_EQ(plsBytes(cyrillic, pages), "[playlist]\r\nFile1=C:\\\xCF\xE0.mp3\r\nTitle1=\xCF\xE0\r\nLength1=-1\r\nNumberOfEntries=1\r\nVersion=2\r\n");
    // 1251's "Ођ" is CE 90, well-formed UTF-8: the reader would take such bytes for UTF-8.
    const Entries ambiguous = {"C:\\Ођ.mp3"};
    EXPECT_EQ(m3uBytes(ambiguous, pages), "\xEF\xBB\xBF#EXTM3U\r\n#EXTINF:-1,Ођ\r\nC:\\Ођ.mp3\r\n");
    EXPECT_TRUE(plsBytes(ambiguous, pages).starts_with("[playlist]\r\nFile1=C:\\Ођ.mp3\r\n")) << "UTF-8 without a mark";
    EXPECT_EQ(m3uEntries(m3uBytes(ambiguous, pages), pages), ambiguous);
    EXPECT_EQ(plsEntries(plsBytes(ambiguous, pages), pages), ambiguous);
    // One character outside 1251 moves the whole file to UTF-8, including Па, which would have
    // fitted.
    const Entries wide = {"C:\\Па.mp3", "C:\\中.mp3"};
    EXPECT_EQ(m3uBytes(wide, pages), "\xEF\xBB\xBF#EXTM3U\r\n#EXTINF:-1,Па\r\nC:\\Па.mp3\r\n#EXTINF:-1,中\r\nC:\\中.mp3\r\n");
    EXPECT_TRUE(plsBytes(wide, pages).starts_with("[playlist]\r\nFile1=C:\\Па.mp3\r\n")) << "UTF-8 without a mark";

    // Each read back gives the entries (the empty one is no entry of these formats).
    const Entries kept = {"C:\\Music\\One.mp3", "Sub\\two.x.wav", "C:\\Па.mp3", "C:\\中.mp3"};
    // The last entry has quotes at both ends, so without the added pair the reader would strip its
    // own.
    EXPECT_EQ(plsEntries(plsBytes({" a.mp3", "\"b\".wav", "\"c\""}, pages), pages), (Entries{" a.mp3", "\"b\".wav", "\"c\""}));
    EXPECT_EQ(m3u8Entries(m3u8Bytes(kept, pages), pages), kept);
    EXPECT_EQ(m3uEntries(m3uBytes(kept, pages), pages), kept);
    EXPECT_EQ(plsEntries(plsBytes(kept, pages), pages), kept);
    EXPECT_EQ(m3uEntries(m3uBytes(cyrillic, pages), pages), cyrillic);
    EXPECT_EQ(plsEntries(plsBytes(cyrillic, pages), pages), cyrillic);
}

// Only the text after the last dot counts. In C:\x.mp3\b that text is mp3\b, which is no
// extension, while .mp3 passes with nothing before its dot.
TEST(TrackPath, TheTrackExtensionsAfterTheLastDotInAnyCase) {
    const std::pair<const char*, bool> cases[] = {
        {"C:\\a.mp3", true}, {"a.wav", true}, {"a.wma", true}, {"a.MP3", true}, {"a.Mp3", true},
        {"a.WAV", true},     {"a.Flac", true},      {"a.opus", true},     {"a.m4a", true}, {"a.mp4", false},
        {"a.mp3.txt", false}, {"a.txt.mp3", true}, {"mp3", false}, {"C:\\x.mp3\\b", false},
        {"", false},         {".mp3", true},
    };
    for (const auto& [path, track] : cases) EXPECT_EQ(isTrackPath(path), track) << path;
}

}  // namespace
}  // namespace kestrune::playlist
