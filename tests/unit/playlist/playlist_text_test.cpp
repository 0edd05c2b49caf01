// The bytes of a playlist file: what the writer makes and how every kind of file reads.
#include <gtest/gtest.h>

#include "playlist/playlist_file.h"

namespace kestrune::playlist {
namespace {

using Entries = std::vector<std::string>;
using namespace std::string_literals;

TEST(PlaylistText, WritesEveryEntryWithCrLfAndNothingElse) {
    struct Case {
        Entries entries;
        std::string bytes;
    };
    // The separator follows each entry, the last one too, which keeps an empty list (no bytes)
    // apart from a list of one empty entry (two bytes). Spaces and high bytes are written as they
    // are.
    const Case cases[] = {
        {{}, ""},
        {{"C:\\Music\\a.mp3", "D:\\x\\b.wav"}, "C:\\Music\\a.mp3\r\nD:\\x\\b.wav\r\n"},
        {{""}, "\r\n"},
        {{"a", "", "b"}, "a\r\n\r\nb\r\n"},
        {{" spaced .mp3 "}, " spaced .mp3 \r\n"},
        {{"C:\\\xD0\xE0\xE4\xE8\xEE\\\xEF\xE5\xF1\xED\xFF.mp3"}, "C:\\\xD0\xE0\xE4\xE8\xEE\\\xEF\xE5\xF1\xED\xFF.mp3\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(playlistBytes(c.entries), c.bytes) << c.bytes;
    // 14 and 10 characters of path, plus two bytes of separator for each.
    EXPECT_EQ(playlistBytes({"C:\\Music\\a.mp3", "D:\\x\\b.wav"}).size(), 28u);
}

TEST(PlaylistText, ReadsEveryKindOfSeparatorAndEnd) {
    struct Case {
        const char* what;
        std::string bytes;
        Entries entries;
    };
    // A CR ends a line and takes one LF directly after it; an LF anywhere else is text. So in
    // "a\r\n\nb\r\n" the first LF goes with the CR and the second begins the next entry. A
    // separator at the very end opens no further entry. A NUL where a line would start ends the
    // reading, and all after it is dropped, while a NUL later in a line is kept. The rows with a
    // NUL need the s suffix, as a plain literal would be cut at it.
    const Case cases[] = {
        {"an empty file", "", {}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"CR alone", "a\rb\r", {"a", "b"}},
        {"CR and CR LF mixed", "a\rb\r\nc\r", {"a", "b", "c"}},
        {"a lone LF is part of the line", "a\nb\n", {"a\nb\n"}},
        {"LF before CR", "a\n\rb", {"a\n", "b"}},
        {"only the first LF after a CR is the separator's", "a\r\n\nb\r\n", {"a", "\nb"}},
        {"LF CR LF", "\n\r\n", {"\n"}},
        {"an empty line between", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"empty lines only", "\r\n\r\n", {"", ""}},
        {"one separator", "\r\n", {""}},
        {"a lone CR", "\r", {""}},
        {"CR CR", "\r\r", {"", ""}},
        {"no final separator", "a\r\nb", {"a", "b"}},
        {"one line without a separator", "C:\\a.mp3", {"C:\\a.mp3"}},
        {"CR at the end after text", "a\r\nb\r", {"a", "b"}},
        {"NUL at the start of the file", "\0a\r\nb\r\n"s, {}},
        {"NUL at the start of a line", "a\r\n\0b\r\nc\r\n"s, {"a"}},
        {"NUL after a CR alone", "a\r\0\r\n"s, {"a"}},
        {"NUL inside a line is kept", "a\0b\r\nc"s, {"a\0b"s, "c"}},
        {"NUL at the end of a line is kept", "a\0\r\n"s, {"a\0"s}},
        {"NUL after an empty line", "\r\n\0"s, {""}},
        {"no trimming", "  a  \r\n\tb\t\r\n", {"  a  ", "\tb\t"}},
        {"no test of what a line holds", "nothing.txt\r\n<>|\r\n", {"nothing.txt", "<>|"}},
        {"high bytes as they are", "\xFF\xFE\r\n\xEF\xBB\xBF" "x", {"\xFF\xFE", "\xEF\xBB\xBF" "x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(playlistEntries(c.bytes), c.entries) << c.what;
}

TEST(PlaylistText, NoLimitOnLengthOrCount) {
    const std::string longLine(100000, 'x');
    EXPECT_EQ(playlistEntries(longLine + "\r\n"), Entries{longLine});

    Entries many(100000);
    // Each entry has its own number, so one lost, doubled or out of place would break the
    // comparison.
    for (std::size_t i = 0; i < many.size(); ++i) many[i] = "C:\\Music\\" + std::to_string(i) + ".mp3";
    // Writing and reading are inverse here because no entry holds a CR or starts with a NUL.
    EXPECT_EQ(playlistEntries(playlistBytes(many)), many);
}

}  // namespace
}  // namespace kestrune::playlist
