#!/usr/bin/env python3
"""CPU time of Kestrune.exe per second of wall time under Wine, idle and while it plays a WAV,
an MP3 and a WMA from its playlist, against a bare MCI program (bench/wine/bare_mci_player.c:
a message loop, the file opened and played once, nothing polled) measured on the same files in
the same run: the two take turns, round after round, and each figure is the median of the
rounds. Prints figures; never fails a build.

    bench/playback_cpu_wine.py [--seconds 10] [--rounds 5] [--exe OTHER.exe]

The CPU time is the program's own process (every thread: MCI's decoding and output threads
included), read from /proc; the wineserver and the sound server are left out for both. Needs
sox, lame and ffmpeg; it builds what it runs and starts a private environment when the shell has
none.
"""

import argparse
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

import wine_rig

def rate(program, seconds):
    """CPU seconds per wall second of a running program over the next `seconds`."""
    pid = program.process.pid
    if program.exited():
        raise RuntimeError("%s ended with code %s before it was measured; its output: %s" %
                           (program.name, program.returncode, program.last_output()))
    cmdline = Path("/proc/%d/cmdline" % pid).read_bytes()
    if program.name.encode() not in cmdline:
        raise RuntimeError("pid %d is not %s: %r" % (pid, program.name, cmdline))
    cpu0, wall0 = wine_rig.cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return (wine_rig.cpu_seconds(pid) - cpu0) / (time.monotonic() - wall0)


def bare(harness, exe, work, seconds, track=None):
    program = harness.Program(exe, [harness.wine_path(track)] if track else [], log_dir=work)
    try:
        time.sleep(2.0)   # start-up, and the device's open
        return rate(program, seconds)
    finally:
        program.kill()


def kestrune(harness, work, seconds, track=None, seconds_long=0):
    program = harness.Program(harness.KESTRUNE_EXE, log_dir=work)
    try:
        time.sleep(2.0)
        window = harness.wait_window(harness.MAIN_CAPTION, process=program)
        if track:
            box = window.find(cls="ListBox")
            harness.drop_on(box, track)
            deadline = time.monotonic() + 20
            while not box.listbox.lines and time.monotonic() < deadline:
                time.sleep(0.2)
                box = box.refreshed()
            # A double click lost at start-up would leave it idle: the display shows the
            # track's length once it plays.
            for _ in range(3):
                harness.double_click(*box.line_point(0))
                time.sleep(1.0)
                if any(w.text.endswith(" : %d" % seconds_long) for w in window.refreshed().walk()):
                    break
            else:
                raise RuntimeError("Kestrune.exe did not start the track")
        return rate(program, seconds)
    finally:
        program.kill()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--rounds", type=int, default=5)
    wine_rig.add_exe_option(parser)
    args = parser.parse_args()

    build, harness, environment = wine_rig.prepare(args, drops=True)

    exe = build / "bench" / "bare_mci_player.exe"
    work = Path(tempfile.mkdtemp(prefix="kestrune-bench-"))
    try:
        # Both tracks outlast a measurement, so neither program ends or advances during one.
        length = int(args.seconds) + 10
        wav = work / "tone.wav"
        subprocess.run(["sox", "-D", "-n", "-r", "11025", "-c", "1", "-b", "16", str(wav), "synth", str(length),
                        "sine", "440", "vol", "0.5"], check=True)
        mp3 = work / "tone.mp3"
        subprocess.run(["lame", "--quiet", "-m", "m", "-b", "32", "--resample", "22.05", str(wav), str(mp3)], check=True)
        wma = work / "tone.wma"
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-i", str(wav), "-c:a", "wmav2", "-b:a", "32k", "-ac", "1",
                        "-ar", "22050", str(wma)], check=True)

        print("playback_cpu (under Wine): CPU ms per wall second over %.0f s, the program's own process, "
              "median of %d alternated rounds" % (args.seconds, args.rounds))
        print("  %-14s %12s %12s %8s  %s" % ("", "bare MCI", "Kestrune", "ratio", "(rounds, bare/Kestrune)"))
        for name, track in (("idle", None), ("playing WAV", wav), ("playing MP3", mp3), ("playing WMA", wma)):
            rounds = [(bare(harness, exe, work, args.seconds, track), kestrune(harness, work, args.seconds, track, length))
                      for _ in range(args.rounds)]
            bare_rate = wine_rig.median([b for b, _ in rounds])
            ours = wine_rig.median([k for _, k in rounds])
            ratio = "%8.2f" % (ours / bare_rate) if bare_rate > 0 else "     n/a"
            goal = "" if track is None else "  (goal 1.1)"
            print("  %-14s %12.1f %12.1f %s%s  (%s)" % (name, bare_rate * 1000, ours * 1000, ratio, goal,
                  ", ".join("%.0f/%.0f" % (b * 1000, k * 1000) for b, k in rounds)), flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
        wine_rig.stop_environment(environment)


if __name__ == "__main__":
    main()
