/* bare_deep_walk: the least a Windows program must do to walk a folder tree of any depth, to
 * measure Kestrune.exe's walk of a deep chain against (a tree without link loops): depth first
 * with FindFirstFileW, names beginning with '.' skipped, an explicit stack of open searches,
 * every path through the wide calls with the "\\?\" prefix (the ANSI calls stop at MAX_PATH).
 * Prints the number of files.
 *
 *   bare_deep_walk FOLDER */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#define LONGEST 32768

int wmain(int argc, wchar_t **argv) {
    static wchar_t folder[LONGEST + 8];
    HANDLE *open;
    size_t *lengths, depth = 0, length;
    WIN32_FIND_DATAW found;
    long files = 0;
    int fresh;
    if (argc < 2 || wcslen(argv[1]) + 8 > LONGEST) return 2;
    open = malloc(sizeof *open * LONGEST / 2);
    lengths = malloc(sizeof *lengths * LONGEST / 2);
    length = (size_t)swprintf(folder, LONGEST, L"\\\\?\\%ls\\", argv[1]);
    wcscpy(folder + length, L"*");
    open[0] = FindFirstFileW(folder, &found);
    if (open[0] == INVALID_HANDLE_VALUE) return 1;
    lengths[0] = length;
    depth = 1;
    fresh = 1;
    while (depth > 0) {
        size_t name;
        if (!fresh && !FindNextFileW(open[depth - 1], &found)) {
            FindClose(open[--depth]);
            continue;
        }
        fresh = 0;
        if (found.cFileName[0] == L'.') continue;
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            ++files;
            continue;
        }
        length = lengths[depth - 1];
        name = wcslen(found.cFileName);
        if (length + name + 3 >= LONGEST || depth >= LONGEST / 2) continue;
        memcpy(folder + length, found.cFileName, name * sizeof(wchar_t));
        wcscpy(folder + length + name, L"\\*");
        open[depth] = FindFirstFileW(folder, &found);
        if (open[depth] == INVALID_HANDLE_VALUE) continue;
        lengths[depth++] = length + name + 1;
        fresh = 1;
    }
    printf("%ld\n", files);
    return 0;
}
