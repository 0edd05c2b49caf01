// probe_window: a known window for the harness's own tests, so that each tool of the harness
// (inspector, input, drops, screenshots, sound capture, exit codes) is proven against a program
// whose behaviour is fixed here, independently of the player.
//
//   probe_window [--exit-code N] [--play FILE.wav] [--refuse-files yes]
//
// A fixed-frame top-level window "Kestrune probe" at 40,60 sized 300x260 that accepts files
// (unless --refuse-files yes). A
// strip of solid RGB 10,200,30 fills the top 40 client pixels; a list box with lines "alpha",
// "beta", "gamma" fills the rest. Each dropped path is appended to the list box as one line.
// --play plays the WAV file once, asynchronously, as soon as the window shows. Closing the
// window ends the program with the exit code given (0 by default). A posted WM_USER + 1 with
// wParam N keeps the window's thread busy for N milliseconds, answering nothing meanwhile, as a
// program busy with long work does.
#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int stripHeight = 40;
constexpr COLORREF stripColour = RGB(10, 200, 30);
constexpr int listId = 100;
constexpr UINT busyMessage = WM_USER + 1;

int exitCode = 0;
HWND list = nullptr;

LRESULT CALLBACK probeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        RECT client;
        GetClientRect(window, &client);
        list = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "",
                               WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0,
                               stripHeight, client.right, client.bottom - stripHeight, window,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(listId)), nullptr, nullptr);
        for (const char* line : {"alpha", "beta", "gamma"})
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT strip;
        GetClientRect(window, &strip);
        strip.bottom = stripHeight;
        HBRUSH brush = CreateSolidBrush(stripColour);
        FillRect(dc, &strip, brush);
        DeleteObject(brush);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DROPFILES: {
        HDROP drop = reinterpret_cast<HDROP>(wParam);
        UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < count; ++i) {
            std::string path(DragQueryFileA(drop, i, nullptr, 0) + 1, '\0');
            DragQueryFileA(drop, i, path.data(), static_cast<UINT>(path.size()));
            path.resize(std::strlen(path.c_str()));
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(path.c_str()));
        }
        DragFinish(drop);
        return 0;
    }
    case busyMessage:
        Sleep(static_cast<DWORD>(wParam));
        return 0;
    case WM_DESTROY:
        PostQuitMessage(exitCode);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
    const char* sound = nullptr;
    DWORD acceptFiles = WS_EX_ACCEPTFILES;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--exit-code") == 0) exitCode = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--play") == 0) sound = argv[i + 1];
        if (std::strcmp(argv[i], "--refuse-files") == 0 && std::strcmp(argv[i + 1], "yes") == 0) acceptFiles = 0;
    }
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW cls{};
    cls.lpfnWndProc = probeProc;
    cls.hInstance = instance;
    cls.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    cls.lpszClassName = L"KestruneProbe";
    RegisterClassW(&cls);
    HWND window = CreateWindowExW(acceptFiles | WS_EX_DLGMODALFRAME, L"KestruneProbe", L"Kestrune probe",
                                  WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, 40, 60, 300, 260, nullptr, nullptr,
                                  instance, nullptr);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    if (sound) PlaySoundA(sound, nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
