/* list_watch: tells when another program's list box holds a number of lines, from inside
 * Wine, so a benchmark times the program and not the asking.
 *
 *   list_watch HWND COUNT
 *
 * Prints "ready" once the list box has answered, then asks for its line count every
 * millisecond or two and prints "done N" as soon as N >= COUNT lines are there. A program
 * busy in one message (a drop being handled) answers only when that message is over, so the
 * answer comes at the end of the handling, whatever the polling rate. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

static LRESULT lines(HWND box) {
    DWORD_PTR count = 0;
    if (!SendMessageTimeoutA(box, LB_GETCOUNT, 0, 0, SMTO_NORMAL, 600000, &count)) return -1;
    return (LRESULT)count;
}

int main(int argc, char **argv) {
    HWND box;
    long wanted;
    LRESULT count;
    if (argc != 3) {
        fputs("usage: list_watch HWND COUNT\n", stderr);
        return 2;
    }
    box = (HWND)(INT_PTR)strtoll(argv[1], NULL, 0);
    wanted = strtol(argv[2], NULL, 0);
    if (lines(box) < 0) {
        fprintf(stderr, "list_watch: no list box %s\n", argv[1]);
        return 1;
    }
    printf("ready\n");
    fflush(stdout);
    while ((count = lines(box)) >= 0 && count < wanted) Sleep(1);
    printf("done %ld\n", (long)count);
    fflush(stdout);
    return count >= wanted ? 0 : 1;
}
