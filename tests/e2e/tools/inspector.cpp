// inspector: the end-to-end harness's eyes inside Wine. It reads other programs' windows
// from outside, the way a user's tools would, and prints them as JSON on stdout:
//
//   inspector list            every top-level window, each with its whole child tree
//   inspector tree HWND       one window and its child tree
//   inspector count HWND      a list box's line count alone
//   inspector gettext HWND    the window's text as WM_GETTEXT answers it, as a screen reader asks
//   inspector accname HWND    the window's name and role as a screen reader gets them: through
//                             the accessibility interface (MSAA), AccessibleObjectFromWindow
//   inspector version FILE    a program file's version resource: its fixed version and strings
//   inspector close HWND      posts WM_CLOSE, as the close box does
//   inspector post HWND MSG [WPARAM [LPARAM]]   posts any message (numbers: decimal or 0x..)
//   inspector ping HWND SECONDS   sends WM_NULL every 20 ms for that long and prints the longest
//                             wait for an answer in milliseconds, as a user feels the window
//   inspector hotkeys         how many of the four media keys (play/pause, stop, next,
//                             previous) this program could take as the system's hot keys, as
//                             another player would; each one taken is given back at once
//   inspector copydata HWND BYTES TAG   sends a WM_COPYDATA of BYTES bytes of 'x' tagged TAG, as
//                             any local program may, and prints what the window answered
//
// Texts are read with the wide calls and printed as UTF-8, so a caption decoded from 1251
// reads back exactly. Rectangles are screen coordinates. Reading another process's list box
// goes through messages that Wine marshals across processes (count, length, text, current
// selection, item selection state, top index, item height); anything needing a pointer into
// the other process beyond those is left out on purpose.
//
// Windows come and go while they are read, so every answer says which of these it is:
//   exit 0  the answer, read from windows that still existed once they were read: `list`
//           leaves out a window (and `tree` a child) that vanished meanwhile, and marks with
//           "answered": false a window whose thread did not answer a question in time (its
//           list box is then left out, never guessed);
//   exit 3  "window HWND is gone": the window asked about does not exist, or vanished while
//           it was read;
//   exit 4  "window HWND did not answer": its thread was busy past the reply time-out;
//   exit 2  a wrong command line; exit 1 anything else (the inspector itself failed).
// Nothing waits without a time-out: every question sent to another thread has one.
#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

namespace {

enum Exit { answered = 0, failed = 1, wrongUsage = 2, windowGone = 3, noAnswer = 4 };

// Long enough for a thread that pumps its messages to be scheduled on a loaded machine; a
// thread still silent after it is busy, and the harness decides whether to ask again.
constexpr UINT replyTimeoutMs = 2000;

std::string utf8(const std::wstring& text) {
    if (text.empty()) return {};
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                   nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// The questions of one command. A thread that let one question time out is not asked again
// in the same command: its windows are reported unanswered at once.
class Questions {
public:
    bool ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR& result) {
        DWORD thread = GetWindowThreadProcessId(window, nullptr);
        for (DWORD silent : silent_)
            if (silent == thread) return false;
        result = 0;
        if (SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, replyTimeoutMs, &result)) return true;
        // A window that vanished meanwhile is told apart later, by IsWindow; only a living
        // window's silence counts against its thread.
        if (IsWindow(window)) silent_.push_back(thread);
        return false;
    }
    bool answered(HWND window) const {
        DWORD thread = GetWindowThreadProcessId(window, nullptr);
        for (DWORD silent : silent_)
            if (silent == thread) return false;
        return true;
    }

private:
    std::vector<DWORD> silent_;
};

// For another process's window this reads the text the system keeps for it, without sending
// it a message, so a busy or starting program cannot stall the reading.
std::wstring windowText(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring className(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::string rectJson(const RECT& r) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "{\"left\": %ld, \"top\": %ld, \"right\": %ld, \"bottom\": %ld, "
                  "\"width\": %ld, \"height\": %ld}", r.left, r.top, r.right, r.bottom, r.right - r.left,
                  r.bottom - r.top);
    return buffer;
}

enum class Scope { any, topLevel, child };

struct Bit {
    DWORD mask;
    const char* name;
    Scope scope = Scope::any;
};

