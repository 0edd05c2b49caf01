#!/usr/bin/env python3
"""Dropping a folder tree of 10,000 files on Kestrune.exe under Wine: the time until the last
accepted line is listed, against a bare walk of the same tree with the system's listing calls
(Wine's own recursive "dir", less the cost of starting it on an empty folder). Prints figures;
never fails a build.

    bench/playlist_drop_wine.py [--folders 100] [--files 100]

Needs the windows build (Kestrune.exe, the inspector) and the native drop tool; the folders
come from KESTRUNE_BUILD_WINDOWS and KESTRUNE_BUILD_NATIVE as for the e2e suite. Without a
private environment in the shell it starts one in build/env/bench-playlist and ends it.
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

EXTENSIONS = ("mp3", "wav", "wma", "MP3", "txt")   # four in five pass


def start_environment():
    if all(os.environ.get(n) for n in ("DISPLAY", "WINEPREFIX", "KESTRUNE_SINK", "XDG_RUNTIME_DIR")):
        return None
    folder = ROOT / "build" / "env" / "bench-playlist"
    script = 'exports=$("$0" --dir "$1") && eval "$exports" && env -0'
    done = subprocess.run(["bash", "-c", script, str(ROOT / "tests" / "env" / "start"), str(folder)],
                          stdout=subprocess.PIPE, check=True)
    for pair in done.stdout.split(b"\0"):
        if b"=" in pair:
            name, value = pair.decode().split("=", 1)
            os.environ[name] = value
    return folder


def build_tree(root, folders, files):
    accepted = 0
    for f in range(folders):
        folder = root / ("album %d" % f)
        folder.mkdir(parents=True)
        for i in range(files):
            ext = EXTENSIONS[(f + i) % len(EXTENSIONS)]
            (folder / ("track %d.%s" % (i, ext))).write_bytes(b"")
            accepted += ext != "txt"
    return accepted


def timed_dir(harness, folder):
    command = harness.wine_command() + ["cmd", "/c", "dir", "/s", "/b", "/a", harness.wine_path(folder)]
    started = time.monotonic()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=300)
    return time.monotonic() - started


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--folders", type=int, default=100)
    parser.add_argument("--files", type=int, default=100)
    args = parser.parse_args()

    environment = start_environment()
    import harness   # reads the environment when it is used

    work = Path(tempfile.mkdtemp(prefix="kestrune-bench-"))
    program = None
    try:
        tree = work / "tree"
        accepted = build_tree(tree, args.folders, args.files)
        empty = work / "empty"
        empty.mkdir()
        timed_dir(harness, empty)   # warm the prefix
        baseline = min(timed_dir(harness, empty) for _ in range(3))
        walk = min(timed_dir(harness, tree) for _ in range(3)) - baseline

        program = harness.Program(harness.KESTRUNE_EXE, log_dir=work)
        window = harness.wait_window(harness.MAIN_CAPTION, process=program)
        box = window.find(cls="ListBox")
        started = time.monotonic()
        answered = None
        try:
            harness.drop_on(window, tree)
            answered = time.monotonic() - started
        except harness.HarnessError as error:
            # Wine answers the drop only after the program has handled it, so a slow drop
            # outlasts the drop tool's wait; the count below still says when it is done.
            if "no XdndFinished" not in str(error):
                raise
        listed = 0
        while time.monotonic() - started < 600:
            listed = int(harness.inspector("count", box.hwnd))
            if listed >= accepted:
                break
            time.sleep(0.05)
        drop = time.monotonic() - started

        print("playlist_drop (Kestrune.exe under Wine): %d files, %d of %d accepted lines listed"
              % (args.folders * args.files, listed, accepted))
        print("  bare walk (dir /s, less start-up) %9.1f ms" % (walk * 1000))
        if answered is not None:
            print("  drop answered by the program      %9.1f ms" % (answered * 1000))
        print("  drop to last line listed          %9.1f ms" % (drop * 1000))
        print("  ratio drop/walk                   %9.1f" % (drop / walk if walk > 0 else 0.0))
    finally:
        if program:
            program.kill()
        shutil.rmtree(work, ignore_errors=True)
        if environment:
            subprocess.run([str(ROOT / "tests" / "env" / "stop"), "--dir", str(environment)])


if __name__ == "__main__":
    main()
