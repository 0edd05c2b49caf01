// A line's tooltip: the entry's "Artist — Title", album and full path, its tags read only when
// the tooltip asks, never as lines are added; the path alone without tags.
#include "playlist_fixture.h"
#include "tag_files.h"

namespace kestrune::playlist::testing {
namespace {

using namespace tag_files;

class TrackHint : public Playlist {
protected:
    // Asks through the list box's window handle, so the answer comes by way of the playlist and
    // not straight from the tag reader.
    std::string hint(int line) { return sim.listBoxHint(network->listView().window()->handle(), line); }
    void addTrack(const std::string& path, std::string bytes) {
        sim.addFile(path, std::move(bytes));
        append(path);
    }
};

// An empty argument leaves its frame out altogether, so a case can lack a tag instead of holding
// an empty one. The 500 bytes after the tag pass for sound.
std::string v23(std::string_view title, std::string_view artist, std::string_view album) {
    std::string frames;
    if (!title.empty()) frames += frame(3, "TIT2", text(0, title));
    if (!artist.empty()) frames += frame(3, "TPE1", text(0, artist));
    if (!album.empty()) frames += frame(3, "TALB", text(0, album));
    return id3v2(3, frames) + std::string(500, 'a');
}

TEST_F(TrackHint, ShowsTheTagsAndThePathOfTheLineAskedFor) {
    const struct {
        const char* path;
        std::string bytes;   // none: no file there
        const char* expected;
    } cases[] = {
        {"C:\\Music\\all.mp3", v23("Title", "Artist", "Album"), "Artist — Title\r\nAlbum\r\nC:\\Music\\all.mp3"},
        {"C:\\Music\\title.mp3", v23("Title", "", ""), "Title\r\nC:\\Music\\title.mp3"},
        {"C:\\Music\\artist.mp3", v23("", "Artist", "Album"), "Artist\r\nAlbum\r\nC:\\Music\\artist.mp3"},
        {"C:\\Music\\album.mp3", v23("", "", "Album"), "Album\r\nC:\\Music\\album.mp3"},
        {"C:\\Music\\untagged.wav", riff(kWaveFormat + chunk("data", "abcd")), "C:\\Music\\untagged.wav"},
        {"C:\\Music\\Песня.wma", asfFile(asfContent(u"\u041F\u0435\u0441\u043D\u044F", u"")), "Песня\r\nC:\\Music\\Песня.wma"},
        {"C:\\Music\\gone.mp3", "", "C:\\Music\\gone.mp3"},
    };
    // Lines are numbered in the order of the appends, so line i below belongs to cases[i]. A case
    // without bytes is appended with no file behind it, as gone.mp3 is.
    for (const auto& c : cases)
        if (c.bytes.empty()) append(c.path);
        else addTrack(c.path, c.bytes);
    // Must come before the first hint(): that call reads tags, and the counter would no longer
    // tell what adding the lines had read.
    EXPECT_EQ(sim.bytesReadByRanges(), 0u) << "no tag is read as lines are added";
    for (int line = 0; line < int(std::size(cases)); ++line) EXPECT_EQ(hint(line), cases[line].expected) << line;
    EXPECT_GT(sim.bytesReadByRanges(), 0u);
    EXPECT_EQ(hint(int(std::size(cases))), "") << "past the last line";
    EXPECT_EQ(hint(-1), "");
}

TEST_F(TrackHint, FollowsTheEntriesAfterAChangeOfTheList) {
    addTrack("C:\\a.mp3", v23("A", "", ""));
    addTrack("C:\\b.mp3", v23("B", "", ""));
    append("");
    EXPECT_EQ(hint(2), "") << "an empty entry shows nothing";
    elements::fire(network->inputs().removeLine, elements::TData(0));
    elements::fire(network->inputs().removeEntry, elements::TData(0));
    EXPECT_EQ(hint(0), "B\r\nC:\\b.mp3");
    // Puts other bytes at the same path: tags kept from the hint before would still say B.
    sim.addFile("C:\\b.mp3", v23("Changed", "", ""));
    EXPECT_EQ(hint(0), "Changed\r\nC:\\b.mp3") << "read again each time it shows";
}

}  // namespace
}  // namespace kestrune::playlist::testing
