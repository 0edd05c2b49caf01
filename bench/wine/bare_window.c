/* bare_window: the least a Windows program does to show a window, to measure Kestrune.exe's
 * start-up against: register a class, create a 244 by 324 window, show it, run the message
 * loop. Caption "bare window". */
#include <windows.h>

static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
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
    (void)command;
    type.lpfnWndProc = procedure;
    type.hInstance = instance;
    type.hCursor = LoadCursor(NULL, IDC_ARROW);
    type.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    type.lpszClassName = "BareWindow";
    RegisterClassA(&type);
    window = CreateWindowExA(0, "BareWindow", "bare window", WS_OVERLAPPEDWINDOW, 20, 105, 244, 324, NULL, NULL,
                             instance, NULL);
    ShowWindow(window, show);
    UpdateWindow(window);
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
