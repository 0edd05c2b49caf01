// Path names judged as the system judges them, without asking it: device names and letter case.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/path_names.h"

namespace kestrune::platform {
namespace {

TEST(PathNames, DeviceNamesInAnyFolderAnyCaseAndWithAnExtension) {
    struct Case {
        const char* path;
        bool device;
    };
    const Case cases[] = {
        {"NUL", true},           {"C:\\M\\nul.mp3", true},  {"C:\\M\\Con", true},     {"aux.wav", true},
        {"D:\\prn .txt", true},  {"C:\\com1", true},        {"C:\\x\\LPT9.mp3", true}, {"C:/a/com5.x.y", true},
        {"C:nul", true},         {"C:\\M\\com0", false},    {"C:\\M\\com10", false},  {"C:\\M\\nul1", false},
        {"C:\\M\\nu", false},    {"C:\\nul\\song.mp3", false}, {"C:\\M\\lpt", false}, {"C:\\M\\conx.mp3", false},
        {"", false},             {"C:\\M\\", false},        {"C:\\M\\ncul", false},   {"C:\\M\\xcom1", false},
    };
    for (const Case& c : cases) EXPECT_EQ(namesDevice(c.path), c.device) << c.path;
}

TEST(PathNames, CaseFoldedMakesCapitalsOfLatinGreekAndCyrillicAndLeavesTheRest) {
    struct Case {
        const char* path;
        const char* folded;
    };
    const Case cases[] = {
        {"C:\\Music\\song.mp3", "C:\\MUSIC\\SONG.MP3"},
        {"àéîõüþ÷ÿ", "ÀÉÎÕÜÞ÷ÿ"},            // ÷ is no letter; ÿ's capital is outside Latin-1
        {"αβγωάέίόύώς", "ΑΒΓΩΆΈΊΌΎΏΣ"},
        {"ёлка Музыка ђ", "ЁЛКА МУЗЫКА Ђ"},
        {"中文歌 😀", "中文歌 😀"},               // longer sequences stay
        {"a\xC3", "A\xC3"},                      // a lead byte at the end
        {"\xC3" "a\xD0\xB0", "\xC3" "A\xD0\x90"},  // a lead byte with no follower
        {"\xB0\xD0", "\xB0\xD0"},                // a follower alone
        {"\xC1\xA1", "\xC1\xA1"},                // an overlong form
    };
    std::string out = "a longer text than any of the paths, which the fold replaces whole";
    for (const Case& c : cases) {
        caseFold(c.path, out);
        EXPECT_EQ(out, c.folded) << c.path;
    }
}

// Names compared letter by letter come out as their folded texts do, and hash alike.
TEST(CaseFold, NamesCompareAsTheirFoldedTexts) {
    const char* names[] = {
        "C:\\Music\\song.mp3", "c:\\MUSIC\\Song.MP3", "C:\\Music\\song.mp4", "C:\\Music\\song.mp3 ",
        "ёлка", "ЁЛКА", "елка", "àÿ", "ÀŸ", "ÀÿA", "a\xC3", "A\xC3", "A\xC4", "\xC3" "a", "\xC3" "A",
        "\xD0\xB0", "\xD0\x90", "\xD0" "0", "\xC1\xA1", "\xC1\x81", "中文", "",
    };
    std::string a, b;
    for (const char* x : names) {
        for (const char* y : names) {
            caseFold(x, a);
            caseFold(y, b);
            EXPECT_EQ(sameFolded(x, y), a == b) << x << " / " << y;
            std::vector<std::uint32_t> lettersX, lettersY;
            for (std::size_t at = 0; at < std::strlen(x);) lettersX.push_back(foldedLetter(x, at));
            for (std::size_t at = 0; at < std::strlen(y);) lettersY.push_back(foldedLetter(y, at));
            EXPECT_EQ(lettersX == lettersY, a == b) << x << " / " << y;
        }
    }
}

}  // namespace
}  // namespace kestrune::platform
