#!/usr/bin/env python3
"""Opening a 100,000-line playlist in Kestrune.exe under Wine through its context menu and the
playlist open dialog: the time from the Return that closes the dialog to the last line listed,
against a bare program (bench/wine/bare_playlist_open.c) that reads the same file and adds the
same lines to a list box of the same kind, timed the same way, in the same run. Prints
figures; never fails a build.

    bench/playlist_open_wine.py [--lines 100000] [--runs 3]

Needs the windows build (Kestrune.exe, the inspector) and mingw-w64 for the bare program.
Without a private environment in the shell it starts one in build/env/bench-open and ends it.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))

BARE_SOURCE = ROOT / "bench" / "wine" / "bare_playlist_open.c"


def start_environment():
    if all(os.environ.get(n) for n in ("DISPLAY", "WINEPREFIX", "KESTRUNE_SINK", "XDG_RUNTIME_DIR")):
        return None
    folder = ROOT / "build" / "env" / "bench-open"
    script = 'exports=$("$0" --dir "$1") && eval "$exports" && env -0'
    done = subprocess.run(["bash", "-c", script, str(ROOT / "tests" / "env" / "start"), str(folder)],
                          stdout=subprocess.PIPE, check=True)
    for pair in done.stdout.split(b"\0"):
        if b"=" in pair:
            name, value = pair.decode().split("=", 1)
            os.environ[name] = value
    return folder


def build_bare(out):
    exe = out / "bare_playlist_open.exe"
    subprocess.run(["x86_64-w64-mingw32-gcc", "-O2", "-mwindows", "-o", str(exe), str(BARE_SOURCE)], check=True)
    return exe


def write_playlist(path, lines):
    with open(path, "wb") as out:
        for i in range(lines):
            out.write(b"C:\\Music\\Album %d\\%05d track number %d.mp3\r\n" % (i // 12, i, i))


def fill_timer(harness, box, count):
    """Starts an inspector that waits for the list box to hold `count` lines; once it says it
    is ready, the caller gives the key and then calls the returned function, which gives the
    seconds from the key to the last line listed."""
    waiter = subprocess.Popen(harness.wine_command() + [str(harness.INSPECTOR_EXE), "waitcount", str(box), str(count)],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    if waiter.stdout.readline().strip() != b"ready":
        raise harness.HarnessError("the waiting inspector did not start")
    started = time.monotonic()

    def finish(limit=600):
        listed = int(waiter.communicate(timeout=limit)[0].split()[-1])
        if listed < count:
            raise harness.HarnessError("the list reached %d lines, not %d" % (listed, count))
        return time.monotonic() - started

    return finish


def time_bare(harness, exe, playlist, lines, work):
    program = harness.Program(exe, [harness.wine_path(playlist)], log_dir=work)
    try:
        window = harness.wait_window("bare playlist open", process=program)
        box = window.find(cls="ListBox")
        harness.click(*window.client_point(120, 10))   # the window takes the keys
        finish = fill_timer(harness, box.hwnd, lines)
        harness.key("Return")
        return finish()
    finally:
        program.kill()


def time_kestrune(harness, playlist, lines, work):
    program = harness.Program(harness.KESTRUNE_EXE, log_dir=work)
    try:
        window = harness.wait_window(harness.MAIN_CAPTION, process=program)
        box = window.find(cls="ListBox")
        x, y = box.client_point(30, 8)
        harness.press(x, y, 3)
        harness.release(3)
        menu = harness.wait_window(cls="#32768", timeout=10, settle=0.5)
        # "Открыть" is the last item: the menu's last quarter of a line above its bottom edge.
        harness.click(menu.rect.left + menu.rect.width // 2, menu.rect.bottom - 10)
        harness.wait_window("Открыть плейлист", timeout=20)
        harness.type_text(harness.wine_path(playlist))
        finish = fill_timer(harness, box.hwnd, lines)
        harness.key("Return")
        return finish()
    finally:
        program.kill()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lines", type=int, default=100000)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()

    environment = start_environment()
    import harness   # reads the environment when it is used

    work = Path(tempfile.mkdtemp(prefix="kestrune-bench-open-"))
    try:
        bare_exe = build_bare(work)
        playlist = work / "big.plsg"
        write_playlist(playlist, args.lines)
        single = work / "one.plsg"
        write_playlist(single, 1)
        bare, ours, dialog = [], [], []
        for _ in range(args.runs):   # alternated, so that neither side gets the warmer machine
            bare.append(time_bare(harness, bare_exe, playlist, args.lines, work))
            ours.append(time_kestrune(harness, playlist, args.lines, work))
            dialog.append(time_kestrune(harness, single, 1, work))
        print("playlist_open (Kestrune.exe under Wine): %d lines, %d bytes, best of %d runs each"
              % (args.lines, playlist.stat().st_size, args.runs))
        print("  bare program, Return to last line   %9.1f ms  (runs: %s)"
              % (min(bare) * 1000, ", ".join("%.0f" % (t * 1000) for t in bare)))
        print("  Kestrune.exe, Return to last line   %9.1f ms  (runs: %s)"
              % (min(ours) * 1000, ", ".join("%.0f" % (t * 1000) for t in ours)))
        print("  Kestrune.exe, the same for 1 line   %9.1f ms  (the dialog closing and the rest of one open)"
              % (min(dialog) * 1000))
        print("  ratio Kestrune/bare                 %9.2f" % (min(ours) / min(bare)))
        print("  ratio without the dialog's part     %9.2f" % ((min(ours) - min(dialog)) / min(bare)))
    finally:
        shutil.rmtree(work, ignore_errors=True)
        if environment:
            subprocess.run([str(ROOT / "tests" / "env" / "stop"), "--dir", str(environment)])


if __name__ == "__main__":
    main()
