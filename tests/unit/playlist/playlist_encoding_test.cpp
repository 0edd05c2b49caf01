// The playlist file's encoding: the legacy code page where every path fits, else UTF-8 after a
// byte-order mark; and reading each back.
#include <gtest/gtest.h>

#include "platform/sim/sim_code_pages.h"
#include "platform/sim/sim_files.h"
#include "playlist/playlist_file.h"
#include "playlist/str_list.h"

namespace kestrune::playlist {
namespace {

using Entries = std::vector<std::string>;
using namespace std::string_literals;
// The mark as a std::string, so rows can put it in front of their text with +.
const std::string bom(kUtf8ByteOrderMark);

// One file seen from both sides. In the first test a row must hold both ways, written and read; in
// the second only reading is checked, as those bytes are not what the writer would produce.
struct Case {
    const char* what;
    unsigned legacyPage;
    Entries entries;      // UTF-8, as the process holds them
    std::string bytes;    // on the disk
};

// The encoding is chosen for the file as a whole, so a single path outside the page turns every
// line into UTF-8.
TEST(PlaylistEncoding, LegacyPageWhereEveryPathFitsElseUtf8AfterAMark) {
    // In 1252 the characters ï»¿ are the bytes EF BB BF, the same as the mark. At the start of the
    // file they would be taken for one, so that list is written in UTF-8 after a real mark; on the
    // second line they do no harm and stay legacy. An empty entry keeps its line, but an empty
    // list gives no bytes.
    const Case cases[] = {
        {"plain paths: the bytes as they always were", 1252, {"C:\\Music\\a.mp3", "D:\\x\\b.wav"},
         "C:\\Music\\a.mp3\r\nD:\\x\\b.wav\r\n"},
        {"1252's own letters in 1252", 1252, {"C:\\café.mp3", "C:\\€.wav"}, "C:\\caf\xE9.mp3\r\nC:\\\x80.wav\r\n"},
        {"Cyrillic on a Russian system in 1251", 1251, {"C:\\Папка\\При.mp3"}, "C:\\\xCF\xE0\xEF\xEA\xE0\\\xCF\xF0\xE8.mp3\r\n"},
        {"one path outside the page: every line in UTF-8", 1252, {"C:\\café.mp3", "C:\\中文歌.mp3", ""},
         bom + "C:\\café.mp3\r\nC:\\中文歌.mp3\r\n\r\n"},
        {"Cyrillic on an English system", 1252, {"C:\\При.mp3"}, bom + "C:\\При.mp3\r\n"},
        {"1252 on a Russian system", 1251, {"C:\\café.mp3"}, bom + "C:\\café.mp3\r\n"},
        {"emoji fit no legacy page", 1251, {"C:\\😀.wav"}, bom + "C:\\😀.wav\r\n"},
        {"legacy bytes that would read as a mark", 1252, {"ï»¿C:\\a.mp3", "C:\\b.mp3"},
         bom + "ï»¿C:\\a.mp3\r\nC:\\b.mp3\r\n"},
        {"the mark's characters later on are plain", 1252, {"C:\\a.mp3", "ï»¿.mp3"}, "C:\\a.mp3\r\n\xEF\xBB\xBF.mp3\r\n"},
        {"no entries, no bytes", 1252, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::sim::SimCodePages pages;
        pages.setLegacyCodePage(c.legacyPage);
        EXPECT_EQ(playlistFileBytes(c.entries, pages), c.bytes);
        // Reads the expected bytes, not the writer's result, so a mistake in one direction cannot
        // hide behind the same mistake in the other.
        EXPECT_EQ(playlistFileEntries(c.bytes, pages), c.entries) << "read back";
    }
}

// Unlike the M3U reader, playlistFileEntries does not try bytes without a mark as UTF-8: D0 9F
// stays two characters of 1252. CR, with or without LF, ends a line, a lone LF belongs to it, and
// a zero byte at a line's start ends the list.
TEST(PlaylistEncoding, AMarkMeansUtf8AndAnythingElseTheLegacyPage) {
    const Case cases[] = {
        {"UTF-8 after a mark", 1252, {"C:\\中文.mp3", "C:\\café.mp3"}, bom + "C:\\中文.mp3\rC:\\café.mp3"},
        {"a mark alone", 1252, {}, bom},
        {"the reading rules after a mark", 1252, {"a", "", "b\nc"}, bom + "a\r\n\rb\nc\r\n\0after"s},
        {"UTF-8 without a mark is read as 1252", 1252, {"C:\\ÐŸÑ€Ð¸"}, "C:\\\xD0\x9F\xD1\x80\xD0\xB8"},
        {"half a mark is 1252", 1252, {"ï»x"}, "\xEF\xBBx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::sim::SimCodePages pages;
        pages.setLegacyCodePage(c.legacyPage);
        EXPECT_EQ(playlistFileEntries(c.bytes, pages), c.entries);
    }
}

// A system that ignores the manifest holds paths in its legacy page: they always fit, so the
// bytes are the paths' own, and a marked file's characters the page lacks become '?'.
TEST(PlaylistEncoding, WhereTheManifestIsIgnored) {
    platform::sim::SimCodePages pages;
    pages.setManifestHonoured(false);
    pages.setLegacyCodePage(1251);
    // The bytes of При in 1251, which is how the process itself holds paths here.
    const Entries entries = {"C:\\\xCF\xF0\xE8.mp3"};
    EXPECT_EQ(playlistFileBytes(entries, pages), "C:\\\xCF\xF0\xE8.mp3\r\n");
    EXPECT_EQ(playlistFileEntries(bom + "C:\\При.mp3\r\nC:\\中.mp3\r\n", pages),
              (Entries{"C:\\\xCF\xF0\xE8.mp3", "C:\\?.mp3"}));
    EXPECT_EQ(playlistFileBytes({"\xEF\xBB\xBF.mp3"}, pages), bom + "п»ї.mp3\r\n") << "a mark's look-alike";
}

// Runs the encoding through THIStrList and the simulated disk. The legacy page stays at the
// simulator's default, which lacks Cyrillic, so the saved file gets a mark, and which reads E9 as
// é.
TEST(PlaylistEncoding, ThePathListSavesAndLoadsThroughIt) {
    platform::sim::SimFiles files;
    platform::sim::SimCodePages pages;
    files.addFolder("C:\\Lists", {});
    THIStrList list(files, pages);
    for (const char* entry : {"C:\\Сборник\\01.mp3", "C:\\a.wav"}) {
        elements::TData value(entry);
        list.doAdd(value, 0);
    }
    elements::TData name(std::string("C:\\Lists\\mix.plsg"));
    list.doSave(name, 0);
    EXPECT_EQ(files.fileBytes("C:\\Lists\\mix.plsg"), bom + "C:\\Сборник\\01.mp3\r\nC:\\a.wav\r\n");

    files.addFile("C:\\Lists\\old.plsg", "C:\\caf\xE9.mp3\r\n", {});
    elements::TData old(std::string("C:\\Lists\\old.plsg"));
    list.doLoad(old, 0);
    // Only the loaded entry is left: loading replaces the list instead of adding to it.
    EXPECT_EQ(list.entries(), (Entries{"C:\\café.mp3"}));
}

}  // namespace
}  // namespace kestrune::playlist
