#!/usr/bin/env python3
"""CPU time of Kestrune.exe per second of wall time under Wine, idle and while it plays a WAV
and an MP3 from its playlist, against a bare MCI program (bench/wine/bare_mci_player.c: a
message loop, the file opened and played once, nothing polled) measured on the same files in
the same run. Prints figures; never fails a build.

    bench/playback_cpu_wine.py [--seconds 10]

The CPU time is the program's own process (every thread: MCI's decoding and output threads
included), read from /proc; the wineserver and the sound server are left out for both. Needs
sox and lame; it builds what it runs and starts a private environment when the shell has
none.
"""

import argparse
import os
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

import wine_rig

CLOCK_TICK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    fields = Path("/proc/%d/stat" % pid).read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICK   # utime, stime


def rate(program, seconds):
    """CPU seconds per wall second of a running program over the next `seconds`."""
    pid = program.process.pid
    cmdline = Path("/proc/%d/cmdline" % pid).read_bytes()
    if program.name.encode() not in cmdline:
        raise RuntimeError("pid %d is not %s: %r" % (pid, program.name, cmdline))
    cpu0, wall0 = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pid) - cpu0) / (time.monotonic() - wall0)


def bare(harness, exe, work, seconds, track=None):
    program = harness.Program(exe, [harness.wine_path(track)] if track else [], log_dir=work)
    try:
        time.sleep(2.0)   # start-up, and the device's open
        return rate(program, seconds)
    finally:
        program.kill()


def kestrune(harness, work, seconds, track=None):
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
            harness.double_click(*box.line_point(0))
            time.sleep(1.0)
        return rate(program, seconds)
    finally:
        program.kill()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seconds", type=float, default=10.0)
    args = parser.parse_args()

    build = wine_rig.build_windows_tools()
    wine_rig.build_native_drop_tool()
    started = wine_rig.start_environment()
    import harness   # reads the environment when it is used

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

        print("playback_cpu (under Wine): CPU ms per wall second over %.0f s, the program's own process"
              % args.seconds)
        print("  %-14s %12s %12s %8s" % ("", "bare MCI", "Kestrune", "ratio"))
        for name, track in (("idle", None), ("playing WAV", wav), ("playing MP3", mp3)):
            bare_rate = bare(harness, exe, work, args.seconds, track)
            ours = kestrune(harness, work, args.seconds, track)
            ratio = "%8.1f" % (ours / bare_rate) if bare_rate > 0 else "     n/a"
            print("  %-14s %12.1f %12.1f %s" % (name, bare_rate * 1000, ours * 1000, ratio), flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
        wine_rig.stop_environment(started)


if __name__ == "__main__":
    main()
