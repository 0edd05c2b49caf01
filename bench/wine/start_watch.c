/* start_watch: the time from starting a program to its window being visible, measured inside
 * Wine, so the start of the Wine loader for the watcher itself is left out.
 *
 *   start_watch CAPTION PROGRAM
 *
 * Starts PROGRAM, polls for a visible top-level window with that caption every millisecond,
 * prints the milliseconds from CreateProcess to it ("visible 123.4"), then closes the window
 * and waits for the program to end (ending it after 10 s). */
#include <windows.h>
#include <stdio.h>

int main(int argc, char **argv) {
    STARTUPINFOA startup;
    PROCESS_INFORMATION process;
    LARGE_INTEGER frequency, begun, now;
    HWND window = NULL;
    char command[MAX_PATH + 3];
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    if (argc != 3) {
        fputs("usage: start_watch CAPTION PROGRAM\n", stderr);
        return 2;
    }
    snprintf(command, sizeof command, "\"%s\"", argv[2]);
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&begun);
    if (!CreateProcessA(argv[2], command, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) {
        fprintf(stderr, "start_watch: cannot start %s (%lu)\n", argv[2], GetLastError());
        return 1;
    }
    for (;;) {
        window = FindWindowA(NULL, argv[1]);
        if (window && IsWindowVisible(window)) break;
        if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) {
            fprintf(stderr, "start_watch: %s ended before its window showed\n", argv[2]);
            return 1;
        }
    }
    QueryPerformanceCounter(&now);
    printf("visible %.3f\n", (double)(now.QuadPart - begun.QuadPart) * 1000.0 / (double)frequency.QuadPart);
    fflush(stdout);
    PostMessageA(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}
