#!/usr/bin/env python3
"""One entry's tags read under Wine, as a line's tooltip reads them, against a bare program that
opens the file, reads its first 4 KB and closes it (bench/wine/tag_read.cpp): for an MP3 whose
ID3v2.3 tag holds a 5 MB picture before its title, and for the same tag unsynchronised as a
whole, which must be read whole to be undone (reported, not held to the ratio of the first).

    bench/tag_read_wine.py [--rounds 15]

Needs nothing set up: it builds what it runs and starts a private environment when the shell
has none.
"""

import argparse
import struct
import subprocess
import tempfile
from pathlib import Path

import wine_rig


def id3v23(frames, flags=0):
    size = len(frames)
    return b"ID3\x03\0" + bytes([flags, (size >> 21) & 0x7F, (size >> 14) & 0x7F, (size >> 7) & 0x7F, size & 0x7F]) + frames


def frame(name, body):
    return name + struct.pack(">I", len(body)) + b"\0\0" + body


def unsynchronised(data):
    return data.replace(b"\xff", b"\xff\x00")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=15)
    args = parser.parse_args()

    build, harness, environment = wine_rig.prepare()
    tone = (wine_rig.ROOT / "tests" / "media" / "tone440-2s.mp3").read_bytes()
    # A picture of 5 MB whose bytes hold false syncs, as a JPEG's do.
    picture = frame(b"APIC", b"\0image/jpeg\0\x03\0" + bytes(range(256)) * (5 * 4096))
    frames = picture + frame(b"TIT2", b"\0After the picture") + frame(b"TPE1", b"\0Bench") + frame(b"TALB", b"\0Tags")
    try:
        with tempfile.TemporaryDirectory(prefix="kestrune-tags-") as folder:
            files = [Path(folder) / "picture first.mp3", Path(folder) / "unsynchronised.mp3"]
            files[0].write_bytes(id3v23(frames) + tone)
            files[1].write_bytes(id3v23(unsynchronised(frames), 0x80) + tone)
            done = subprocess.run(harness.wine_command() + [str(build / "bench" / "tag_read.exe"), str(args.rounds)]
                                  + [harness.wine_path(f) for f in files],
                                  stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, timeout=900, check=True)
            print(done.stdout.decode(errors="replace").rstrip())
    finally:
        wine_rig.stop_environment(environment)


if __name__ == "__main__":
    main()
