#!/usr/bin/env python3
"""Tidying a list of 100,000 entries in Kestrune.exe under Wine, against a bare program
(bench/wine/bare_tidy.c) that does the least work of each step on a list box of the same kind,
side by side in one run, alternating. The list: 80,000 files that are there, 10,000 repeats of
them (letter case changed) and 10,000 paths with nothing there, mixed through it, in folders of
ten.

  repeats  "Удалить повторы" from the menu, from the Return that chooses it to the list box
           answering with the 90,000 lines that remain; bare: those 90,000 names added again.
  missing  "Удалить отсутствующие" the same way; bare: 100,000 attribute queries and the same
           fill of 90,000.
  move     Alt+Down on line 0, to line 1 selected; bare: one line deleted and inserted again.

Between rounds Ctrl+Z (bare: U) puts the whole list back. The times come from
bench/wine/list_watch.c asking from inside Wine. Prints the medians and their ratios.

    bench/tidy_wine.py [--rounds 3] [--exe OTHER.exe]
"""

import argparse
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

import wine_rig

ENTRIES, REPEATS, MISSING = 100000, 10000, 10000


def write_lists(harness, work):
    """The playlist (Windows paths), the names that remain once the repeats are gone, and the
    files behind the paths that are there, ten entries to a folder as albums are. (In one big
    folder, each query of a name not there in that letter case has Wine read the whole folder:
    the queries alone took minutes.)"""
    music = work / "music"
    paths, remaining = [], []
    there = 0
    for i in range(ENTRIES):
        album = music / ("Album %d" % (i // 10))
        if i % 10 == 0:
            album.mkdir(parents=True)
        base = harness.wine_path(album) + "\\"
        if i % 10 == 5:
            # A repeat of the entry two before, its name in capitals.
            paths.append(base + ("%05d track.wav" % (i - 2)).upper())
            continue
        name = "%05d %s.wav" % (i, "gone" if i % 10 == 7 else "track")
        if i % 10 != 7:
            (album / name).touch()
            there += 1
        paths.append(base + name)
        remaining.append(name[:-4])
    assert there == ENTRIES - REPEATS - MISSING and len(remaining) == ENTRIES - REPEATS, (there, len(remaining))
    playlist, names = work / "big.plsg", work / "remaining.txt"
    playlist.write_bytes(b"".join(p.encode("ascii") + b"\r\n" for p in paths))
    names.write_bytes(b"".join(n.encode("ascii") + b"\r\n" for n in remaining))
    return playlist, names


def timed_key(harness, program, watcher, box, key, wanted, mode):
    """Seconds from a key to the list box answering `wanted` (a count or, with "selected",
    the selected line)."""
    watch = subprocess.Popen(harness.wine_command() + [str(watcher), str(box), str(wanted), mode],
                             stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        if watch.stdout.readline().strip() != b"ready":
            raise RuntimeError("the list watcher did not start")
        started = time.monotonic()
        harness.xdotool("key", key)
        line = watch.stdout.readline().split()
        elapsed = time.monotonic() - started
        if not line or line[0] != b"done" or int(line[1]) != wanted:
            raise RuntimeError("%s: the list answered %s, not %d" % (key, line, wanted))
        return elapsed
    finally:
        watch.wait(30)


def wait_for(harness, watcher, box, wanted, mode="exact"):
    """Waits, untimed, until the list box answers `wanted`, as timed_key tells it."""
    done = subprocess.run(harness.wine_command() + [str(watcher), str(box), str(wanted), mode], timeout=300,
                          stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    if done.returncode != 0:
        raise RuntimeError("the list box never answered %d (%s): %s" % (wanted, mode, done.stdout))


class Bare:
    def __init__(self, harness, watcher, exe, playlist, names, work):
        self.harness, self.watcher = harness, watcher
        self.program = harness.Program(exe, [harness.wine_path(playlist), harness.wine_path(names)], log_dir=work)
        window = harness.wait_window("bare tidy", process=self.program, timeout=120)
        self.box = window.find(cls="ListBox").hwnd
        self.point = window.client_point(120, 10)

    def fill(self):
        self.harness.click(*self.point)   # the window takes the keys
        self.harness.xdotool("key", "U")
        wait_for(self.harness, self.watcher, self.box, 0, "selected")

    def step(self, name):
        self.harness.click(*self.point)
        key, wanted, mode = {"repeats": ("R", ENTRIES - REPEATS, "exact"), "missing": ("M", ENTRIES - MISSING, "exact"),
                             "move": ("D", 1, "selected")}[name]
        elapsed = timed_key(self.harness, self.program, self.watcher, self.box, key, wanted, mode)
        self.harness.xdotool("key", "U")
        wait_for(self.harness, self.watcher, self.box, 0, "selected")
        return elapsed

    def close(self):
        self.program.kill()


class Kestrune:
    # Items from the top, separators skipped: Добавить, Очистить, Сохранить, Открыть, the three
    # play modes, then "Удалить повторы" and "Удалить отсутствующие".
    DOWNS = {"repeats": 8, "missing": 9}   # "Открыть" is 4

    def __init__(self, harness, watcher, work):
        self.harness, self.watcher = harness, watcher
        self.program = harness.Program(harness.KESTRUNE_EXE, log_dir=work)
        window = harness.wait_window(harness.MAIN_CAPTION, process=self.program)
        self.box = window.find(cls="ListBox")

    def open(self, playlist):
        harness = self.harness
        harness.click(*self.box.client_point(30, 8))   # the list takes the keys
        time.sleep(0.6)
        self.menu(4)
        harness.xdotool("key", "Return")
        harness.wait_window("Открыть плейлист", timeout=20)
        harness.type_text(harness.wine_path(playlist))
        harness.xdotool("key", "Return")
        wait_for(harness, self.watcher, self.box.hwnd, ENTRIES)

    def menu(self, downs):
        """The context menu through the menu key, with the pointer away (under the pointer, its
        first item would start highlighted), and the item `downs` Down keys from the top."""
        self.harness.move(0, 0)
        self.harness.xdotool("key", "shift+F10")
        time.sleep(1.0)
        self.harness.xdotool("key", "--delay", 30, *["Down"] * downs)

    def step(self, name):
        harness = self.harness
        # Read once, with the list empty: a reader of the windows takes long over 100,000 lines.
        harness.click(*self.box.client_point(10, 4))
        wait_for(harness, self.watcher, self.box.hwnd, 0, "selected")
        if name == "move":
            elapsed = timed_key(harness, self.program, self.watcher, self.box.hwnd, "alt+Down", 1, "selected")
        else:
            self.menu(self.DOWNS[name])
            wanted = ENTRIES - (REPEATS if name == "repeats" else MISSING)
            elapsed = timed_key(harness, self.program, self.watcher, self.box.hwnd, "Return", wanted, "exact")
        harness.key("ctrl+z")
        wait_for(harness, self.watcher, self.box.hwnd, ENTRIES)
        time.sleep(0.6)   # the next click is no double click
        return elapsed

    def close(self):
        self.program.kill()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=3)
    wine_rig.add_exe_option(parser)
    args = parser.parse_args()

    build, harness, environment = wine_rig.prepare(args)
    work = Path(tempfile.mkdtemp(prefix="kestrune-bench-tidy-"))
    watcher = build / "bench" / "list_watch.exe"
    steps = ("repeats", "missing", "move")
    times = {(who, step): [] for who in ("bare", "kestrune") for step in steps}
    try:
        playlist, names = write_lists(harness, work)
        kestrune = Kestrune(harness, watcher, work)
        bare = Bare(harness, watcher, build / "bench" / "bare_tidy.exe", playlist, names, work)
        try:
            kestrune.open(playlist)
            bare.fill()
            for _ in range(args.rounds):
                for step in steps:
                    times["bare", step].append(bare.step(step))
                    times["kestrune", step].append(kestrune.step(step))
        finally:
            bare.close()
            kestrune.close()
        print("tidy_wine: %d entries, %d repeats, %d missing; Kestrune.exe against bare_tidy.exe, "
              "%d alternating rounds" % (ENTRIES, REPEATS, MISSING, args.rounds))
        goals = {"repeats": 1.2, "missing": 1.3, "move": 1.2}
        for step in steps:
            bare_median = wine_rig.median(times["bare", step])
            ours = wine_rig.median(times["kestrune", step])
            print("  %-8s bare %9.1f ms %s  Kestrune.exe %9.1f ms %s  ratio %7.2f (goal %.1f)"
                  % (step, bare_median * 1000, wine_rig.ms_list(times["bare", step]), ours * 1000,
                     wine_rig.ms_list(times["kestrune", step]), ours / bare_median, goals[step]))
        wine_rig.print_size(harness.KESTRUNE_EXE)
    finally:
        shutil.rmtree(work, ignore_errors=True)
        wine_rig.stop_environment(environment)


if __name__ == "__main__":
    main()
