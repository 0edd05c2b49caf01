#!/usr/bin/env python3
"""Opening a 100,000-line playlist in Kestrune.exe under Wine through its context menu and the
playlist open dialog, against a bare program (bench/wine/bare_playlist_open.c) that reads the
same file and adds the same lines to a list box of the same kind, side by side in one run,
alternating. The time runs from the Return that closes the dialog (for the bare program: the
Return that starts its read) to the moment the list box answers with every line in it
(bench/wine/list_watch.c asks from inside Wine). A one-line playlist opened the same way shows
what the dialog and the keystroke cost on their own. Prints the medians and their ratio, and
beside them the CPU time each program's process took over the same stretch, which a loaded
machine disturbs less than the wall time.

    bench/playlist_open_wine.py [--lines 100000] [--rounds 3] [--exe OTHER.exe]

Needs nothing set up: it builds what it runs and starts a private environment when the shell
has none.
"""

import argparse
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

import wine_rig


def write_playlist(path, lines):
    with open(path, "wb") as out:
        for i in range(lines):
            out.write(b"C:\\Music\\Album %d\\%05d track number %d.mp3\r\n" % (i // 12, i, i))


def timed_return(harness, program, watcher, box, lines):
    """Seconds from a Return key to `lines` lines in the list box, and the CPU seconds the
    program took meanwhile."""
    watch = subprocess.Popen(harness.wine_command() + [str(watcher), str(box), str(lines)],
                             stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        if watch.stdout.readline().strip() != b"ready":
            raise RuntimeError("the list watcher did not start")
        cpu = wine_rig.cpu_seconds(program.process.pid)
        started = time.monotonic()
        harness.xdotool("key", "Return")   # no delay after the key, unlike harness.key
        line = watch.stdout.readline().split()
        elapsed = time.monotonic() - started
        cpu = wine_rig.cpu_seconds(program.process.pid) - cpu
        if not line or line[0] != b"done" or int(line[1]) < lines:
            raise RuntimeError("listed %s of %d lines" % (line, lines))
        return elapsed, cpu
    finally:
        watch.wait(30)


def time_bare(harness, watcher, exe, playlist, lines, work):
    program = harness.Program(exe, [harness.wine_path(playlist)], log_dir=work)
    try:
        window = harness.wait_window("bare playlist open", process=program)
        harness.click(*window.client_point(120, 10))   # the window takes the keys
        return timed_return(harness, program, watcher, window.find(cls="ListBox").hwnd, lines)
    finally:
        program.kill()


def time_kestrune(harness, watcher, playlist, lines, work):
    program = harness.Program(harness.KESTRUNE_EXE, log_dir=work)
    try:
        window = harness.wait_window(harness.MAIN_CAPTION, process=program)
        box = window.find(cls="ListBox")
        # The menu's "Открыть" by its key: the menu's items below it moved as items joined it.
        harness.click(*box.client_point(30, 8))
        harness.key("ctrl+o")
        harness.wait_window("Открыть плейлист", timeout=20)
        harness.type_text(harness.wine_path(playlist))
        return timed_return(harness, program, watcher, box.hwnd, lines)
    finally:
        program.kill()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lines", type=int, default=100000)
    parser.add_argument("--rounds", type=int, default=3)
    wine_rig.add_exe_option(parser)
    args = parser.parse_args()

    build, harness, environment = wine_rig.prepare(args)

    work = Path(tempfile.mkdtemp(prefix="kestrune-bench-open-"))
    watcher = build / "bench" / "list_watch.exe"
    bare_exe = build / "bench" / "bare_playlist_open.exe"
    try:
        playlist, single = work / "big.plsg", work / "one.plsg"
        write_playlist(playlist, args.lines)
        write_playlist(single, 1)
        names = ("bare", "kestrune", "bare one", "kestrune one")
        times = {name: [] for name in names}
        cpu = {name: [] for name in names}
        time_bare(harness, watcher, bare_exe, playlist, args.lines, work)   # warms the file cache; not counted
        for _ in range(args.rounds):
            for name, timing in (("bare", lambda: time_bare(harness, watcher, bare_exe, playlist, args.lines, work)),
                                 ("kestrune", lambda: time_kestrune(harness, watcher, playlist, args.lines, work)),
                                 ("bare one", lambda: time_bare(harness, watcher, bare_exe, single, 1, work)),
                                 ("kestrune one", lambda: time_kestrune(harness, watcher, single, 1, work))):
                elapsed, spent = timing()
                times[name].append(elapsed)
                cpu[name].append(spent)
        median = {name: wine_rig.median(values) for name, values in times.items()}
        cpu_median = {name: wine_rig.median(values) for name, values in cpu.items()}
        print("playlist_open_wine: %d lines (%d bytes), Kestrune.exe against bare_playlist_open.exe, "
              "%d alternating rounds" % (args.lines, playlist.stat().st_size, args.rounds))
        for name, label in (("bare", "bare_playlist_open.exe, median"), ("kestrune", "Kestrune.exe, median"),
                            ("bare one", "bare, a 1-line file"), ("kestrune one", "Kestrune.exe, a 1-line file")):
            print("  %-31s %9.1f ms  %s" % (label, median[name] * 1000, wine_rig.ms_list(times[name])))
        print("  ratio Kestrune/bare             %9.2f  (goal 1.3)" % (median["kestrune"] / median["bare"]))
        print("  ratio less each 1-line time     %9.2f"
              % ((median["kestrune"] - median["kestrune one"]) / (median["bare"] - median["bare one"])))
        print("  CPU time, bare / Kestrune.exe   %9.0f / %.0f ms  %s / %s"
              % (cpu_median["bare"] * 1000, cpu_median["kestrune"] * 1000, wine_rig.ms_list(cpu["bare"]),
                 wine_rig.ms_list(cpu["kestrune"])))
        if cpu_median["bare"] > 0:
            print("  ratio of CPU time               %9.2f" % (cpu_median["kestrune"] / cpu_median["bare"]))
    finally:
        shutil.rmtree(work, ignore_errors=True)
        wine_rig.stop_environment(environment)


if __name__ == "__main__":
    main()