// WS_GROUP and WS_TABSTOP share their bits with the caption boxes of top-level windows.
const Bit styleBits[] = {
    {WS_POPUP, "WS_POPUP"}, {WS_CHILD, "WS_CHILD"}, {WS_MINIMIZE, "WS_MINIMIZE"},
    {WS_VISIBLE, "WS_VISIBLE"}, {WS_DISABLED, "WS_DISABLED"}, {WS_CLIPSIBLINGS, "WS_CLIPSIBLINGS"},
    {WS_CLIPCHILDREN, "WS_CLIPCHILDREN"}, {WS_MAXIMIZE, "WS_MAXIMIZE"}, {WS_CAPTION, "WS_CAPTION"},
    {WS_BORDER, "WS_BORDER"},
    {WS_DLGFRAME, "WS_DLGFRAME"}, {WS_VSCROLL, "WS_VSCROLL"}, {WS_HSCROLL, "WS_HSCROLL"},
    {WS_SYSMENU, "WS_SYSMENU"}, {WS_THICKFRAME, "WS_THICKFRAME"}, {WS_MINIMIZEBOX, "WS_MINIMIZEBOX", Scope::topLevel},
    {WS_MAXIMIZEBOX, "WS_MAXIMIZEBOX", Scope::topLevel}, {WS_GROUP, "WS_GROUP", Scope::child},
    {WS_TABSTOP, "WS_TABSTOP", Scope::child},
};
const Bit exStyleBits[] = {
    {WS_EX_DLGMODALFRAME, "WS_EX_DLGMODALFRAME"}, {WS_EX_NOPARENTNOTIFY, "WS_EX_NOPARENTNOTIFY"},
    {WS_EX_TOPMOST, "WS_EX_TOPMOST"}, {WS_EX_ACCEPTFILES, "WS_EX_ACCEPTFILES"},
    {WS_EX_TRANSPARENT, "WS_EX_TRANSPARENT"}, {WS_EX_MDICHILD, "WS_EX_MDICHILD"},
    {WS_EX_TOOLWINDOW, "WS_EX_TOOLWINDOW"}, {WS_EX_WINDOWEDGE, "WS_EX_WINDOWEDGE"},
    {WS_EX_CLIENTEDGE, "WS_EX_CLIENTEDGE"}, {WS_EX_CONTEXTHELP, "WS_EX_CONTEXTHELP"},
    {WS_EX_RIGHT, "WS_EX_RIGHT"}, {WS_EX_RTLREADING, "WS_EX_RTLREADING"},
    {WS_EX_LEFTSCROLLBAR, "WS_EX_LEFTSCROLLBAR"}, {WS_EX_CONTROLPARENT, "WS_EX_CONTROLPARENT"},
    {WS_EX_STATICEDGE, "WS_EX_STATICEDGE"}, {WS_EX_APPWINDOW, "WS_EX_APPWINDOW"},
    {WS_EX_LAYERED, "WS_EX_LAYERED"}, {WS_EX_NOINHERITLAYOUT, "WS_EX_NOINHERITLAYOUT"},
    {WS_EX_LAYOUTRTL, "WS_EX_LAYOUTRTL"}, {WS_EX_COMPOSITED, "WS_EX_COMPOSITED"},
    {WS_EX_NOACTIVATE, "WS_EX_NOACTIVATE"},
};

template <size_t N>
std::string bitNames(DWORD value, const Bit (&bits)[N], bool child) {
    std::string out = "[";
    bool first = true;
    for (const Bit& bit : bits) {
        if ((bit.scope == Scope::child && !child) || (bit.scope == Scope::topLevel && child)) continue;
        if ((value & bit.mask) != bit.mask) continue;
        if (!first) out += ", ";
        out += quoted(bit.name);
        first = false;
    }
    return out + "]";
}

bool isListBox(const std::wstring& cls) {
    return _wcsicmp(cls.c_str(), L"ListBox") == 0 || _wcsicmp(cls.c_str(), L"ComboLBox") == 0;
}

struct ListBoxState {
    DWORD_PTR count = 0, current = 0, top = 0, itemHeight = 0;
    std::vector<std::wstring> lines;
    std::vector<size_t> selected;
};

