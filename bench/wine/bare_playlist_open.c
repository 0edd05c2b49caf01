/* The bare program the playlist-open benchmark measures Kestrune.exe against: a window of
   Kestrune's size with a list box of the same styles and font. Return reads the playlist file
   named on the command line whole, and adds each line's name (after the last ':' or '\', the
   last extension dropped) to the list box, drawing held until the adds are done. */
#include <windows.h>

#include <stdlib.h>
#include <string.h>

/* Runs on one thread: WinMain fills the two statics, then its message loop hands Return to
   windowProc, which runs openPlaylist to its end before another message is taken from the queue.
   openPlaylist cuts the file's bytes into lines and passes each to addName as a pointer and a
   length. Both statics must be set before the loop starts. */
static HWND list;
static const char* playlistPath;

/* The backward scan stops at start, so a dot in a folder name is not taken for an extension. For
   C:\a.b\song.x.mp3, start is 7 and end 13, which leaves song.x. */
static void addName(const char* line, size_t length) {
    char name[1024];
    size_t start = 0, end = length;
    for (size_t i = 0; i < length; ++i)
        if (line[i] == ':' || line[i] == '\\') start = i + 1;
    for (size_t i = length; i > start; --i)
        if (line[i - 1] == '.') {
            end = i - 1;
            break;
        }
    /* Leaves room for the terminator: names of 1024 bytes or more are cut to 1023. */
    if (end - start >= sizeof name) end = start + sizeof name - 1;
    memcpy(name, line + start, end - start);
    name[end - start] = 0;
    SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)name);
}

static void openPlaylist(void) {
    HANDLE file = CreateFileA(playlistPath, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD size = GetFileSize(file, NULL), got = 0;
    char* bytes = malloc(size + 1);
    ReadFile(file, bytes, size, &got, NULL);
    CloseHandle(file);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    size_t start = 0;
    for (size_t i = 0; i < got; ++i)
        if (bytes[i] == '\r') {
            addName(bytes + start, i - start);
            /* Takes \r\n as one break, so in "a\r\nb" the second line starts at 3; a lone \r also
               ends a line. */
            if (i + 1 < got && bytes[i + 1] == '\n') ++i;
            start = i + 1;
        }
    /* Adds a last line that has no break after it; a file ending in a break gets no extra empty
       entry. */
    if (start < got) addName(bytes + start, got - start);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    /* Turning redraw back on does not repaint what was added meanwhile. */
    RedrawWindow(list, NULL, NULL, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
    free(bytes);
}

static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN && wParam == VK_RETURN) {
        openPlaylist();
        return 0;
    }
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    (void)previous;
    (void)show;
    playlistPath = commandLine;
    WNDCLASSA type = {0};
    type.lpfnWndProc = windowProc;
    type.hInstance = instance;
    type.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    type.lpszClassName = "BarePlaylistOpen";
    RegisterClassA(&type);
    HWND window = CreateWindowExA(0, type.lpszClassName, "bare playlist open", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                                  20, 105, 244, 324, NULL, NULL, instance, NULL);
    RECT client;
    GetClientRect(window, &client);
    list = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY | WS_VSCROLL |
                           LBS_NOINTEGRALHEIGHT, 0, 39, client.right, client.bottom - 79, window, NULL, instance, NULL);
    /* A negative height asks for character height: 8 points at 96 dpi gives -11. */
    HFONT font = CreateFontA(-MulDiv(8, GetDeviceCaps(GetDC(NULL), LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                             DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    SendMessageA(list, WM_SETFONT, (WPARAM)font, TRUE);
    ShowWindow(window, SW_SHOW);
    /* Key messages go to the focused window, so the main window needs the focus for windowProc to
       see Return. */
    SetFocus(window);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
