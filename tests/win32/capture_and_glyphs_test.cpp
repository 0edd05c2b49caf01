// Losing the mouse capture, and the question whether a font is there with its glyphs.
#include "backend_fixture.h"

#include <string>

namespace kestrune::platform::testing {
namespace {

class CaptureTest : public BackendTest {
protected:
    std::unique_ptr<Window> form = platform->windows().createTopLevel(mainWindowParams());
    std::unique_ptr<Window> first = platform->windows().createChild(*form, ChildParams{{0, 0, 20, 20}});
    std::unique_ptr<Window> second = platform->windows().createChild(*form, ChildParams{{30, 0, 20, 20}});
    int firstLost = 0, secondLost = 0;

    void SetUp() override {
        WindowEvents a, b;
        a.captureLost = [this] { ++firstLost; };
        b.captureLost = [this] { ++secondLost; };
        first->setEvents(a);
        second->setEvents(b);
        form->setVisible(true);
        pumpMessages();
    }
};

TEST_F(CaptureTest, TheHolderIsToldOnceWhenAnotherTakesItOrItLetsGo) {
    first->captureMouse();
    first->captureMouse();
    EXPECT_EQ(firstLost, 0) << "taking it again loses nothing";
    second->captureMouse();
    EXPECT_EQ(firstLost, 1);
    EXPECT_EQ(secondLost, 0);
    second->releaseMouse();
    EXPECT_EQ(secondLost, 1);
    first->releaseMouse();
    EXPECT_EQ(firstLost, 1) << "a window that does not hold it has nothing to lose";
    first->captureMouse();
    platform->windows().releaseCapture();
    EXPECT_EQ(firstLost, 2);
}

int CALLBACK noteFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM found) {
    auto& names = *reinterpret_cast<std::wstring*>(found);
    if ((type & TRUETYPE_FONTTYPE) && names.empty()) names = font->lfFaceName;
    return 1;
}

// The first TrueType family the system lists under that name (any, for an empty name).
std::wstring installedFamily(const wchar_t* name, BYTE charset) {
    LOGFONTW wanted{};
    wanted.lfCharSet = charset;
    lstrcpynW(wanted.lfFaceName, name, LF_FACESIZE);
    std::wstring found;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(dc, &wanted, noteFamily, LPARAM(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

TEST_F(BackendTest, GlyphsCountOnlyInTheFaceAskedFor) {
    WindowSystem& windows = platform->windows();
    const std::wstring any = installedFamily(L"", DEFAULT_CHARSET);
    ASSERT_FALSE(any.empty()) << "the system lists no TrueType font";
    FontParams font;
    font.face = narrow(any);
    EXPECT_TRUE(windows.hasGlyphs(font, "34")) << font.face;

    // A missing face falls back to one that has digits; they must not count.
    font.face = "Kestrune No Such Face";
    EXPECT_FALSE(windows.hasGlyphs(font, "34"));

    // The symbol font of the position bar's arrows: there exactly when the system lists it.
    font.face = "Webdings";
    font.charset = SYMBOL_CHARSET;
    EXPECT_EQ(windows.hasGlyphs(font, "34"), !installedFamily(L"Webdings", DEFAULT_CHARSET).empty());
}

}  // namespace
}  // namespace kestrune::platform::testing
