#!/usr/bin/env python3
"""Start-up of Kestrune.exe under Wine, against a bare Win32 window program
(bench/wine/bare_window.c: register a class, create and show one window), both static, in the
same prefix, side by side in one run with the runs alternated.

    bench/startup_wine.py [--rounds 15]

Each run is timed from inside Wine by bench/wine/start_watch.c, from CreateProcess to the
program's window being visible, and the window is then closed. Prints the medians, their ratio
and Kestrune.exe's size. Needs nothing set up: it builds what it runs and starts a private
environment when the shell has none.
"""

import argparse
import subprocess

import wine_rig


def timed_start(harness, watcher, caption, exe):
    done = subprocess.run(harness.wine_command() + [str(watcher), caption, harness.wine_path(exe)],
                          stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    words = done.stdout.split()
    if done.returncode != 0 or len(words) != 2 or words[0] != b"visible":
        raise RuntimeError("start_watch failed for %s: %s %s" % (exe, done.stdout, done.stderr))
    return float(words[1]) / 1000.0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=15)
    wine_rig.add_exe_option(parser)
    args = parser.parse_args()

    build, harness, environment = wine_rig.prepare(args)

    watcher = build / "bench" / "start_watch.exe"
    subjects = [("bare", "bare window", build / "bench" / "bare_window.exe"),
                ("kestrune", harness.MAIN_CAPTION, harness.KESTRUNE_EXE)]
    try:
        harness.forget_kept_state()   # a first start: no list kept from an earlier benchmark
        for _, caption, exe in subjects:   # one start each to warm the prefix and the file cache
            timed_start(harness, watcher, caption, exe)
        times = {name: [] for name, _, _ in subjects}
        for _ in range(args.rounds):
            for name, caption, exe in subjects:
                times[name].append(timed_start(harness, watcher, caption, exe))
        bare = wine_rig.median(times["bare"])
        ours = wine_rig.median(times["kestrune"])
        print("startup_wine: launch to visible window under Wine, %d alternating rounds" % args.rounds)
        print("  bare_window.exe, median            %9.1f ms  (%.0f to %.0f)"
              % (bare * 1000, min(times["bare"]) * 1000, max(times["bare"]) * 1000))
        print("  Kestrune.exe, median               %9.1f ms  (%.0f to %.0f)"
              % (ours * 1000, min(times["kestrune"]) * 1000, max(times["kestrune"]) * 1000))
        print("  ratio Kestrune/bare                %9.2f  (goal 1.2)" % (ours / bare))
        wine_rig.print_size(harness.KESTRUNE_EXE)
    finally:
        wine_rig.stop_environment(environment)


if __name__ == "__main__":
    main()
