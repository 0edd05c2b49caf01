// Every input of the fuzz corpora, replayed as plain native tests, so that a change to a reader
// that breaks what a fuzzer once found (or a seed names) fails here at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "foreign_playlist_properties.h"
#include "handover_properties.h"
#include "kept_state_properties.h"
#include "playlist_text_properties.h"
#include "track_tags_properties.h"

namespace kestrune::fuzz {
namespace {

// Each input of the corpus, with the faults `check` finds in it.
void replay(const std::filesystem::path& corpus, const std::function<void(const std::string&)>& check) {
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        SCOPED_TRACE(entry.path().filename().string());
        check(bytes);
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no corpus at " << corpus;
}

TEST(PlaylistTextCorpus, EveryInputReadsSoundly) {
    replay(KESTRUNE_FUZZ_CORPORA "/playlist_text_corpus", [](const std::string& bytes) {
        EXPECT_EQ(playlist::fuzz::playlistTextFault(bytes), "");
        EXPECT_EQ(playlist::fuzz::playlistFileFault(bytes), "");
    });
}

TEST(ForeignPlaylistCorpus, EveryInputReadsSoundly) {
    replay(KESTRUNE_FUZZ_CORPORA "/foreign_playlist_corpus",
           [](const std::string& bytes) { EXPECT_EQ(playlist::fuzz::foreignPlaylistFault(bytes), ""); });
}

TEST(KeptStateCorpus, EveryInputReadsSoundly) {
    replay(KESTRUNE_FUZZ_CORPORA "/kept_state_corpus",
           [](const std::string& bytes) { EXPECT_EQ(app::fuzz::keptStateFault(bytes), ""); });
}

TEST(HandoverCorpus, EveryInputReadsSoundly) {
    replay(KESTRUNE_FUZZ_CORPORA "/handover_corpus",
           [](const std::string& bytes) { EXPECT_EQ(platform::fuzz::handoverFault(bytes), ""); });
}

TEST(TrackTagsCorpus, EveryInputReadsSoundly) {
    replay(KESTRUNE_FUZZ_CORPORA "/track_tags_corpus",
           [](const std::string& bytes) { EXPECT_EQ(playlist::fuzz::trackTagsFault(bytes), ""); });
}

}  // namespace
}  // namespace kestrune::fuzz