// One reading of a list box's state; false when a question went unanswered or failed.
bool readListBox(Questions& questions, HWND box, DWORD style, ListBoxState& state) {
    state = {};
    if (!questions.ask(box, LB_GETCOUNT, 0, 0, state.count) || static_cast<LRESULT>(state.count) < 0) return false;
    if (!questions.ask(box, LB_GETCURSEL, 0, 0, state.current) || !questions.ask(box, LB_GETTOPINDEX, 0, 0, state.top) ||
        !questions.ask(box, LB_GETITEMHEIGHT, 0, 0, state.itemHeight))
        return false;
    bool multi = (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    for (DWORD_PTR i = 0; i < state.count; ++i) {
        DWORD_PTR length = 0, copied = 0;
        if (!questions.ask(box, LB_GETTEXTLEN, i, 0, length) || static_cast<LRESULT>(length) == LB_ERR) return false;
        // Room to spare: the owner answers with the line as it is when the text is asked for,
        // which may have grown since its length was.
        std::wstring line(length + 1 + 1024, L'\0');
        if (!questions.ask(box, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()), copied) ||
            static_cast<LRESULT>(copied) == LB_ERR || copied >= line.size())
            return false;
        line.resize(copied);
        state.lines.push_back(line);
        DWORD_PTR isSelected = 0;
        bool on = multi ? (questions.ask(box, LB_GETSEL, i, 0, isSelected) && static_cast<LRESULT>(isSelected) > 0)
                        : static_cast<LRESULT>(state.current) == static_cast<LRESULT>(i);
        if (on) state.selected.push_back(i);
    }
    DWORD_PTR countAfter = 0;
    return questions.ask(box, LB_GETCOUNT, 0, 0, countAfter) && countAfter == state.count;
}

// The list box as one consistent reading: a box that changed while it was read (lines added
// or removed between the questions) is read again. Empty when it did not answer.
std::optional<std::string> listBoxJson(Questions& questions, HWND box, DWORD style) {
    ListBoxState state;
    bool steady = false;
    for (int attempt = 0; attempt < 5 && !steady; ++attempt) {
        steady = readListBox(questions, box, style, state);
        if (!questions.answered(box) || !IsWindow(box)) return std::nullopt;
    }
    if (!steady) return std::nullopt;
    std::string lines = "[", selected = "[";
    for (size_t i = 0; i < state.lines.size(); ++i) lines += (i ? ", " : "") + quoted(utf8(state.lines[i]));
    for (size_t i = 0; i < state.selected.size(); ++i) selected += (i ? ", " : "") + std::to_string(state.selected[i]);
    return "{\"count\": " + std::to_string(state.count) + ", \"current\": " +
           std::to_string(static_cast<LRESULT>(state.current)) + ", \"selected\": " + selected + "]" +
           ", \"top_index\": " + std::to_string(static_cast<LRESULT>(state.top)) + ", \"item_height\": " +
           std::to_string(static_cast<LRESULT>(state.itemHeight)) + ", \"lines\": " + lines + "]}";
}

std::vector<HWND> childrenOf(HWND window) {
    std::vector<HWND> children;
    for (HWND c = GetWindow(window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
    return children;
}

// The window and its child tree, or nothing when the window vanished while it was read (then
// some of what was read may belong to no window at all). Children that vanished are left out.
std::optional<std::string> windowJson(Questions& questions, HWND window, int depth) {
    std::wstring cls = className(window);
    DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    bool child = (style & WS_CHILD) != 0;
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    OffsetRect(&client, origin.x, origin.y);
    DWORD pid = 0;
    DWORD tid = GetWindowThreadProcessId(window, &pid);
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    std::string out = "{\"hwnd\": " + std::to_string(reinterpret_cast<UINT_PTR>(window));
    out += ", \"parent\": " + std::to_string(reinterpret_cast<UINT_PTR>(GetAncestor(window, GA_PARENT)));
    out += ", \"pid\": " + std::to_string(pid) + ", \"tid\": " + std::to_string(tid);
    out += ", \"id\": " + std::to_string(child ? GetWindowLongPtrW(window, GWLP_ID) : 0);
    out += ", \"class\": " + quoted(utf8(cls));
    out += ", \"text\": " + quoted(utf8(windowText(window)));
    out += ", \"visible\": " + std::string(IsWindowVisible(window) ? "true" : "false");
    out += ", \"enabled\": " + std::string(IsWindowEnabled(window) ? "true" : "false");
    if (!child) {
        out += ", \"foreground\": " + std::string(GetForegroundWindow() == window ? "true" : "false");
        // Wine's X11 driver keeps the X window that shows a top-level window in this property.
        out += ", \"xwindow\": " + std::to_string(reinterpret_cast<UINT_PTR>(GetPropW(window, L"__wine_x11_whole_window")));
    }
    out += ",\n" + indent + " \"window\": " + rectJson(outer) + ", \"client\": " + rectJson(client);
    out += ",\n" + indent + " \"style\": " + std::to_string(style) + ", \"style_names\": " +
           bitNames(style, styleBits, child);
    out += ",\n" + indent + " \"exstyle\": " + std::to_string(exStyle) + ", \"exstyle_names\": " +
           bitNames(exStyle, exStyleBits, child);
    if (isListBox(cls)) {
        std::optional<std::string> box = listBoxJson(questions, window, style);
        if (box) out += ",\n" + indent + " \"listbox\": " + *box;
    }
    out += ",\n" + indent + " \"children\": [";
    bool first = true;
    for (HWND c : childrenOf(window)) {
        std::optional<std::string> described = windowJson(questions, c, depth + 1);
        if (!described) continue;
        out += (first ? "\n" : ",\n") + indent + "  " + *described;
        first = false;
    }
    out += "]";
    out += ", \"answered\": " + std::string(questions.answered(window) ? "true" : "false") + "}";
    if (!IsWindow(window)) return std::nullopt;
    return out;
}

BOOL CALLBACK collectTopLevel(HWND window, LPARAM param) {
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
    return TRUE;
}

HWND parseHandle(const char* text) {
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoull(text, nullptr, 0)));
}

