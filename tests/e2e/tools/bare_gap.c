// The bare program the silence between two tracks is measured against (the track-gap test
// and benchmark): plays the first file
// through MCI, reads the device's mode every 5 ms, and at its end closes it and plays the
// second, then ends when that one has ended too. "ahead" opens the second file before the
// first plays, so that only its play is left for the end.
//
//     bare_gap.exe end|ahead FIRST SECOND
#include <windows.h>
#include <mmsystem.h>
#include <string.h>

static MCIDEVICEID openFile(const char* path) {
    MCI_OPEN_PARMSA open = {0};
    open.lpstrElementName = path;
    return mciSendCommandA(0, MCI_OPEN, MCI_OPEN_ELEMENT, (DWORD_PTR)&open) == 0 ? open.wDeviceID : 0;
}

static void play(MCIDEVICEID device, HWND window) {
    MCI_PLAY_PARMS params = {0};
    params.dwCallback = (DWORD_PTR)window;
    mciSendCommandA(device, MCI_PLAY, MCI_NOTIFY, (DWORD_PTR)&params);
}

static void waitForTheEnd(MCIDEVICEID device) {
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        MCI_STATUS_PARMS status = {0};
        status.dwItem = MCI_STATUS_MODE;
        if (mciSendCommandA(device, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, (DWORD_PTR)&status) != 0 ||
            status.dwReturn != MCI_MODE_PLAY)
            return;
        Sleep(5);
    }
}

static void closeDevice(MCIDEVICEID device) {
    MCI_GENERIC_PARMS params = {0};
    mciSendCommandA(device, MCI_CLOSE, MCI_WAIT, (DWORD_PTR)&params);
}

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    WNDCLASSA wc = {0};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "bare";
    RegisterClassA(&wc);
    HWND window = CreateWindowA("bare", "bare", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
    const int ahead = strcmp(argv[1], "ahead") == 0;
    MCIDEVICEID first = openFile(argv[2]);
    MCIDEVICEID second = ahead ? openFile(argv[3]) : 0;
    if (!first) return 1;
    play(first, window);
    waitForTheEnd(first);
    closeDevice(first);
    if (!second) second = openFile(argv[3]);
    if (!second) return 1;
    play(second, window);
    waitForTheEnd(second);
    closeDevice(second);
    return 0;
}
