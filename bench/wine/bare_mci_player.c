// The bare program the playback benchmark measures Kestrune against: one hidden window, a
// message loop, and (given a path) the file opened and played through MCI as Kestrune does it,
// with nothing polled.
#include <windows.h>
#include <mmsystem.h>

int main(int argc, char** argv) {
    WNDCLASSA wc = {0};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "bare";
    RegisterClassA(&wc);
    HWND window = CreateWindowA("bare", "bare", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
    if (argc > 1) {
        MCI_OPEN_PARMSA open = {0};
        open.lpstrElementName = argv[1];
        if (mciSendCommandA(0, MCI_OPEN, MCI_OPEN_ELEMENT, (DWORD_PTR)&open) == 0) {
            MCI_PLAY_PARMS play = {0};
            play.dwCallback = (DWORD_PTR)window;
            mciSendCommandA(open.wDeviceID, MCI_PLAY, MCI_NOTIFY, (DWORD_PTR)&play);
        }
    }
    MSG message;
    while (GetMessageA(&message, NULL, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}
