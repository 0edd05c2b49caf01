/*
 * Converts texts between code pages by way of UTF-16: wideFrom decodes, bytesFrom encodes and
 * convert joins the two. The process and legacy pages are read once, at construction.
 * legacyFromProcess refuses a text that would not survive the trip, while the other conversions
 * put substitutes for what they cannot carry.
 */
#include "platform/win32/code_pages_win32.h"

#include <windows.h>

#include <cstring>

#include "platform/utf8.h"

namespace kestrune::platform::win32 {
namespace {

// Nothing when `flags` holds MB_ERR_INVALID_CHARS and the bytes are not well formed.
std::optional<std::wstring> wideFrom(unsigned page, std::string_view bytes, DWORD flags) {
    // MultiByteToWideChar returns 0 for a zero length, which would look like a failure below.
    if (bytes.empty()) return std::wstring();
    // The first call only counts and the second fills. The length is passed explicitly, so no
    // terminator is counted and embedded zeros are kept.
    const int n = MultiByteToWideChar(page, flags, bytes.data(), int(bytes.size()), nullptr, 0);
    if (n <= 0) return std::nullopt;
    std::wstring out(std::size_t(n), L'\0');
    MultiByteToWideChar(page, flags, bytes.data(), int(bytes.size()), out.data(), n);
    return out;
}

std::string bytesFrom(unsigned page, std::wstring_view wide) {
    if (wide.empty()) return {};
    // UTF-8 takes no best-fit flag; the others would otherwise turn a missing character into a
    // look-alike and the test of fitting could not see it.
    const DWORD flags = page == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int n = WideCharToMultiByte(page, flags, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(page, flags, wide.data(), int(wide.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::string convert(unsigned from, unsigned to, std::string_view bytes) {
    // With equal pages the bytes are copied unchecked, malformed ones included.
    if (from == to || isAscii(bytes)) return std::string(bytes);
    return bytesFrom(to, wideFrom(from, bytes, 0).value_or(std::wstring()));
}

unsigned systemAnsiCodePage(unsigned fallback) {
    DWORD page = 0;
    // LOCALE_RETURN_NUMBER writes a DWORD into the text buffer, whose size is counted in WCHARs: 4
    // / 2 = 2. A locale without an ANSI page reports 0 and gets the fallback.
    const int got = GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                                   reinterpret_cast<LPWSTR>(&page), sizeof page / sizeof(WCHAR));
    return got > 0 && page != 0 ? unsigned(page) : fallback;
}

}  // namespace

// legacy_ uses process_ as its fallback, so process_ must stay declared first in the class.
Win32CodePages::Win32CodePages() : process_(GetACP()), legacy_(systemAnsiCodePage(process_)) {}

std::optional<std::string> Win32CodePages::legacyFromProcess(std::string_view text) {
    if (legacy_ == process_ || isAscii(text)) return std::string(text);
    const auto wide = wideFrom(process_, text, MB_ERR_INVALID_CHARS);
    if (!wide) return std::nullopt;
    std::string legacy = bytesFrom(legacy_, *wide);
    // A Cyrillic letter sent to page 1252 becomes a question mark, which decodes to a different
    // text, so the result is nothing. A failed decode compares unequal too.
    if (wideFrom(legacy_, legacy, 0) != wide) return std::nullopt;
    return legacy;
}

std::string Win32CodePages::processFromLegacy(std::string_view bytes) { return convert(legacy_, process_, bytes); }
std::string Win32CodePages::utf8FromProcess(std::string_view text) { return convert(process_, CP_UTF8, text); }
std::string Win32CodePages::processFromUtf8(std::string_view bytes) { return convert(CP_UTF8, process_, bytes); }
std::string Win32CodePages::processFromUnicode(std::string_view bytes, bool utf16) {
    // Does not use convert, so malformed bytes are replaced even when the process page is UTF-8;
    // processFromUtf8 would copy them.
    if (!utf16) return bytesFrom(process_, wideFrom(CP_UTF8, bytes, 0).value_or(std::wstring()));
    // Takes the bytes as little-endian units and drops an odd last byte: 5 bytes give 2 units. The
    // copy also spares `bytes` from having to be aligned for wchar_t.
    std::wstring wide(bytes.size() / 2, L'\0');
    std::memcpy(wide.data(), bytes.data(), wide.size() * 2);
    return bytesFrom(process_, wide);
}

bool Win32CodePages::isWellFormedUtf8(std::string_view bytes) {
    return bytes.empty() || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), int(bytes.size()), nullptr, 0) > 0;
}


}  // namespace kestrune::platform::win32
