/*
 * Creates the concrete windows behind the WindowSystem interface and answers questions about
 * colours, fonts and the pointer. Each window gets the shared context, and a child also gets its
 * parent's OS handle. The two font queries follow one pattern: select the font into a temporary
 * memory DC, ask, put the original font back and delete the DC.
 */
#include "platform/win32/window_system_win32.h"

#include "platform/win32/child_window.h"
#include "platform/win32/list_box_window.h"
#include "platform/win32/push_button.h"
#include "platform/win32/top_level_window.h"
#include "platform/win32/wide_text.h"

namespace kestrune::platform::win32 {
namespace {

// INT_PTR brings the integer to pointer width before the cast.
HWND hwndOf(NativeHandle handle) { return reinterpret_cast<HWND>(INT_PTR(handle)); }

}  // namespace

std::unique_ptr<Window> Win32WindowSystem::createTopLevel(const TopLevelParams& params) {
    return std::make_unique<TopLevelWindow>(context_, params);
}

std::unique_ptr<Window> Win32WindowSystem::createChild(Window& parent, const ChildParams& params) {
    return std::make_unique<ChildWindow>(context_, hwndOf(parent.handle()), params);
}

std::unique_ptr<ListBox> Win32WindowSystem::createListBox(Window& parent, const ListBoxParams& params) {
    return std::make_unique<ListBoxWindow>(context_, hwndOf(parent.handle()), params);
}

std::unique_ptr<Button> Win32WindowSystem::createButton(Window& parent, const ChildParams& params) {
    return std::make_unique<PushButton>(context_, hwndOf(parent.handle()), params);
}

Rgb Win32WindowSystem::systemColour(SystemColour which) const {
    // The button face colour also answers for a value that the switch does not list.
    int index = COLOR_BTNFACE;
    switch (which) {
    case SystemColour::ButtonFace: index = COLOR_BTNFACE; break;
    case SystemColour::ButtonHighlight: index = COLOR_BTNHIGHLIGHT; break;
    case SystemColour::ButtonShadow: index = COLOR_BTNSHADOW; break;
    case SystemColour::Highlight: index = COLOR_HIGHLIGHT; break;
    case SystemColour::HighlightText: index = COLOR_HIGHLIGHTTEXT; break;
    case SystemColour::Window: index = COLOR_WINDOW; break;
    case SystemColour::WindowText: index = COLOR_WINDOWTEXT; break;
    }
    // GetSysColor's value is handed over as it is, with red in the lowest byte.
    return Rgb(GetSysColor(index));
}

Size Win32WindowSystem::textExtent(std::string_view text1251, const FontParams& font) const {
    // A memory DC compatible with the screen measures as the windows' paints draw.
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return {};
    // The font belongs to the context and is not deleted here; it has to be out of the DC before
    // the DC goes, hence the original is kept.
    HGDIOBJ original = SelectObject(dc, context_.fonts.get(font));
    const std::wstring wide = wideFrom1251(text1251);
    SIZE extent{0, 0};
    // Empty text skips the call and keeps the zero extent, so its height is 0 too, not the height
    // of a line.
    if (!wide.empty()) GetTextExtentPoint32W(dc, wide.c_str(), int(wide.size()), &extent);
    SelectObject(dc, original);
    DeleteDC(dc);
    return {int(extent.cx), int(extent.cy)};
}

Point Win32WindowSystem::cursorPos() const {
    POINT p{};
    GetCursorPos(&p);
    return {int(p.x), int(p.y)};
}

bool Win32WindowSystem::hasGlyphs(const FontParams& font, std::string_view text1251) const {
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return false;
    HGDIOBJ original = SelectObject(dc, context_.fonts.get(font));
    // The face check comes first: a fallback face has glyphs for ordinary characters, so the
    // glyph check alone would pass for a symbol font that is not there.
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    // GetTextFaceW names the face really selected, so a substitute shows up as a different name.
    // Case does not count: "arial" matches "Arial".
    bool found = lstrcmpiW(face, wideFrom1251(font.face).c_str()) == 0;
    if (found) {
        // The wide text as the canvas draws it; a symbol font maps it to its own range.
        const std::wstring wide = wideFrom1251(text1251);
        // A wide character is 16 bits on Windows, the size of a glyph index, so a wide string can
        // serve as the WORD buffer.
        std::wstring glyphs(wide.size(), L'\0');
        found = GetGlyphIndicesW(dc, wide.c_str(), int(wide.size()), reinterpret_cast<WORD*>(glyphs.data()),
                                 GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR;
        // The flag above marks a character without a glyph as 0xFFFF, and one is enough: indices
        // 36 and 0xFFFF give false.
        for (wchar_t g : glyphs) found = found && g != 0xFFFF;
    }
    SelectObject(dc, original);
    DeleteDC(dc);
    return found;
}

void Win32WindowSystem::releaseCapture() { ReleaseCapture(); }

// SendMessageW returns only when the target has dealt with the command, so a slow window holds up
// the caller.
void Win32WindowSystem::sendSystemCommand(NativeHandle target, unsigned command) {
    SendMessageW(hwndOf(target), WM_SYSCOMMAND, WPARAM(command), 0);
}

// The system may refuse to change the foreground window, and the caller is not told.
void Win32WindowSystem::bringToForeground(Window& window) { SetForegroundWindow(hwndOf(window.handle())); }

}  // namespace kestrune::platform::win32