void print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int usage() {
    std::fputs("usage: inspector list | tree HWND | count HWND | gettext HWND | accname HWND | version FILE | close HWND | post HWND MSG [WPARAM [LPARAM]]\n", stderr);
    return wrongUsage;
}

int gone(const char* handle) {
    std::fprintf(stderr, "inspector: window %s is gone\n", handle);
    return windowGone;
}

int silent(const char* handle) {
    std::fprintf(stderr, "inspector: window %s did not answer within %u ms\n", handle, replyTimeoutMs);
    return noAnswer;
}

// A question that was not answered: the window vanished, or its thread was busy.
int unanswered(HWND window, const char* handle) {
    return IsWindow(window) ? silent(handle) : gone(handle);
}

int posted(HWND window, const char* handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (PostMessageW(window, message, wParam, lParam)) return answered;
    if (!IsWindow(window)) return gone(handle);
    std::fprintf(stderr, "inspector: posting to window %s failed (error %lu)\n", handle, GetLastError());
    return failed;
}

// The window's client object as the accessibility interface hands it to a screen reader, asked
// for its own name and role; null for a name it does not have.
int accessibleName(HWND window, const char* handle) {
    if (FAILED(CoInitialize(nullptr))) return failed;
    IAccessible* object = nullptr;
    const HRESULT found =
        AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&object));
    if (FAILED(found) || !object) {
        std::fprintf(stderr, "no accessible object for window %s (%#lx)\n", handle, static_cast<unsigned long>(found));
        return IsWindow(window) ? failed : gone(handle);
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT named = object->get_accName(self, &name);
    VARIANT role;
    VariantInit(&role);
    object->get_accRole(self, &role);
    std::string out = "{\"name\": ";
    out += named == S_OK && name ? quoted(utf8(std::wstring(name, SysStringLen(name)))) : "null";
    out += ", \"role\": " + std::to_string(role.vt == VT_I4 ? long(role.lVal) : -1L) + "}";
    SysFreeString(name);
    object->Release();
    CoUninitialize();
    print(out);
    return answered;
}

