/*
 * Converts between wide text and two byte encodings, Windows-1251 and the ANSI code page. The 1251
 * pair rests on utf16From1251, with the way back done by searching its decoded upper half; the
 * ANSI pair calls the system twice, first for the length and then for the text.
 */
#include "platform/win32/wide_text.h"

#include <windows.h>

#include "platform/cp1251.h"

namespace kestrune::platform::win32 {

std::wstring wideFrom1251(std::string_view text1251) {
    std::u16string u16 = utf16From1251(text1251);
    return std::wstring(u16.begin(), u16.end());
}

std::string text1251FromWide(std::wstring_view wide) {
    std::string highBytes;
    for (int b = 0x80; b < 0x100; ++b) highBytes += char(b);
    // The position in this table plus 0x80 is the byte: U+0410 sits at 0x40 and so becomes 0xC0.
    const std::u16string highHalf = utf16From1251(highBytes);

    std::string out;
    out.reserve(wide.size());
    for (wchar_t ch : wide) {
        if (ch < 0x80) {
            out += char(ch);
            continue;
        }
        const auto at = highHalf.find(char16_t(ch));
        out += at == std::u16string::npos ? '?' : char(0x80 + at);
    }
    return out;
}

std::wstring wideFromAnsi(std::string_view ansi) {
    // The system call fails on a zero length, so empty text is answered here.
    if (ansi.empty()) return {};
    const int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), nullptr, 0);
    std::wstring out(std::size_t(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), out.data(), n);
    return out;
}

std::string ansiFromWide(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), out.data(), n, nullptr, nullptr);
    return out;
}

}  // namespace kestrune::platform::win32
