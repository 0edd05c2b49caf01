"""Dropping files and folders on Kestrune's window fills the playlist: accepted files only,
folders scanned depth first, every line the file's name without its extension; and a folder of
every kind of track, in the letter cases users meet, plays."""

import os
import shutil
import unittest
from pathlib import Path

from harness import (DROP_ACCEPTED, MEDIA, E2ETestCase, HarnessError, click, drop_on, key, wait_until,
                     wine_path, wine_run)

# The extensions of tracks, compared in any letter case.
ACCEPTED = ("mp3", "wav", "wma", "flac", "ogg", "oga", "opus", "m4a", "aac")

LIST_BLUE = (139, 185, 235)
DISPLAY_HEIGHT, TRANSPORT_HEIGHT = 39, 40

LBS_SORT = 0x0002
LBS_MULTIPLESEL = 0x0008
LBS_OWNERDRAWFIXED = 0x0010
LBS_HASSTRINGS = 0x0040
LBS_OWNERDRAWVARIABLE = 0x0020
LBS_NOINTEGRALHEIGHT = 0x0100
LBS_EXTENDEDSEL = 0x0800
WS_VSCROLL = 0x00200000
WS_HSCROLL = 0x00100000
WS_BORDER = 0x00800000


def display_name(path):
    name = Path(path).name
    return name.rsplit(".", 1)[0] if "." in name else name


def accepted(name):
    return "." in name and name.rsplit(".", 1)[1].lower() in ACCEPTED


def wine_listing(folder):
    """The folder's entries in the order the system lists them to a Windows program: Wine's
    own "dir /b /a" (all attributes, no sort asked for). Wine does not hand on the unix
    directory order, so the order is asked of Wine itself."""
    done = wine_run("cmd", "/c", "dir", "/b", "/a", wine_path(folder))
    names = [line for line in done.stdout.decode("latin-1").split("\r\n") if line]
    assert sorted(names) == sorted(os.listdir(folder)), (names, os.listdir(folder))
    return names


def expected_scan(folder):
    """The lines a scan of `folder` adds: depth first in the system's listing order, names
    beginning with '.' skipped, only accepted extensions."""
    lines = []
    for name in wine_listing(folder):
        if name.startswith("."):
            continue
        path = os.path.join(folder, name)
        if os.path.isdir(path):
            lines += expected_scan(path)
        elif accepted(name):
            lines.append(display_name(name))
    return lines


def touch(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"")


