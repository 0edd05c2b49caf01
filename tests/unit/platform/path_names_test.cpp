// Path names judged as the system judges them, without asking it: device names and letter case.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kestrune::platform
