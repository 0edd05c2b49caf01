#!/usr/bin/env python3
"""Dropping a folder tree on Kestrune.exe under Wine, against a bare program that does the
least the same drop needs (bench/wine/bare_drop.c: FindFirstFileA walk, the attributes of each
media file, each name added to a list box), side by side in one run, alternating. A second
figure compares with the bare program taking the attributes from the listing, as Kestrune.exe
does, so it reads nothing per file beyond the listing.

    bench/drop_wine.py [--rounds 3] [--sizes 10000,40000]

A tree of N files is N/1000 top folders of 20 folders of 50 files each (40,000 files: 40 by
20 folders), four in five with an accepted extension. Each program is started once per size,
and each round drops the tree on a fresh list: the time is from the drop to the moment the
list box answers with every accepted line in it (bench/wine/list_watch.c asks from inside
Wine; a program busy with the drop answers only when it is done). Prints the medians, their
ratio, and Kestrune.exe's size. Needs nothing set up: it builds what it runs and starts a
private environment when the shell has none.
"""

import argparse
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

import wine_rig

EXTENSIONS = ("mp3", "wav", "wma", "MP3", "txt")   # four in five pass


def build_tree(root, files):
    accepted = 0
    tops = max(1, files // 1000)
    for t in range(tops):
        for s in range(20):
            folder = root / ("artist %d" % t) / ("album %d" % s)
            folder.mkdir(parents=True)
            for i in range(50):
                ext = EXTENSIONS[(t + s + i) % len(EXTENSIONS)]
                (folder / ("track %d.%s" % (i, ext))).write_bytes(b"")
                accepted += ext != "txt"
    return tops * 20 * 50, accepted


class Subject:
    """One program under test, started with a fresh list for each drop."""

    def __init__(self, harness, name, exe, caption, work, args=()):
        self.harness, self.name, self.exe, self.caption, self.work = harness, name, exe, caption, work
        self.args = args
        self.program = None

    def start(self):
        self.program = self.harness.Program(self.exe, args=self.args, log_dir=self.work)
        self.window = self.harness.wait_window(self.caption, process=self.program)
        self.box = self.window.find(cls="ListBox")

    def stop(self):
        if self.program:
            self.program.kill()
            self.program = None

    def drop(self, tree, accepted, watcher):
        """Seconds from the drop to the last accepted line listed."""
        watch = subprocess.Popen(self.harness.wine_command() + [str(watcher), str(self.box.hwnd), str(accepted)],
                                 stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        try:
            if watch.stdout.readline().strip() != b"ready":
                raise RuntimeError("the list watcher did not start for %s" % self.name)
            # The drop tool runs beside the watcher instead of being waited for: it ends only
            # when Wine answers the drop, after the program has handled it, and a wait for a
            # process polls in steps that double up to 50 ms, which would round the figure.
            x, y = self.window.client.center
            started = time.monotonic()
            drop = subprocess.Popen([str(self.harness.XDND_DROP), str(x), str(y), str(tree)],
                                    stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            line = watch.stdout.readline().split()
            elapsed = time.monotonic() - started
            # Exit 1 is a drop tool that gave up waiting for Wine's answer to a long drop; the
            # watcher still said when the list was full.
            if drop.wait(60) not in (0, 1):
                raise RuntimeError("the drop on %s was not taken" % self.name)
            if not line or line[0] != b"done" or int(line[1]) < accepted:
                raise RuntimeError("%s listed %s of %d lines" % (self.name, line, accepted))
            return elapsed
        finally:
            watch.wait(30)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--sizes", default="10000,40000")
    wine_rig.add_exe_option(parser)
    args = parser.parse_args()

    build, harness, environment = wine_rig.prepare(args, drops=True)

    work = Path(tempfile.mkdtemp(prefix="kestrune-bench-"))
    watcher = build / "bench" / "list_watch.exe"
    try:
        print("drop_wine: Kestrune.exe against bare_drop.exe under Wine, %d alternating rounds" % args.rounds)
        for size in (int(s) for s in args.sizes.split(",")):
            tree = work / ("tree-%d" % size)
            files, accepted = build_tree(tree, size)
            bare_exe = build / "bench" / "bare_drop.exe"
            subjects = [Subject(harness, "bare", bare_exe, "bare drop", work),
                        Subject(harness, "walk", bare_exe, "bare drop", work, ["--listing-attributes"]),
                        Subject(harness, "kestrune", harness.KESTRUNE_EXE, harness.MAIN_CAPTION, work)]
            times = {s.name: [] for s in subjects}
            # One drop first that counts for nothing, so no round pays for a cold file cache.
            subjects[0].start()
            try:
                subjects[0].drop(tree, accepted, watcher)
            finally:
                subjects[0].stop()
            for _ in range(args.rounds):
                for subject in subjects:
                    # A fresh program for each drop, so every round appends to an empty list.
                    subject.start()
                    try:
                        times[subject.name].append(subject.drop(tree, accepted, watcher))
                    finally:
                        subject.stop()
            bare = wine_rig.median(times["bare"])
            walk = wine_rig.median(times["walk"])
            ours = wine_rig.median(times["kestrune"])
            print("  %d files (%d accepted)" % (files, accepted))
            print("    bare_drop.exe, median          %9.1f ms  %s" % (bare * 1000, wine_rig.ms_list(times["bare"])))
            print("    the same, listing attributes   %9.1f ms  %s" % (walk * 1000, wine_rig.ms_list(times["walk"])))
            print("    Kestrune.exe, median           %9.1f ms  %s" % (ours * 1000, wine_rig.ms_list(times["kestrune"])))
            print("    ratio Kestrune/bare            %9.2f  (goal 1.3)" % (ours / bare))
            print("    ratio Kestrune/listing bare    %9.2f" % (ours / walk))
            shutil.rmtree(tree, ignore_errors=True)
        wine_rig.print_size(harness.KESTRUNE_EXE)
    finally:
        shutil.rmtree(work, ignore_errors=True)
        wine_rig.stop_environment(environment)


if __name__ == "__main__":
    main()
