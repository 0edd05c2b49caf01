// Index to channel and file part.
#include <gtest/gtest.h>

#include "elements/file_part.h"
#include "elements/index_to_channel.h"
#include "recorder.h"

namespace kestrune::elements {
namespace {

using testing::Call;
using testing::names;
using testing::Recorder;

TEST(IndexToChannel, FiresTheChannelOfAnIndexInRange) {
    setDeliveryEnabled(true);
    // The recorders keep a reference to this log, so it is declared before them and outlives them.
    std::vector<Call> log;
    Recorder zero(log, "0"), one(log, "1"), four(log, "4");
    // Five channels, 0 to 4, of which 2 and 3 stay unlinked. Index 2 is therefore in range with
    // nobody to hear it, while 5 and -1 are out of range; all three must leave the log empty. The
    // other rows show the conversion to an index: 1.4 gives 1, the text 4 gives 4 and an empty
    // value gives 0.
    THIIndexToChanel sw(5);
    sw.onEvent[0] = zero.link();
    sw.onEvent[1] = one.link();
    sw.onEvent[4] = four.link();
    const struct {
        TData index;
        const char* fired;   // nullptr: nothing
    } cases[] = {
        {TData(0), "0"}, {TData(1), "1"}, {TData(4), "4"}, {TData(2), nullptr}, {TData(5), nullptr},
        {TData(-1), nullptr}, {TData(1.4), "1"}, {TData("4"), "4"}, {TData(), "0"},
    };
    for (const auto& c : cases) {
        log.clear();
        // doEvent takes its value by non-const reference and uses up the index, so it gets a copy
        // and the case row stays intact for the messages.
        TData value = c.index;
        sw.doEvent(value, 0);
        if (c.fired == nullptr) {
            EXPECT_TRUE(log.empty()) << c.index.toText();
        } else {
            // Comparing the whole list also rules out a second channel firing. It is an ASSERT
            // because the next check reads log[0].
            ASSERT_EQ(names(log), (std::vector<std::string>{c.fired})) << c.index.toText();
            EXPECT_TRUE(log[0].value.isEmpty()) << "the index is used up";
        }
    }

    log.clear();
    // With a chain, the head 1 picks the channel and is dropped, and what hung behind it is what
    // the channel receives.
    TData chained(1);
    chained.setNext(TData("rest"));
    sw.doEvent(chained, 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].value, TData("rest"));
}

TEST(FilePart, SplitsFolderNameAndExtension) {
    // The extension runs from the last dot of the whole path, even one in a folder name: for
    // D:\a.b\track it is .b\track, while the name is still track. A folder ends after the last
    // backslash or, as in C:song.MP3, after the colon.
    const struct {
        const char* path;
        const char* folder;
        const char* name;
        const char* bareName;
        const char* extension;
    } cases[] = {
        {"C:\\Music\\Band - Song.01.mp3", "C:\\Music\\", "Band - Song.01.mp3", "Band - Song.01", ".mp3"},
        {"D:\\a.b\\track", "D:\\a.b\\", "track", "track", ".b\\track"},
        {"song.wav", "", "song.wav", "song", ".wav"},
        {"C:\\x\\.mp3", "C:\\x\\", ".mp3", "", ".mp3"},
        {"C:song.MP3", "C:", "song.MP3", "song", ".MP3"},
        {"C:\\dir\\", "C:\\dir\\", "", "", ""},
        {"noext", "", "noext", "noext", ""},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        THIFilePart part;
        const auto full = part.split(c.path);
        EXPECT_EQ(full.folder, c.folder) << c.path;
        EXPECT_EQ(full.name, c.name) << c.path;
        EXPECT_EQ(full.extension, c.extension) << c.path;
        // The first split ran with the defaults, name with extension and extension with dot. The
        // same object is then switched over, so split must read its options at each call.
        part.nameWithExtension = false;
        part.extensionWithoutDot = true;
        const auto bare = part.split(c.path);
        EXPECT_EQ(bare.name, c.bareName) << c.path;
        // The expected text drops one leading dot. For an empty extension the first character is
        // the terminator, so the string is compared as it is.
        EXPECT_EQ(bare.extension, c.extension[0] == '.' ? c.extension + 1 : c.extension) << c.path;
    }
}

TEST(FilePart, FiresFolderNameExtensionInOrder) {
    setDeliveryEnabled(true);
    std::vector<Call> log;
    Recorder folder(log, "folder"), name(log, "name"), ext(log, "ext");
    THIFilePart part;
    part.nameWithExtension = false;
    part.onFolder = folder.link();
    part.onName = name.link();
    part.onExtension = ext.link();
    // The empty value must still fire all three outputs, each with a string. The loop takes the
    // path by value because doPart needs something it may modify.
    for (TData path : {TData("C:\\Music\\a.mp3"), TData()}) {
        log.clear();
        part.doPart(path, 0);
        ASSERT_EQ(names(log), (std::vector<std::string>{"folder", "name", "ext"}));
        for (const auto& call : log) EXPECT_TRUE(call.value.isString());
    }
    log.clear();
    TData path("C:\\Music\\a.mp3");
    part.doPart(path, 0);
    EXPECT_EQ(log[0].value, TData("C:\\Music\\"));
    EXPECT_EQ(log[1].value, TData("a"));
    EXPECT_EQ(log[2].value, TData(".mp3"));
}

// Each output alone gets the part it would get with all three joined: a part is cut only for
// a joined output, and the name is made in the incoming text's own buffer.
TEST(FilePart, EachJoinedOutputAloneGetsItsPart) {
    setDeliveryEnabled(true);
    const struct {
        const char* path;
        const char* folder;
        const char* bareName;
        const char* extension;
    } cases[] = {
        {"C:\\Music\\Album 7\\00084 track number 84.mp3", "C:\\Music\\Album 7\\", "00084 track number 84", "mp3"},
        {"D:\\a.b\\track", "D:\\a.b\\", "track", "b\\track"},
        {"C:song.MP3", "C:", "song", "MP3"},
        {"noext", "", "noext", ""},
        {"C:\\dir\\", "C:\\dir\\", "", ""},
    };
    for (const auto& c : cases) {
        // 0, 1 and 2 stand for folder, name and extension. The element is built anew in each pass,
        // so the other two outputs are unlinked.
        for (int joined = 0; joined < 3; ++joined) {
            std::vector<Call> log;
            Recorder only(log, "only");
            THIFilePart part;
            part.nameWithExtension = false;
            part.extensionWithoutDot = true;
            (joined == 0 ? part.onFolder : joined == 1 ? part.onName : part.onExtension) = only.link();
            // Made afresh for each pass, since doPart may reuse the text's buffer for the name.
            TData path(c.path);
            part.doPart(path, 0);
            // An empty part still fires once, such as the folder of noext.
            ASSERT_EQ(log.size(), 1u) << c.path;
            EXPECT_EQ(log[0].value, TData(joined == 0 ? c.folder : joined == 1 ? c.bareName : c.extension))
                << c.path << " output " << joined;
        }
    }
}

// Lower case touches the extension alone, and only its ASCII letters: the other parts keep
// their case, and bytes of other characters (UTF-8 here, as paths are held) stay as they are.
TEST(FilePart, ALowerCaseExtensionFoldsOnlyItsAsciiLetters) {
    setDeliveryEnabled(true);
    // The row with @ and [ holds the neighbours of A and Z in ASCII: a range one too wide would
    // change them. In D:\A.B\TRACK the extension becomes b\track, while the name, cut from the
    // same characters, must stay TRACK.
    const struct {
        const char* path;
        bool withoutDot;
        const char* extension;
    } cases[] = {
        {"C:\\MUSIC\\SONG.MP3", true, "mp3"}, {"C:\\t\\x.Mp3", true, "mp3"},
        {"C:\\t\\x.M4A", true, "m4a"},        {"C:\\t\\x.FLAC", false, ".flac"},
        {"D:\\A.B\\TRACK", true, "b\\track"}, {"C:\\t\\x.\xC3\x80Z@[", true, "\xC3\x80z@["},
        {"C:\\t\\x.opus", true, "opus"},      {"NOEXT", true, ""},
    };
    for (const auto& c : cases) {
        std::vector<Call> log;
        Recorder folder(log, "folder"), name(log, "name"), ext(log, "ext");
        THIFilePart part;
        part.nameWithExtension = false;
        part.extensionWithoutDot = c.withoutDot;
        part.extensionLowerCase = true;
        part.onFolder = folder.link();
        part.onName = name.link();
        part.onExtension = ext.link();
        TData path(c.path);
        part.doPart(path, 0);
        ASSERT_EQ(log.size(), 3u) << c.path;
        // Index 2 is the extension because the outputs fire in the order folder, name, extension.
        EXPECT_EQ(log[2].value, TData(c.extension)) << c.path;
        EXPECT_EQ(part.split(c.path).extension, c.extension) << c.path;
        // Splitting again without lower case gives the reference for the folder and name that were
        // recorded while it was on.
        part.extensionLowerCase = false;
        const auto asItIs = part.split(c.path);
        EXPECT_EQ(log[0].value, TData(asItIs.folder)) << c.path;
        EXPECT_EQ(log[1].value, TData(asItIs.name)) << c.path;
    }
}

}  // namespace
}  // namespace kestrune::elements
