/*
 * Sends hand-built drop blocks to a window and compares the paths its callback receives. Accepting
 * drops lasts as long as the registration object: the window style and the callback are checked
 * while it is held and again after it is reset.
 */
#include "backend_fixture.h"

#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

namespace kestrune::platform::testing {
namespace {

// An HDROP as the shell builds it: ANSI paths, each ended by a zero, then one more zero.
HGLOBAL makeDrop(const std::vector<std::string>& paths) {
    // The 1 is the zero that closes the list; each path then adds its length and its own zero.
    std::size_t size = sizeof(DROPFILES) + 1;
    for (const auto& p : paths) size += p.size() + 1;
    // GMEM_ZEROINIT supplies that closing zero, which the copy loop never writes.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
    // The offset from the start of the block to the first path, directly after the header.
    header->pFiles = sizeof(DROPFILES);
    header->fWide = FALSE;
    char* text = reinterpret_cast<char*>(header + 1);
    for (const auto& p : paths) {
        std::memcpy(text, p.c_str(), p.size() + 1);
        text += p.size() + 1;
    }
    GlobalUnlock(memory);
    return memory;
}

using DropTest = BackendTest;

TEST_F(DropTest, ItemsArriveWholeInOrderWhileRegistered) {
    auto window = platform->windows().createTopLevel(mainWindowParams());
    HWND handle = hwndOf(*window);
    std::vector<std::string> seen;
    auto registration = platform->drops().registerWindow(*window, [&](const std::string& p) { seen.push_back(p); });
    EXPECT_TRUE(GetWindowLongW(handle, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);

    const std::vector<std::string> paths = {
        "Z:\\music\\" + std::string(280, 'n') + ".mp3",   // longer than MAX_PATH
        "Z:\\music\\folder",
        "Z:\\m\xFCsic\\a.wav",
    };
    SendMessageW(handle, WM_DROPFILES, WPARAM(makeDrop(paths)), 0);
    EXPECT_EQ(seen, paths);

    // Giving up the registration must clear the style, and a drop sent anyway must add nothing to
    // `seen`.
    registration.reset();
    EXPECT_FALSE(GetWindowLongW(handle, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    SendMessageW(handle, WM_DROPFILES, WPARAM(makeDrop({"Z:\\late.mp3"})), 0);
    EXPECT_EQ(seen.size(), paths.size()) << "a withdrawn registration still took a drop";
}

}  // namespace
}  // namespace kestrune::platform::testing
