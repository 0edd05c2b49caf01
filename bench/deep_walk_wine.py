#!/usr/bin/env python3
"""Dropping a chain of nested one-letter folders with one track at the bottom on Kestrune.exe
under Wine, against a bare walk of the same chain with the system's listing calls
(bench/wine/bare_deep_walk.c), side by side in one run.

    bench/deep_walk_wine.py [--depth 1800] [--rounds 1]

Kestrune.exe is timed from the drop until the list box holds the track's line; the bare walk
from its start to its end, less its start-up on an empty folder. Under Wine each open of a
folder costs time in the square of its depth (the server resolves the whole unix path), so both
grow with the cube of the depth. Needs nothing set up: it builds what it runs and starts a
private environment when the shell has none.
"""

import argparse
import subprocess
import tempfile
import time
from pathlib import Path

import wine_rig


def timed_bare(harness, walker, folder):
    started = time.monotonic()
    done = subprocess.run(harness.wine_command() + [str(walker), harness.wine_path(folder)],
                          stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          check=True, timeout=900)
    return time.monotonic() - started, int(done.stdout.split()[-1])


def timed_drop(harness, work, chain):
    program = harness.Program(harness.KESTRUNE_EXE, log_dir=work)
    try:
        window = harness.wait_window(harness.MAIN_CAPTION, process=program)
        box = window.find(cls="ListBox")
        started = time.monotonic()
        try:
            harness.drop_on(window, chain)
        except harness.HarnessError as error:
            # Wine answers the drop once the program has handled it, long after the drop tool
            # has stopped waiting; the count says when it is done.
            if "no XdndFinished" not in str(error):
                raise
        listed = 0
        while listed < 1 and time.monotonic() - started < 900:
            try:
                listed = int(harness.inspector("count", box.hwnd))
            except harness.HarnessError:
                pass   # busy with the walk: it answers no message until the walk ends
            time.sleep(0.05)
        return time.monotonic() - started, listed, not program.exited()
    finally:
        program.kill()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--depth", type=int, default=1800)
    parser.add_argument("--rounds", type=int, default=1)
    args = parser.parse_args()

    build, harness, environment = wine_rig.prepare(drops=True)

    # Under /tmp, whose short path leaves room for the chain under the unix path limit; made and
    # removed by mkdir and rm, since Python's own recurse once per level.
    work = Path(tempfile.mkdtemp(prefix="kdeep-"))
    try:
        walker = build / "bench" / "bare_deep_walk.exe"
        chain = work / "chain"
        bottom = chain.joinpath(*(["a"] * args.depth))
        subprocess.run(["mkdir", "-p", str(bottom)], check=True)
        open(bottom / "t.mp3", "wb").close()
        empty = work / "empty"
        empty.mkdir()
        timed_bare(harness, walker, empty)   # warm the prefix
        start_up = min(timed_bare(harness, walker, empty)[0] for _ in range(3))

        bare, ours = [], []
        for _ in range(args.rounds):
            seconds, found = timed_bare(harness, walker, chain)
            bare.append(seconds - start_up)
            seconds, listed, alive = timed_drop(harness, work, chain)
            ours.append(seconds)
        print("deep_walk_wine: a chain of %d folders under Wine, %d round(s); the bare walk found %d file(s),"
              " Kestrune.exe listed %d line(s) and %s" % (args.depth, args.rounds, found, listed,
                                                          "stayed alive" if alive else "ENDED"))
        print("    bare_deep_walk.exe, median     %9.1f ms" % (wine_rig.median(bare) * 1000))
        print("    Kestrune.exe, median           %9.1f ms" % (wine_rig.median(ours) * 1000))
        print("    ratio Kestrune/bare            %9.2f" % (wine_rig.median(ours) / wine_rig.median(bare)))
    finally:
        subprocess.run(["rm", "-rf", str(work)], check=False)
        wine_rig.stop_environment(environment)


if __name__ == "__main__":
    main()