class PlaylistDropTest(E2ETestCase):
    def start(self):
        self.player = self.start_player()
        return self.player.window, self.player.box

    def test_list_view_fills_between_the_panels_plain_and_unsorted(self):
        window, box = self.start()
        client = window.client
        self.assertEqual((box.rect.left, box.rect.right), (client.left, client.right))
        self.assertEqual(box.rect.top, client.top + DISPLAY_HEIGHT)
        self.assertEqual(box.rect.bottom, client.bottom - TRANSPORT_HEIGHT)
        self.assertIn("WS_EX_CLIENTEDGE", box.exstyle_names)
        self.assertTrue(box.style & LBS_NOINTEGRALHEIGHT)
        # Drawn by the program (to draw the playing line bold), the lines keep their strings.
        self.assertEqual(box.style & (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS), LBS_OWNERDRAWFIXED | LBS_HASSTRINGS)
        for bit in (LBS_SORT, LBS_MULTIPLESEL, LBS_EXTENDEDSEL, LBS_OWNERDRAWVARIABLE,
                    WS_BORDER, WS_HSCROLL, WS_VSCROLL):
            self.assertFalse(box.style & bit, hex(bit))
        shot = self.screenshot(box, "empty list")
        self.assertEqual(shot.pixel(box.rect.width // 2, box.rect.height // 2), LIST_BLUE)

        # Lines that do not fit bring the vertical scroll bar, in the order they came.
        folder = self.artifacts / "forty"
        for i in range(40):
            touch(folder / ("%02d z.mp3" % (39 - i)))
        expected = expected_scan(folder)
        self.assertEqual(drop_on(window, folder), DROP_ACCEPTED)
        self.assertEqual(self.player.wait_lines(40), expected)
        self.assertTrue(box.refreshed().style & WS_VSCROLL)

    def test_files_rejects_and_a_folder_tree_arrive_in_order(self):
        media = self.artifacts / "media"
        first, second = media / "First Song.01.mp3", media / "second.wav"
        rejected, shouted = media / "notes.wav.txt", media / "LOUD.WAV"
        for path in (first, second, rejected, shouted):
            touch(path)
        tree = media / "Album.2024"
        for relative in ("one.wma", "cover.txt", ".hidden.mp3", "disc 2/two.MP3", "disc 2/three.Mp3",
                         ".cache/never.mp3", "disc 2/deeper/four.wav", "disc 2/five.FLAC", "video.mp4"):
            touch(tree / relative)

        window, box = self.start()
        self.assertEqual(box.listbox.lines, [])
        expected = ["First Song.01", "LOUD"] + expected_scan(tree) + ["second"]
        self.assertEqual(sorted(expected_scan(tree)), ["five", "four", "one", "three", "two"])

        self.assertEqual(drop_on(window, first, rejected, shouted, tree, second), DROP_ACCEPTED)
        self.assertEqual(self.player.wait_lines(len(expected)), expected)
        self.assertEqual(box.refreshed().listbox.current, -1)   # adding selects nothing

    def test_a_259_character_path_arrives_whole(self):
        # 259 characters is the longest path the system's ANSI file calls take; cut to 258 it
        # would name x.mp, which does not exist, and nothing would be added.
        base = self.artifacts / "long"
        padding = 259 - len(wine_path(base / "x" / "x.mp3")) + 1
        folder = base
        while padding > 200:
            folder = folder / ("d" * 100)
            padding -= 101
        track = folder / ("d" * padding) / "x.mp3"
        self.assertEqual(len(wine_path(track)), 259)
        touch(track)

        window, box = self.start()
        self.assertEqual(drop_on(window, track), DROP_ACCEPTED)
        self.assertEqual(self.player.wait_lines(1), ["x"])

    def test_a_folder_of_2000_files_lists_every_accepted_one(self):
        folder = self.artifacts / "many"
        folder.mkdir(parents=True)
        kinds = ("mp3", "WAV", "wma", "Flac", "txt", "mp4")
        for i in range(2000):
            (folder / ("track %04d.%s" % (i, kinds[i % len(kinds)]))).write_bytes(b"")
        expected = expected_scan(folder)
        self.assertEqual(len(expected), 1334)   # four of every six kinds pass

        window, box = self.start()
        try:
            self.assertEqual(drop_on(window, folder), DROP_ACCEPTED)
        except HarnessError as error:
            # Wine answers the drop only once the program has handled it, and listing this many
            # lines takes longer than the drop tool waits; the lines below are the verdict.
            if "no XdndFinished" not in str(error):
                raise
        self.assertEqual(self.player.wait_lines(len(expected), timeout=120), expected)


# A folder of every device's kind and every kind the media framework plays, in the letter cases
# users meet: (name in the folder, committed tone, its pitch, the length the display shows).
KINDS = [("A.WAV", "pitch330-2s.wav", 330, "0 : 2"), ("b.Mp3", "pitch550-3s.mp3", 550, "0 : 3"),
         ("c.WMA", "pitch770-2s.wma", 770, "0 : 2"), ("d.flac", "pitch440-3s.flac", 440, "0 : 3"),
         ("e.ogg", "pitch660-3s.ogg", 660, "0 : 3"), ("f.opus", "pitch880-2s.opus", 880, "0 : 2"),
         ("g.m4a", "pitch990-2s.m4a", 990, "0 : 2")]


class EveryKindTest(E2ETestCase):
    def test_a_folder_of_every_kind_lists_and_plays_each_in_turn_at_its_pitch_and_length(self):
        folder = self.artifacts / "kinds"
        folder.mkdir(parents=True, exist_ok=True)
        for name, tone, _, _ in KINDS:
            shutil.copyfile(MEDIA / tone, folder / name)
        by_line = {display_name(name): (name, pitch, length) for name, _, pitch, length in KINDS}
        order = expected_scan(folder)
        self.assertEqual(sorted(order), sorted(by_line))

        player = self.start_player()
        player.drop(folder)
        self.assertEqual(player.wait_lines(len(KINDS)), order)
        shown = []   # (line, the length shown) while each line's tone sounds
        with self.recorder("kinds", window=0.1) as recorder:
            player.play_line(0)
            for index, line in enumerate(order):
                name, pitch, length = by_line[line]
                recorder.wait_tone(pitch, seconds=0.5)
                wait_until(lambda: (player.listbox().current, player.times()[1]) == (index, length),
                           lambda: "line %d (%s) current with its length %r shown; the display shows %r" % (
                               index, name, length, player.times()))
                shown.append((index, length))
                if name.endswith(".flac"):
                    # Left in the list seeks 5 s back, clamped at the start: the FLAC plays on for
                    # its whole length from there, which it had not left unseeked.
                    recorder.wait_tone(pitch, seconds=1.5)
                    click(*player.line_point(index))
                    keyed = recorder.elapsed()
                    key("Left")
                    recorder.wait_tone(pitch, seconds=2.3, since=keyed)
                if name.endswith(".ogg"):
                    full, half = player.hold_volume(recorder, 50, pitch)
                    self.assertAlmostEqual(half - full, -6.0, delta=1.5,
                                           msg="Ogg at full %.1f dBFS, held at 50 %.1f dBFS" % (full, half))
        self.assertEqual(shown, [(i, by_line[line][2]) for i, line in enumerate(order)])
        tones = recorder.recording.tones()
        wanted = [by_line[line][1] for line in order]
        found = []
        for pitch, _, _ in tones:
            if len(found) < len(wanted) and abs(pitch - wanted[len(found)]) <= wanted[len(found)] * 0.03:
                found.append(wanted[len(found)])
        self.assertEqual(found, wanted, "heard %r" % tones)
        # The seek: the FLAC's last run ends its whole length after the key, not what was left.
        flac = [tone for tone in tones if abs(tone[0] - 440) <= 440 * 0.03]
        self.assertAlmostEqual(flac[-1][2] - keyed, 3.0, delta=0.75, msg="the key at %.1f s, heard %r" % (keyed, tones))


if __name__ == "__main__":
    unittest.main()
