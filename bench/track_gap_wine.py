#!/usr/bin/env python3
"""The silence between two tracks under Wine, measured on the recording of the sound sink:
Kestrune.exe started with two 1.5-second tones on its command line, against the bare program
(tests/e2e/tools/bare_gap.c) that plays the first through MCI, reads the device's mode every 5 ms
and at its end opens and plays the second; and against the same program with the second
opened before the first plays (what opening ahead could save at most). The three take turns,
round after round, for WAV and for MP3; each figure is the median of the rounds. Goal: at most
1.2 times the bare program that opens the second at the end, plus 10 ms. Prints figures; never
fails a build.

    bench/track_gap_wine.py [--rounds 5] [--exe OTHER.exe]

Needs sox and lame; it builds what it runs and starts a private environment when the shell has
none.
"""

import argparse
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

import wine_rig

TONE = 1.5


def measure(harness, work, name, exe, args):
    """The silence between the two tones the program plays, in seconds, from the recording."""
    with harness.Recorder(work / ("%s.wav" % name), window=harness.GAP_WINDOW) as recorder:
        program = harness.Program(exe, args, log_dir=work)
        try:
            return harness.wait_track_gap(recorder, program, TONE)
        finally:
            program.kill()
            time.sleep(0.5)   # the sink falls silent before the next program starts


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=5)
    wine_rig.add_exe_option(parser)
    args = parser.parse_args()

    build, harness, environment = wine_rig.prepare(args)
    bare = harness.BARE_GAP_EXE
    work = Path(tempfile.mkdtemp(prefix="kestrune-gap-"))
    try:
        tones = {}
        for pitch in (440, 660):
            wav = work / ("tone%d.wav" % pitch)
            subprocess.run(["sox", "-D", "-n", "-r", "44100", "-c", "1", "-b", "16", str(wav), "synth", str(TONE),
                            "sine", str(pitch), "vol", "0.5"], check=True)
            mp3 = work / ("tone%d.mp3" % pitch)
            subprocess.run(["lame", "--quiet", "-m", "m", "-b", "64", str(wav), str(mp3)], check=True)
            tones.setdefault("WAV", []).append(wav)
            tones.setdefault("MP3", []).append(mp3)

        print("track_gap (under Wine): silence between two %.1f s tones on the recording, ms, median of %d "
              "alternated rounds" % (TONE, args.rounds))
        wine_rig.print_size(harness.KESTRUNE_EXE)
        print("  %-5s %14s %14s %10s %7s %7s  %s" % ("", "bare, at end", "bare, ahead", "Kestrune", "ratio", "goal",
                                                    "(rounds: at end/ahead/Kestrune)"))
        for kind, (first, second) in tones.items():
            paths = [harness.wine_path(first), harness.wine_path(second)]
            rounds = []
            for r in range(args.rounds):
                rounds.append((measure(harness, work, "bare-end-%s-%d" % (kind, r), bare, ["end"] + paths),
                               measure(harness, work, "bare-ahead-%s-%d" % (kind, r), bare, ["ahead"] + paths),
                               measure(harness, work, "kestrune-%s-%d" % (kind, r), harness.KESTRUNE_EXE, paths)))
            at_end = wine_rig.median([a for a, _, _ in rounds])
            ahead = wine_rig.median([b for _, b, _ in rounds])
            ours = wine_rig.median([k for _, _, k in rounds])
            goal = 1.2 * at_end + 0.010
            print("  %-5s %14.0f %14.0f %10.0f %7.2f %7.0f  (%s)%s" % (
                kind, at_end * 1000, ahead * 1000, ours * 1000, ours / at_end if at_end > 0 else float("nan"),
                goal * 1000, ", ".join("%.0f/%.0f/%.0f" % (a * 1000, b * 1000, k * 1000) for a, b, k in rounds),
                "" if ours <= goal else "  over the goal"), flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
        wine_rig.stop_environment(environment)


if __name__ == "__main__":
    main()
