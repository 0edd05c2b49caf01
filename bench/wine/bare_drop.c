/* bare_drop: the least a Windows program must do for a dropped folder tree, to measure
 * Kestrune.exe's drop against. A window with a list box accepts dropped files; each dropped
 * item is walked depth first with FindFirstFileA ("*.*", names beginning with '.' skipped);
 * each file whose extension is mp3, wav, wma or MP3 has its attributes read by its full path
 * and its name without the extension added to the list box, one line at a time, all inside
 * the handling of the drop. The list box does not draw while the lines go in (as in
 * Kestrune.exe): under Wine a list box with a scroll bar that draws after every line takes
 * thirty times as long, which would measure the drawing and not the drop. Caption "bare drop".
 *
 *   bare_drop [--listing-attributes]
 *
 * With --listing-attributes the attributes are taken from the listing, as Kestrune.exe takes
 * them, instead of being read again for each media file. */
#include <windows.h>
#include <shellapi.h>
#include <string.h>

static HWND list;
static int readAttributes = 1;

static int accepted(const char *name) {
    const char *dot = strrchr(name, '.');
    if (!dot) return 0;
    return !strcmp(dot + 1, "mp3") || !strcmp(dot + 1, "wav") || !strcmp(dot + 1, "wma") || !strcmp(dot + 1, "MP3");
}

static void walk(char *folder, size_t length) {
    WIN32_FIND_DATAA found;
    HANDLE search;
    if (length + 4 >= MAX_PATH * 4) return;
    strcpy(folder + length, "*.*");
    search = FindFirstFileA(folder, &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        size_t name = strlen(found.cFileName);
        if (found.cFileName[0] == '.' || length + name + 2 >= MAX_PATH * 4) continue;
        memcpy(folder + length, found.cFileName, name + 1);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            folder[length + name] = '\\';
            walk(folder, length + name + 1);
        } else if (accepted(found.cFileName)) {
            char shown[MAX_PATH];
            if (readAttributes && GetFileAttributesA(folder) == INVALID_FILE_ATTRIBUTES) continue;
            memcpy(shown, found.cFileName, name + 1);
            *strrchr(shown, '.') = 0;
            SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)shown);
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        list = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT,
                               0, 0, 236, 290, window, NULL, NULL, NULL);
        return 0;
    case WM_DROPFILES: {
        HDROP drop = (HDROP)wParam;
        UINT count = DragQueryFileA(drop, 0xFFFFFFFF, NULL, 0), i;
        SendMessageA(list, WM_SETREDRAW, FALSE, 0);
        for (i = 0; i < count; ++i) {
            char folder[MAX_PATH * 4];
            UINT length = DragQueryFileA(drop, i, folder, MAX_PATH);
            folder[length] = '\\';
            walk(folder, length + 1);
        }
        DragFinish(drop);
        SendMessageA(list, WM_SETREDRAW, TRUE, 0);
        RedrawWindow(list, NULL, NULL, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command, int show) {
    WNDCLASSA type = {0};
    HWND window;
    MSG message;
    (void)previous;
    readAttributes = strstr(command, "--listing-attributes") == NULL;
    type.lpfnWndProc = procedure;
    type.hInstance = instance;
    type.hCursor = LoadCursor(NULL, IDC_ARROW);
    type.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    type.lpszClassName = "BareDrop";
    RegisterClassA(&type);
    window = CreateWindowExA(WS_EX_ACCEPTFILES, "BareDrop", "bare drop", WS_OVERLAPPEDWINDOW, 20, 105, 244, 324,
                             NULL, NULL, instance, NULL);
    ShowWindow(window, show);
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
