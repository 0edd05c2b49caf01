#!/usr/bin/env python3
"""The kept state's write under Wine against a menu save of the same list, through the Windows
backend's crash-safe writer (bench/wine/kept_state_write.cpp), for lists of 40,000 and 100,000
entries: what a change to the list costs the window beside what the user's own save costs.

    bench/kept_state_wine.py [--rounds 9]

Needs nothing set up: it builds what it runs and starts a private environment when the shell
has none.
"""

import argparse
import subprocess
import tempfile

import wine_rig


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=9)
    args = parser.parse_args()

    build, harness, environment = wine_rig.prepare()
    try:
        with tempfile.TemporaryDirectory(prefix="kestrune-kept-") as folder:
            for entries in (40000, 100000):
                done = subprocess.run(harness.wine_command() + [str(build / "bench" / "kept_state_write.exe"),
                                                                harness.wine_path(folder), str(entries), str(args.rounds)],
                                      stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, timeout=600, check=True)
                print(done.stdout.decode().rstrip())
    finally:
        wine_rig.stop_environment(environment)


if __name__ == "__main__":
    main()