// The version resource of the program file `path` (UTF-8), as Explorer's Properties read it:
// the fixed file and product versions and the strings of its first translation.
int versionResource(const char* path) {
    std::wstring file(MAX_PATH, L'\0');
    file.resize(std::size_t(MultiByteToWideChar(CP_UTF8, 0, path, -1, file.data(), MAX_PATH)));
    if (!file.empty()) file.pop_back();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    std::vector<char> block(size);
    if (!size || !GetFileVersionInfoW(file.c_str(), 0, size, block.data())) {
        std::fprintf(stderr, "no version resource in %s\n", path);
        return failed;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || !fixed) return failed;
    auto dotted = [](DWORD high, DWORD low) {
        return quoted(std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." +
                      std::to_string(HIWORD(low)) + "." + std::to_string(LOWORD(low)));
    };
    std::string out = "{\"file_version\": " + dotted(fixed->dwFileVersionMS, fixed->dwFileVersionLS) +
                      ", \"product_version\": " + dotted(fixed->dwProductVersionMS, fixed->dwProductVersionLS) +
                      ", \"file_type\": " + std::to_string(fixed->dwFileType);
    struct Translation { WORD language, codePage; }* translation = nullptr;
    if (VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) &&
        length >= sizeof(Translation)) {
        wchar_t prefix[64];
        std::swprintf(prefix, 64, L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);
        out += ", \"translation\": " + std::to_string(translation->language) + ", \"strings\": {";
        bool first = true;
        for (const wchar_t* key : {L"ProductName", L"ProductVersion", L"FileDescription", L"FileVersion",
                                   L"InternalName", L"OriginalFilename", L"CompanyName", L"LegalCopyright"}) {
            wchar_t* value = nullptr;
            if (!VerQueryValueW(block.data(), (std::wstring(prefix) + key).c_str(), reinterpret_cast<void**>(&value),
                                &length) || !value)
                continue;
            out += (first ? "" : ", ") + quoted(utf8(key)) + ": " + quoted(utf8(value));
            first = false;
        }
        out += "}";
    }
    print(out + "}");
    return answered;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string command = argv[1];
    Questions questions;
    if (command == "list") {
        std::vector<HWND> windows;
        EnumWindows(collectTopLevel, reinterpret_cast<LPARAM>(&windows));
        std::string out = "[";
        bool first = true;
        for (HWND window : windows) {
            std::optional<std::string> described = windowJson(questions, window, 1);
            if (!described) continue;
            out += (first ? "\n " : ",\n ") + *described;
            first = false;
        }
        print(out + "]");
        return answered;
    }
    if (command == "hotkeys") {
        int free = 0;
        for (UINT key : {VK_MEDIA_PLAY_PAUSE, VK_MEDIA_STOP, VK_MEDIA_NEXT_TRACK, VK_MEDIA_PREV_TRACK})
            if (RegisterHotKey(nullptr, 1, MOD_NOREPEAT, key)) {
                ++free;
                UnregisterHotKey(nullptr, 1);
            }
        print(std::to_string(free));
        return answered;
    }
    if (argc < 3) return usage();
    if (command == "version") return versionResource(argv[2]);
    const char* handle = argv[2];
    HWND window = parseHandle(handle);
    if (!IsWindow(window)) return gone(handle);
    if (command == "tree") {
        std::optional<std::string> described = windowJson(questions, window, 0);
        if (!described) return gone(handle);
        if (!questions.answered(window)) return silent(handle);
        print(*described);
        return answered;
    }
    if (command == "count") {
        // A list box's line count alone: cheap enough to poll while a long list fills.
        DWORD_PTR count = 0;
        if (!questions.ask(window, LB_GETCOUNT, 0, 0, count)) return unanswered(window, handle);
        print(std::to_string(static_cast<LRESULT>(count)));
        return answered;
    }
    if (command == "gettext") {
        // Sent, not read from the system's copy: the window's own procedure answers.
        wchar_t text[1024] = {};
        DWORD_PTR copied = 0;
        if (!questions.ask(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), copied))
            return unanswered(window, handle);
        print(quoted(utf8(std::wstring(text, copied))));
        return answered;
    }
    if (command == "accname") return accessibleName(window, handle);
    if (command == "close") return posted(window, handle, WM_CLOSE, 0, 0);
    if (command == "post" && argc >= 4) {
        UINT message = static_cast<UINT>(std::strtoul(argv[3], nullptr, 0));
        WPARAM wParam = argc > 4 ? static_cast<WPARAM>(std::strtoull(argv[4], nullptr, 0)) : 0;
        LPARAM lParam = argc > 5 ? static_cast<LPARAM>(std::strtoll(argv[5], nullptr, 0)) : 0;
        return posted(window, handle, message, wParam, lParam);
    }
    if (command == "ping" && argc >= 4) {
        const ULONGLONG end = GetTickCount64() + ULONGLONG(std::atof(argv[3]) * 1000);
        ULONGLONG longest = 0;
        while (GetTickCount64() < end) {
            const ULONGLONG sent = GetTickCount64();
            DWORD_PTR result = 0;
            if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result)) return unanswered(window, handle);
            longest = std::max(longest, GetTickCount64() - sent);
            Sleep(20);
        }
        print(std::to_string(longest));
        return answered;
    }
    if (command == "copydata" && argc >= 5) {
        std::string data(std::strtoull(argv[3], nullptr, 0), 'x');
        COPYDATASTRUCT message{static_cast<ULONG_PTR>(std::strtoull(argv[4], nullptr, 0)), DWORD(data.size()), data.data()};
        DWORD_PTR result = 0;
        if (!questions.ask(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&message), result))
            return unanswered(window, handle);
        print(std::to_string(static_cast<LRESULT>(result)));
        return answered;
    }
    return usage();
}
