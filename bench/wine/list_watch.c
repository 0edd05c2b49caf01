/* list_watch: tells when another program's list box holds a number of lines, from inside
 * Wine, so a benchmark times the program and not the asking.
 *
 *   list_watch HWND COUNT [exact | selected]
 *
 * Prints "ready" once the list box has answered, then asks for its line count every
 * millisecond or two and prints "done N" as soon as N >= COUNT lines are there (with "exact",
 * exactly COUNT, for a list that shrinks; with "selected", once line COUNT is the selected one). A program
 * busy in one message (a drop being handled) answers only when that message is over, so the
 * answer comes at the end of the handling, whatever the polling rate. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static UINT question = LB_GETCOUNT;

/* The answer in *out; 0 when the list box gave none. */
static int ask(HWND box, LRESULT* out) {
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(box, question, 0, 0, SMTO_NORMAL, 600000, &answer)) return 0;
    *out = (LRESULT)answer;
    return 1;
}

int main(int argc, char **argv) {
    HWND box;
    long wanted;
    LRESULT count;
    int exact = argc == 4 && strcmp(argv[3], "exact") == 0;
    if (argc == 4 && strcmp(argv[3], "selected") == 0) exact = 1, question = LB_GETCURSEL;
    if (argc != 3 && !(argc == 4 && exact)) {
        fputs("usage: list_watch HWND COUNT [exact | selected]\n", stderr);
        return 2;
    }
    box = (HWND)(INT_PTR)strtoll(argv[1], NULL, 0);
    wanted = strtol(argv[2], NULL, 0);
    if (!ask(box, &count)) {
        fprintf(stderr, "list_watch: no list box %s\n", argv[1]);
        return 1;
    }
    printf("ready\n");
    fflush(stdout);
    int answered;
    while ((answered = ask(box, &count)) && (exact ? count != wanted : count < wanted)) Sleep(1);
    if (!answered) count = -1;
    printf("done %ld\n", (long)count);
    fflush(stdout);
    return exact ? count != wanted : count < wanted;
}
