/* The bare program the tidying benchmark measures Kestrune.exe against: a window of Kestrune's
   size with a list box of the same styles and font, and the playlist named first on the command
   line (one full path a line) read at the start. Keys, each the least work its step of
   Kestrune's has to do:
     R  the list that remains once the repeats are gone (the names of the file named second)
        added again, drawing held until the adds are done: the rebuild alone;
     M  one attribute query per path, then the list box filled again with the names of those
        that are there (no folder), drawing held: the queries and the same fill;
     D  line 0 deleted and its text inserted as line 1, and line 1 selected: one line moved;
     U  the whole playlist listed (again) and line 0 selected: the start of each round. The list
        starts empty, so that a reader of the windows finds it quickly. */
#include <windows.h>

#include <stdlib.h>
#include <string.h>

static HWND list;
static char** paths;
static size_t pathCount;
static char** remaining;
static size_t remainingCount;

static char* nameOf(const char* path, char* name, size_t room) {
    const char* start = path;
    for (const char* p = path; *p; ++p)
        if (*p == ':' || *p == '\\') start = p + 1;
    size_t length = strlen(start);
    for (size_t i = length; i > 0; --i)
        if (start[i - 1] == '.') {
            length = i - 1;
            break;
        }
    if (length >= room) length = room - 1;
    memcpy(name, start, length);
    name[length] = 0;
    return name;
}

static char** readLines(const char* path, size_t* count) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    *count = 0;
    if (file == INVALID_HANDLE_VALUE) return NULL;
    DWORD size = GetFileSize(file, NULL), got = 0;
    char* bytes = malloc(size + 1);
    ReadFile(file, bytes, size, &got, NULL);
    CloseHandle(file);
    bytes[got] = 0;
    size_t lines = 0;
    for (DWORD i = 0; i < got; ++i) lines += bytes[i] == '\n';
    char** out = malloc((lines + 1) * sizeof *out);
    char* start = bytes;
    for (DWORD i = 0; i < got; ++i)
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            if (bytes[i] == '\n') {
                out[(*count)++] = start;
                start = bytes + i + 1;
            }
            bytes[i] = 0;
        }
    return out;
}

static void fill(char** lines, size_t count, int names, const char* keep) {
    char name[1024];
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LB_INITSTORAGE, count, count * 32);
    for (size_t i = 0; i < count; ++i)
        if (!keep || keep[i]) SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)(names ? nameOf(lines[i], name, sizeof name) : lines[i]));
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(list, NULL, NULL, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
}

static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN) {
        char text[1024];
        switch (wParam) {
        case 'R': fill(remaining, remainingCount, 0, NULL); return 0;
        case 'M': {
            char* there = malloc(pathCount);
            for (size_t i = 0; i < pathCount; ++i) {
                const DWORD attributes = GetFileAttributesA(paths[i]);
                there[i] = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
            }
            fill(paths, pathCount, 1, there);
            free(there);
            return 0;
        }
        case 'D':
            SendMessageA(list, LB_GETTEXT, 0, (LPARAM)text);
            SendMessageA(list, LB_DELETESTRING, 0, 0);
            SendMessageA(list, LB_INSERTSTRING, 1, (LPARAM)text);
            SendMessageA(list, LB_SETCURSEL, 1, 0);
            return 0;
        case 'U':
            fill(paths, pathCount, 1, NULL);
            SendMessageA(list, LB_SETCURSEL, 0, 0);
            return 0;
        }
    }
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    (void)previous;
    (void)show;
    char* second = strchr(commandLine, ' ');
    if (!second) return 2;
    *second++ = 0;
    paths = readLines(commandLine, &pathCount);
    remaining = readLines(second, &remainingCount);
    WNDCLASSA type = {0};
    type.lpfnWndProc = windowProc;
    type.hInstance = instance;
    type.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    type.lpszClassName = "BareTidy";
    RegisterClassA(&type);
    HWND window = CreateWindowExA(0, type.lpszClassName, "bare tidy", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                                  600, 105, 244, 324, NULL, NULL, instance, NULL);
    RECT client;
    GetClientRect(window, &client);
    list = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY | WS_VSCROLL |
                           LBS_NOINTEGRALHEIGHT, 0, 39, client.right, client.bottom - 79, window, NULL, instance, NULL);
    HFONT font = CreateFontA(-MulDiv(8, GetDeviceCaps(GetDC(NULL), LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                             DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    SendMessageA(list, WM_SETFONT, (WPARAM)font, TRUE);
    ShowWindow(window, SW_SHOW);
    SetFocus(window);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
