#!/usr/bin/env python3
"""A burst of clicks on next in Kestrune.exe under Wine, against a bare MCI program that sends
the same commands for the same files (bench/wine/bare_mci_burst.c), side by side in one run,
alternating. A list of 15 short WAV tracks; the first plays, and a second later next is clicked
15 times, 50 ms apart. Each next pauses and closes the WAV device (waiting) and opens the next
track, so the clicks queue behind the device's work. The time runs from the first tone heard on the
sound sink to the start of the last one: the first tone that plays to its end, since each
before it is cut by the next step (the tracks differ in pitch, and Wine leaves no gap between
them). Prints the medians and their ratio.

    bench/click_burst_wine.py [--rounds 3] [--exe OTHER.exe]

Needs sox; it builds what it runs and starts a private environment when the shell has none.
"""

import argparse
import array
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

import wine_rig

TRACKS = 15
CLICKS = 15
TONE_SECONDS = 3.0
DELAY_MS = 1000      # from the first play to the first click
INTERVAL_MS = 50
WINDOW = 0.1         # seconds per level and pitch reading
RATE = 8000


def make_tracks(work):
    tracks = []
    for i in range(TRACKS):
        track = work / ("track %02d.wav" % i)
        subprocess.run(["sox", "-D", "-n", "-r", "11025", "-c", "1", "-b", "16", str(track), "synth", str(TONE_SECONDS),
                        "sine", str(300 + 40 * i), "vol", "0.5"], check=True)
        tracks.append(track)
    return tracks


def tone_runs(path, threshold_db=-40.0, tolerance_hz=12):
    """[start, end] seconds of each run of one pitch in a recording, louder than the threshold."""
    raw = subprocess.run(["sox", "-D", "--ignore-length", str(path), "-t", "raw", "-e", "signed", "-b", "16", "-c", "1",
                          "-r", str(RATE), "-"], stdout=subprocess.PIPE, check=True).stdout
    samples = array.array("h")
    samples.frombytes(raw[:len(raw) // 2 * 2])
    step = int(RATE * WINDOW)
    floor = (32768 * 10 ** (threshold_db / 20)) ** 2
    runs = []   # [pitch, start, end]
    for i in range(0, len(samples) - step + 1, step):
        chunk = samples[i:i + step]
        if sum(s * s for s in chunk) / step <= floor:
            continue
        # A pure tone crosses zero twice a period.
        pitch = sum(1 for a, b in zip(chunk, chunk[1:]) if (a < 0) != (b < 0)) / 2 / WINDOW
        t = i / RATE
        if runs and abs(runs[-1][0] - pitch) <= tolerance_hz and t - runs[-1][2] < WINDOW / 2:
            runs[-1][2] = t + WINDOW
        else:
            runs.append([pitch, t, t + WINDOW])
    return runs


def burst_time(recording):
    """Seconds from the first sound to the start of the first tone after it heard whole."""
    runs = tone_runs(recording)
    whole = [start for _, start, end in runs[1:] if end - start >= TONE_SECONDS * 0.8]
    if not runs or not whole:
        raise RuntimeError("no first tone and last tone in %s: %r" % (recording, runs))
    return whole[0] - runs[0][1]


def record_while(harness, path, action, seconds):
    recorder = harness.Recorder(path)
    with recorder:
        action()
        time.sleep(seconds)
    return burst_time(path)


def time_bare(harness, exe, tracks, work, n):
    args = [DELAY_MS, INTERVAL_MS, CLICKS] + [harness.wine_path(t) for t in tracks]
    program = None

    def start():
        nonlocal program
        program = harness.Program(exe, args, log_dir=work)

    try:
        return record_while(harness, work / ("bare-%d.wav" % n), start, listen_seconds())
    finally:
        if program:
            program.kill()


def time_kestrune(harness, tracks, work, n):
    program = harness.Program(harness.KESTRUNE_EXE, log_dir=work)
    try:
        time.sleep(2.0)   # an inspector started with the program can stall Wine's start-up
        window = harness.wait_window(harness.MAIN_CAPTION, process=program)
        box = window.find(cls="ListBox")
        harness.drop_on(box, *tracks)
        deadline = time.monotonic() + 20
        while len(box.listbox.lines) < len(tracks) and time.monotonic() < deadline:
            time.sleep(0.2)
            box = box.refreshed()
        strip = [w for w in window.children if w.cls == "KestruneChild" and w.rect.height == 40][0]
        next_button = sorted(strip.find_all(cls="Button"), key=lambda w: w.rect.left)[-1]
        line = box.line_point(0)
        harness.move(*next_button.rect.center)   # the pointer rests on next before the first tone

        def play_and_burst():
            harness.xdotool("mousemove", *line, "click", "--repeat", 2, "--delay", 80, 1)
            time.sleep(DELAY_MS / 1000)
            harness.xdotool("mousemove", *next_button.rect.center, "click", "--repeat", CLICKS,
                            "--delay", INTERVAL_MS, 1)

        return record_while(harness, work / ("kestrune-%d.wav" % n), play_and_burst, listen_seconds())
    finally:
        program.kill()


def listen_seconds():
    # Room for each step's close and open even where a close plays out what the device queued
    # (up to 0.7 s a step under Wine), and more on a loaded machine.
    return DELAY_MS / 1000 + CLICKS * 1.5 + TONE_SECONDS + 2


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=3)
    wine_rig.add_exe_option(parser)
    args = parser.parse_args()

    build, harness, environment = wine_rig.prepare(args, drops=True)

    work = Path(tempfile.mkdtemp(prefix="kestrune-bench-burst-"))
    bare_exe = build / "bench" / "bare_mci_burst.exe"
    try:
        tracks = make_tracks(work)
        times = {"bare": [], "kestrune": []}
        for n in range(args.rounds):
            times["bare"].append(time_bare(harness, bare_exe, tracks, work, n))
            times["kestrune"].append(time_kestrune(harness, tracks, work, n))
        median = {name: wine_rig.median(values) for name, values in times.items()}
        print("click_burst_wine: %d clicks on next %d ms apart through %d WAV tracks, first tone to last, "
              "Kestrune.exe against bare_mci_burst.exe, %d alternating rounds"
              % (CLICKS, INTERVAL_MS, TRACKS, args.rounds))
        print("  bare_mci_burst.exe, median         %9.1f ms  %s" % (median["bare"] * 1000, wine_rig.ms_list(times["bare"])))
        print("  Kestrune.exe, median               %9.1f ms  %s"
              % (median["kestrune"] * 1000, wine_rig.ms_list(times["kestrune"])))
        print("  ratio Kestrune/bare                %9.2f  (goal 1.3)" % (median["kestrune"] / median["bare"]))
    finally:
        shutil.rmtree(work, ignore_errors=True)
        wine_rig.stop_environment(environment)


if __name__ == "__main__":
    main()
