"""Dropping files and folders on Kestrune's window fills the playlist: accepted files only,
folders scanned depth first, every line the file's name without its extension."""

import os
import subprocess
import unittest
from pathlib import Path

from harness import DROP_ACCEPTED, E2ETestCase, HarnessError, drop_on, wine_command, wine_path

ACCEPTED = ("mp3", "wav", "wma", "MP3")

LIST_BLUE = (139, 185, 235)
DISPLAY_HEIGHT, TRANSPORT_HEIGHT = 39, 40

LBS_SORT = 0x0002
LBS_MULTIPLESEL = 0x0008
LBS_OWNERDRAWFIXED = 0x0010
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
    return "." in name and name.rsplit(".", 1)[1] in ACCEPTED


def wine_listing(folder):
    """The folder's entries in the order the system lists them to a Windows program: Wine's
    own "dir /b /a" (all attributes, no sort asked for). Wine does not hand on the unix
    directory order, so the order is asked of Wine itself."""
    done = subprocess.run(wine_command() + ["cmd", "/c", "dir", "/b", "/a", wine_path(folder)],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=60, check=True)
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
        for bit in (LBS_SORT, LBS_MULTIPLESEL, LBS_EXTENDEDSEL, LBS_OWNERDRAWFIXED, LBS_OWNERDRAWVARIABLE,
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
        rejected = media / "notes.WAV"
        touch(first)
        touch(second)
        touch(rejected)
        tree = media / "Album.2024"
        for relative in ("one.wma", "cover.txt", ".hidden.mp3", "disc 2/two.MP3", "disc 2/three.Mp3",
                         ".cache/never.mp3", "disc 2/deeper/four.wav"):
            touch(tree / relative)

        window, box = self.start()
        self.assertEqual(box.listbox.lines, [])
        expected = ["First Song.01"] + expected_scan(tree) + ["second"]
        self.assertEqual(sorted(expected_scan(tree)), ["four", "one", "two"])

        self.assertEqual(drop_on(window, first, rejected, tree, second), DROP_ACCEPTED)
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
        kinds = ACCEPTED + ("txt", "Mp3")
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


if __name__ == "__main__":
    unittest.main()
