// Every input of the playlist readers' fuzz corpora, replayed as plain native tests, so that a
// change to a reader that breaks what the fuzzer once found fails here at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "foreign_playlist_properties.h"
#include "playlist_text_properties.h"

namespace kestrune::playlist::fuzz {
namespace {

// Calls `check` with each input's name and bytes; fails when the corpus holds none.
void replay(const std::filesystem::path& corpus, const std::function<void(const std::string&, const std::string&)>& check) {
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        check(entry.path().filename().string(), std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no corpus at " << corpus;
}

TEST(PlaylistTextCorpus, EveryInputReadsSoundly) {
    replay(KESTRUNE_PLAYLIST_TEXT_CORPUS, [](const std::string& name, const std::string& bytes) {
        EXPECT_EQ(playlistTextFault(bytes), "") << name;
        EXPECT_EQ(playlistFileFault(bytes), "") << name;
    });
}

TEST(ForeignPlaylistCorpus, EveryInputReadsSoundly) {
    replay(KESTRUNE_FOREIGN_PLAYLIST_CORPUS,
           [](const std::string& name, const std::string& bytes) { EXPECT_EQ(foreignPlaylistFault(bytes), "") << name; });
}

}  // namespace
}  // namespace kestrune::playlist::fuzz
