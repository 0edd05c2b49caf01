// Every input of the playlist reader's fuzz corpus, replayed as a plain native test, so that a
// change to the reader that breaks what the fuzzer once found fails here at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "foreign_playlist_properties.h"
#include "playlist_text_properties.h"

namespace kestrune::playlist::fuzz {
namespace {

TEST(PlaylistTextCorpus, EveryInputReadsSoundly) {
    const std::filesystem::path corpus = KESTRUNE_PLAYLIST_TEXT_CORPUS;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(playlistTextFault(bytes), "") << entry.path().filename();
        EXPECT_EQ(playlistFileFault(bytes), "") << entry.path().filename();
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no corpus at " << corpus;
}

TEST(ForeignPlaylistCorpus, EveryInputReadsSoundly) {
    const std::filesystem::path corpus = KESTRUNE_FOREIGN_PLAYLIST_CORPUS;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(foreignPlaylistFault(bytes), "") << entry.path().filename();
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no corpus at " << corpus;
}

}  // namespace
}  // namespace kestrune::playlist::fuzz
