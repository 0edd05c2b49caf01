#!/usr/bin/env python3
"""CPU time of Kestrune.exe per second of wall time under Wine, idle and while it plays a WAV
and an MP3 from its playlist, against a bare MCI program (bench/wine/bare_mci_player.c: a
message loop, the file opened and played once, nothing polled) measured on the same files in
the same run. Prints figures; never fails a build.

    bench/playback_cpu_wine.py [--seconds 10]

The CPU time is the program's own process (every thread: MCI's decoding and output threads
included), read from /proc; the wineserver and the sound server are left out for both. Needs
the windows build (Kestrune.exe, the inspector), the native drop tool and sox. Without a
private environment in the shell it starts one in build/env/bench-playback and ends it.
"""

import argparse
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
CLOCK_TICK = os.sysconf("SC_CLK_TCK")


def environment():
    """The folder of an environment started here, or None when the shell has one."""
    if all(os.environ.get(n) for n in ("DISPLAY", "WINEPREFIX", "KESTRUNE_SINK", "XDG_RUNTIME_DIR")):
        return None
    folder = ROOT / "build" / "env" / "bench-playback"
    exports = subprocess.run([str(ROOT / "tests" / "env" / "start"), "--dir", str(folder)],
                             stdout=subprocess.PIPE, check=True, text=True).stdout
    for line in exports.splitlines():
        name, _, value = line.removeprefix("export ").partition("=")
        os.environ[name] = shlex.split(value)[0] if value else ""
    return folder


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

    started = environment()
    import harness   # reads the environment when it is used

    work = Path(tempfile.mkdtemp(prefix="kestrune-bench-"))
    try:
        exe = work / "bare_mci_player.exe"
        subprocess.run(["x86_64-w64-mingw32-gcc", "-O2", "-static", "-o", str(exe),
                        str(ROOT / "bench" / "wine" / "bare_mci_player.c"), "-lwinmm"], check=True)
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
        if started:
            subprocess.run([str(ROOT / "tests" / "env" / "stop"), "--dir", str(started)])


if __name__ == "__main__":
    main()
