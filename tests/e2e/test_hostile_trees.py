"""Trees a new user may drop on Kestrune.exe: names outside the system's code page, folder links
that lead back up the tree, and a chain of folders deeper than a thread's stack could recurse.
Each once lost tracks or the whole playlist."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest
from collections import Counter
from pathlib import Path

import test_context_menu as context_menu
from harness import (answer_file_dialog, DROP_ACCEPTED, MAIN_CAPTION, MEDIA, E2ETestCase, HarnessError, ToolStalled, WindowBusy,
                     click, drop_on, inspector, press, release, wait_gone, wait_window, wine_path)


def touch(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"")


def line_of(name):
    return name.rsplit(".", 1)[0]


class HostileTreesTest(E2ETestCase):
    def start(self):
        self.player = self.start_player()
        return self.player.program, self.player.window, self.player.box

    def drop_slow(self, window, *paths):
        """A drop whose handling may outlast the drop tool's wait for Wine's answer."""
        try:
            self.assertEqual(drop_on(window, *paths), DROP_ACCEPTED)
        except HarnessError as error:
            if "no XdndFinished" not in str(error):
                raise

    def lines_within(self, box, count, seconds):
        """The list box's lines once it holds `count` of them, waiting `seconds` at most."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                if int(inspector("count", box.hwnd)) >= count:
                    break
            except (WindowBusy, ToolStalled):
                # A program busy with a long walk answers no message until it is done, and an
                # inspector started meanwhile may not even end within the time-out (seen
                # during the 1,800-folder walk); the lines read afterwards are the verdict.
                pass
            time.sleep(0.02)
        return box.refreshed().listbox.lines

    def assert_alive(self, program, window):
        self.assertFalse(program.exited(), "the program ended:\n" + program.log())
        self.assertEqual(window.refreshed().caption, MAIN_CAPTION)

    def test_names_outside_the_code_page_are_listed_with_their_names(self):
        # Under the English locale the system's code page is 1252: none of these names is in it.
        folder = self.artifacts / "Сборник 合集"
        names = ["Кириллица.mp3", "中文歌.mp3", "😀 smile.wav", "Ελληνικά.wma", "Папка/внутри.mp3",
                 "目录/歌曲.MP3", "🎵/emoji folder.mp3", "目录/deeper 深/Ёлка.wav"]
        for name in names + ["Папка/заметки.txt", "目录/.скрытый.mp3"]:
            touch(folder / name)
        alone = self.artifacts / "Одиночка 独 🎧.mp3"
        touch(alone)

        program, window, box = self.start()
        self.assertEqual(drop_on(window, folder, alone), DROP_ACCEPTED)
        lines = self.player.wait_lines(len(names) + 1)
        # The folder's tracks in the system's listing order, then the file dropped after it.
        self.assertEqual(Counter(lines[:-1]), Counter(line_of(Path(n).name) for n in names))
        self.assertEqual(lines[-1], "Одиночка 独 🎧")
        self.assert_alive(program, window)

    def test_a_track_with_a_cjk_name_plays_on_double_click(self):
        track = self.artifacts / "中文歌 🎵.mp3"
        shutil.copyfile(MEDIA / "pitch550-3s.mp3", track)
        program, window, box = self.start()
        self.assertEqual(drop_on(window, track), DROP_ACCEPTED)
        self.assertEqual(self.player.wait_lines(1), ["中文歌 🎵"])
        with self.recorder("cjk") as recorder:
            self.player.play_line(0)
            # Heard for two seconds of its three; alone in the list, it plays again after it.
            recorder.wait_tone(550, seconds=2.0)
        tones = recorder.recording.tones()
        self.assertTrue(tones and all(abs(pitch - 550) <= 550 * 0.03 for pitch, _, _ in tones), "heard %r" % tones)
        _, start, end = tones[0]
        self.assertGreaterEqual(end - start, 2.0, "heard %r" % recorder.recording)
        self.assert_alive(program, window)

    def choose(self, box, item):
        x, y = box.client_point(30, 8)
        press(x, y, 3)
        release(3)
        menu = context_menu.Menu(self, wait_window(cls=context_menu.MENU_CLASS), "menu")
        click(*menu.point(item))
        wait_gone(menu.window.hwnd)

    def test_playlists_save_in_1252_where_they_fit_else_utf8_and_open_again(self):
        tracks = self.artifacts / "tracks"
        café, cjk = tracks / "café €.wav", tracks / "中文歌 😀.wav"
        for track in (café, cjk):
            touch(track)
        lists = self.artifacts / "lists"
        lists.mkdir()
        program, window, box = self.start()
        self.assertEqual(drop_on(window, café), DROP_ACCEPTED)
        self.assertEqual(self.player.wait_lines(1), ["café €"])

        # Every path fits the English system's code page 1252: an older copy reads the file.
        self.choose(box, context_menu.SAVE)
        answer_file_dialog("Сохранить плейлист", wine_path(lists / "old.plsg"))
        self.assertEqual((lists / "old.plsg").read_bytes(), (wine_path(café) + "\r\n").encode("cp1252"))

        self.assertEqual(drop_on(window, cjk), DROP_ACCEPTED)
        self.assertEqual(self.player.wait_lines(2), ["café €", "中文歌 😀"])
        self.choose(box, context_menu.SAVE)
        answer_file_dialog("Сохранить плейлист", wine_path(lists / "new.plsg"))
        self.assertEqual((lists / "new.plsg").read_bytes(),
                         b"\xEF\xBB\xBF" + ("%s\r\n%s\r\n" % (wine_path(café), wine_path(cjk))).encode("utf-8"))

        for playlist, lines in (("old.plsg", ["café €"]), ("new.plsg", ["café €", "中文歌 😀"])):
            self.choose(box, context_menu.CLEAR)
            self.assertEqual(self.player.wait_lines(0), [], "cleared")
            self.choose(box, context_menu.OPEN)
            answer_file_dialog("Открыть плейлист", wine_path(lists / playlist))
            self.assertEqual(self.player.wait_lines(len(lines)), lines, playlist)
        self.assert_alive(program, window)

    def test_folder_links_back_up_the_tree_are_not_walked_again(self):
        # Two links to the top folder (one froze the program, two hung it for good), and a pair
        # of links between two sibling folders, each leading to the other.
        top = self.artifacts / "loops"
        for name in ("a.mp3", "b.mp3", "A/x.mp3", "B/y.mp3"):
            touch(top / name)
        os.symlink(".", top / "self")
        os.symlink(str(top), top / "again")
        os.symlink("../B", top / "A" / "toB")
        os.symlink("../A", top / "B" / "toA")

        program, window, box = self.start()
        self.assertEqual(drop_on(window, top), DROP_ACCEPTED)
        # Each sibling's track comes once from its own folder and once through the other's
        # link; the top folder's only once. The deadline is the issue's: a second.
        expected = Counter({"a": 1, "b": 1, "x": 2, "y": 2})
        lines = self.lines_within(box, sum(expected.values()), 1.0)
        self.assertEqual(Counter(lines), expected)
        time.sleep(0.5)   # watched for half a second more
        self.assertEqual(Counter(box.refreshed().listbox.lines), expected, "lines kept coming")
        self.assert_alive(program, window)

    def test_a_chain_of_1800_folders_is_walked_to_its_track(self):
        # Deeper than the 1,690 levels that overflowed the stack. Outside the artifacts, whose
        # longer path would not leave room under the unix path limit, and made and removed by
        # mkdir and rm: Python's own recurse once per level.
        base = Path(tempfile.mkdtemp(prefix="k18-"))
        self.addCleanup(subprocess.run, ["rm", "-rf", str(base)], check=False)
        top = base / "chain"
        bottom = top.joinpath(*(["a"] * 1800))
        subprocess.run(["mkdir", "-p", str(bottom)], check=True)
        for track in (bottom / "t.mp3", top / "z.mp3"):
            open(track, "wb").close()

        program, window, box = self.start()
        self.drop_slow(window, top)
        # Under Wine each open of a folder costs time in the square of its depth, so the walk
        # takes about a minute here (bench/deep_walk_wine.py measures it).
        lines = self.lines_within(box, 2, 600)
        self.assertEqual(lines, ["t", "z"])
        self.assert_alive(program, window)


if __name__ == "__main__":
    unittest.main()
