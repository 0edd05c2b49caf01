// The path list saving and loading real files through the Windows backend.
#include "files_fixture.h"

#include "elements/links.h"
#include "playlist/str_list.h"

namespace kestrune::platform::testing {
namespace {

using elements::TData;
using Entries = std::vector<std::string>;
using namespace std::string_literals;

// Ties the list to the files service under test, while writeRaw and bytesOf go to the disk
// directly. A mistake in the service therefore cannot cancel itself out between writing and
// reading back.
class PathListFiles : public FilesTest {
protected:
    // Built from members of the base fixtures, which are constructed before this one.
    playlist::THIStrList list{files, platform->codePages()};

    void load(const std::string& file) {
        TData name(file);
        list.doLoad(name, 0);
    }
    void save(const std::string& file) {
        TData name(file);
        list.doSave(name, 0);
    }
    // Clears first, so the list then holds exactly these entries; fill({}) just empties it.
    void fill(const Entries& entries) {
        TData none;
        list.doClear(none, 0);
        for (const auto& entry : entries) {
            TData value(entry);
            list.doAdd(value, 0);
        }
    }
    // The bytes on the disk, read without the service under test.
    std::string bytesOf(const std::string& file) {
        // Shares reading only, so the open fails while another handle can write or refuses to
        // share reading. Close such handles before calling this.
        HANDLE h = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        // A marker rather than an empty string, or a file that cannot be opened would pass for the
        // 0-byte playlist a test expects.
        if (h == INVALID_HANDLE_VALUE) return "<cannot open>";
        // One read of at most 65,536 bytes: a longer file would come back cut, so keep test files
        // below that.
        std::string bytes(1 << 16, '\0');
        DWORD got = 0;
        ReadFile(h, bytes.data(), DWORD(bytes.size()), &got, nullptr);
        CloseHandle(h);
        bytes.resize(got);
        return bytes;
    }
    void writeRaw(const std::string& file, const std::string& bytes) {
        // CREATE_ALWAYS cuts an existing file to nothing first, so no old bytes survive a shorter
        // write.
        HANDLE h = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(h, bytes.data(), DWORD(bytes.size()), &written, nullptr);
        CloseHandle(h);
    }
};

TEST_F(PathListFiles, LoadReadsEveryKindOfFileTheTestWrote) {
    struct Case {
        const char* what;
        std::string bytes;
        Entries entries;
    };
    // A CR ends an entry and takes an LF right after it along; an LF on its own stays part of the
    // entry, so "a\nb\n" is one entry. A NUL at the start of a line ends the list there, and the s
    // suffix is what keeps the bytes behind that NUL in the literal.
    const Case cases[] = {
        {"CR LF", "C:\\a.mp3\r\nD:\\b.wav\r\n", {"C:\\a.mp3", "D:\\b.wav"}},
        {"CR alone", "a\rb\r", {"a", "b"}},
        {"a lone LF kept", "a\nb\n", {"a\nb\n"}},
        {"empty lines", "a\r\n\r\n\r\nb", {"a", "", "", "b"}},
        {"no final separator", "a\r\nb", {"a", "b"}},
        {"NUL at a line's start", "a\r\n\0b\r\n"s, {"a"}},
        {"an empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An entry that must vanish: loading replaces the list, and an empty file leaves it empty.
        fill({"C:\\before.mp3"});
        writeRaw(path("in.plsg"), c.bytes);
        load(path("in.plsg"));
        EXPECT_EQ(list.entries(), c.entries);
    }
}

TEST_F(PathListFiles, LoadLeavesTheEntriesWhenTheFileCannotBeRead) {
    CreateDirectoryA(path("folder.plsg").c_str(), nullptr);
    writeRaw(path("locked.plsg"), "C:\\locked.mp3\r\n");
    // Shares nothing and stays open through the loop below, so the load of this file is refused.
    // The content has to be written before this, as writeRaw could not open the file afterwards.
    HANDLE writer = CreateFileA(path("locked.plsg").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    {
        HANDLE file = CreateFileA(path("huge.plsg").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        LARGE_INTEGER end;
        // One byte past the largest size a load accepts. Moving the end of the file sets the size
        // without writing the content.
        end.QuadPart = std::int64_t(playlist::kLargestPlaylistFile) + 1;
        SetFilePointerEx(file, end, nullptr, FILE_BEGIN);
        SetEndOfFile(file);
        CloseHandle(file);
    }
    fill({"C:\\kept.mp3", ""});
    // The list is not refilled between the names, so the entries have to survive all four failed
    // loads in a row.
    for (const char* name : {"missing.plsg", "folder.plsg", "locked.plsg", "huge.plsg"}) {
        SCOPED_TRACE(name);
        load(path(name));
        EXPECT_EQ(list.entries(), (Entries{"C:\\kept.mp3", ""}));
    }
    CloseHandle(writer);
}

TEST_F(PathListFiles, SaveReplacesTheFileOrLeavesItAsItWas) {
    const Entries entries = {"C:\\Music\\a.mp3", "D:\\x\\b.wav"};
    const std::string bytes = "C:\\Music\\a.mp3\r\nD:\\x\\b.wav\r\n";
    fill(entries);

    // 4000 old bytes against 28 new ones: a save that wrote over the start without cutting the
    // rest would show.
    writeRaw(path("list.plsg"), std::string(4000, 'z'));
    save(path("list.plsg"));
    EXPECT_EQ(bytesOf(path("list.plsg")), bytes) << "nothing of the longer file is left";
    save(path("party"));
    EXPECT_EQ(bytesOf(path("party")), bytes) << "no extension added";

    struct Hold {
        const char* what;
        DWORD sharing;
    };
    // Even a holder that shares everything, deletion included, makes the save give way.
    const Hold holds[] = {{"no sharing", 0}, {"every sharing", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE}};
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.what);
        writeRaw(path("held.plsg"), "old\r\n");
        HANDLE other = CreateFileA(path("held.plsg").c_str(), GENERIC_READ, hold.sharing, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(other, INVALID_HANDLE_VALUE);
        save(path("held.plsg"));
        // Has to come before the check: with no sharing, bytesOf could not open the file either.
        CloseHandle(other);
        EXPECT_EQ(bytesOf(path("held.plsg")), "old\r\n");
    }
    writeRaw(path("readonly.plsg"), "old\r\n");
    SetFileAttributesA(path("readonly.plsg").c_str(), FILE_ATTRIBUTE_READONLY);
    save(path("readonly.plsg"));
    EXPECT_EQ(bytesOf(path("readonly.plsg")), "old\r\n");

    std::vector<std::string> names;
    files.listFolder(root + "\\*", [&](const FolderEntry& e) { names.push_back(e.name); });
    // Sorted so the check does not rest on the order in which the system lists names.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "held.plsg", "list.plsg", "party", "readonly.plsg"}))
        << "no other file left behind";

    fill({});
    save(path("list.plsg"));
    EXPECT_EQ(bytesOf(path("list.plsg")), "") << "an empty playlist is 0 bytes";
}

TEST_F(PathListFiles, SaveThenLoadGivesTheSameEntries) {
    // Holds an empty entry and a repeated path: both must come back, in their places.
    const Entries entries = {"C:\\Music\\One.mp3", "", "D:\\a b\\two.wav", "C:\\Music\\One.mp3"};
    fill(entries);
    save(path("round.plsg"));
    // Puts something else in the list, so the match below can only come from the file.
    fill({"C:\\other.mp3"});
    load(path("round.plsg"));
    EXPECT_EQ(list.entries(), entries);
}

// Under Wine's English locale the legacy code page is 1252 and the process's UTF-8.
TEST_F(PathListFiles, LegacyCodePageWhereEveryPathFitsElseUtf8AfterAMark) {
    struct Case {
        const char* what;
        Entries entries;
        std::string bytes;
    };
    // One path that does not fit moves the whole file to UTF-8: "é" is the single byte E9 in the
    // first case but two bytes in the second. In the third, every letter fits 1252, yet "ï»¿"
    // would be written as EF BB BF and taken for the mark on loading, so that file gets a real
    // mark and UTF-8 too.
    const Case cases[] = {
        {"1252's own letters in 1252", {"C:\\café.mp3", "C:\\€ x.wav"}, "C:\\caf\xE9.mp3\r\nC:\\\x80 x.wav\r\n"},
        {"a path outside 1252: UTF-8 after a mark", {"C:\\café.mp3", "C:\\中文歌.mp3"},
         "\xEF\xBB\xBF" "C:\\café.mp3\r\nC:\\中文歌.mp3\r\n"},
        {"1252 bytes that would read as a mark", {"ï»¿.mp3"}, "\xEF\xBB\xBF" "ï»¿.mp3\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill(c.entries);
        save(path("coded.plsg"));
        EXPECT_EQ(bytesOf(path("coded.plsg")), c.bytes);
        fill({});
        load(path("coded.plsg"));
        EXPECT_EQ(list.entries(), c.entries);
    }
    // DF is "ß" in 1252, and without a mark the file is read in that code page. The literal is
    // split because a hex escape would otherwise swallow the "e" as another digit.
    writeRaw(path("old.plsg"), "C:\\Musik\\Stra\xDF" "e.mp3\r\n");
    load(path("old.plsg"));
    EXPECT_EQ(list.entries(), (Entries{"C:\\Musik\\Straße.mp3"})) << "an older copy's file";
}

}  // namespace
}  // namespace kestrune::platform::testing
