/* The bare program the click-burst benchmark measures Kestrune.exe against: the MCI commands
   Kestrune's player sends for a play and a run of next steps through a list (open, the volume
   set on the open device, play with a notification, the length read for the display; pause
   and close, waiting, before the next open), and nothing else.

       bare_mci_burst DELAY_MS INTERVAL_MS STEPS TRACK...

   It opens and plays the first track; DELAY_MS later the steps are due one every INTERVAL_MS,
   as clicks would be, and each, once due and once the one before it is done, pauses and
   closes the device (waiting; paused, the wave device drops what it has queued in place of
   playing it out), opens the next track (after the last, the first again) and plays it.
   Messages are taken between steps, as a message loop would. */
#include <windows.h>
#include <mmsystem.h>
#include <digitalv.h>

#include <stdlib.h>

static HWND window;

static MCIDEVICEID openAndPlay(const char* path) {
    MCI_OPEN_PARMSA open = {0};
    open.lpstrElementName = path;
    if (mciSendCommandA(0, MCI_OPEN, MCI_OPEN_ELEMENT, (DWORD_PTR)&open) != 0) return 0;
    MCI_DGV_SETAUDIO_PARMSA volume = {0};
    volume.dwItem = MCI_DGV_SETAUDIO_VOLUME;
    volume.dwValue = 1000;
    mciSendCommandA(open.wDeviceID, MCI_SETAUDIO, MCI_DGV_SETAUDIO_ITEM | MCI_DGV_SETAUDIO_VALUE, (DWORD_PTR)&volume);
    MCI_PLAY_PARMS play = {0};
    play.dwCallback = (DWORD_PTR)window;
    mciSendCommandA(open.wDeviceID, MCI_PLAY, MCI_NOTIFY, (DWORD_PTR)&play);
    MCI_STATUS_PARMS length = {0};
    length.dwItem = MCI_STATUS_LENGTH;
    mciSendCommandA(open.wDeviceID, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, (DWORD_PTR)&length);
    return open.wDeviceID;
}

static void takeMessagesUntil(DWORD due) {
    MSG message;
    for (;;) {
        while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        const DWORD now = GetTickCount();
        if ((LONG)(due - now) <= 0) return;
        MsgWaitForMultipleObjects(0, NULL, FALSE, due - now, QS_ALLINPUT);
    }
}

int main(int argc, char** argv) {
    if (argc < 5) return 2;
    const DWORD delay = (DWORD)atoi(argv[1]), interval = (DWORD)atoi(argv[2]);
    const int steps = atoi(argv[3]);
    char** tracks = argv + 4;
    const int count = argc - 4;

    WNDCLASSA type = {0};
    type.lpfnWndProc = DefWindowProcA;
    type.lpszClassName = "bare burst";
    RegisterClassA(&type);
    window = CreateWindowA(type.lpszClassName, "bare burst", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);

    MCIDEVICEID device = openAndPlay(tracks[0]);
    const DWORD start = GetTickCount();
    for (int step = 1; step <= steps; ++step) {
        takeMessagesUntil(start + delay + (DWORD)(step - 1) * interval);
        if (device != 0) {
            MCI_GENERIC_PARMS close = {0};
            mciSendCommandA(device, MCI_PAUSE, MCI_WAIT, (DWORD_PTR)&close);
            mciSendCommandA(device, MCI_CLOSE, MCI_WAIT, (DWORD_PTR)&close);
        }
        device = openAndPlay(tracks[step % count]);
    }
    takeMessagesUntil(GetTickCount() + 600000);   /* the rig ends it */
    return 0;
}
