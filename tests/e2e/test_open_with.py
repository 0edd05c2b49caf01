"""Opening files with Kestrune from outside, as a file manager's "Open with" or a double-clicked
track does: paths on the command line are listed and the first plays; a second launch hands its
paths to the window already open and ends, so one window plays them all; a WM_COPYDATA of
megabytes from any local program, which Wine copies onto the receiving thread's stack, is
survived. Launches at the same instant, a later launch while the first is still busy starting,
and a hand-over past one message's bound all end in one window that lists every file, each
launch's files in their own order."""

import os
import shutil
import time

from harness import (KESTRUNE_EXE, MAIN_CAPTION, MEDIA, E2ETestCase, close_window, inspector, top_windows, tree,
                     wait_until, wine_path)


class OpenWithTest(E2ETestCase):
    def kestrune_windows(self):
        return [w.hwnd for w in top_windows() if w.text == MAIN_CAPTION]

    def test_a_wav_a_folder_and_a_relative_cyrillic_name_with_spaces_are_listed_and_the_first_plays(self):
        folder = self.artifacts / "Альбом"
        folder.mkdir()
        shutil.copyfile(MEDIA / "pitch660-3s.wav", folder / "pitch660-3s.wav")
        song = self.artifacts / "Песня с пробелами.mp3"
        shutil.copyfile(MEDIA / "pitch550-3s.mp3", song)
        with self.recorder("first") as recorder:
            # The song by its bare name, made whole against the folder the program starts in.
            player = self.start_player(wine_path(MEDIA / "pitch330-2s.wav"), wine_path(folder), song.name,
                                       cwd=self.artifacts)
            self.assertEqual(player.wait_lines(3), ["pitch330-2s", "pitch660-3s", "Песня с пробелами"])
            first = recorder.wait_tone(330, seconds=1.0)
            self.assertEqual(recorder.heard().tones()[0], first, "330 Hz is the first tone heard")
        self.assertEqual(player.listbox().current, 0)
        self.assertEqual(self.kestrune_windows(), [player.window.hwnd])

    def test_a_second_launch_hands_its_track_to_the_running_window_and_ends(self):
        player = self.start_player(wine_path(MEDIA / "pitch440-20s.mp3"))
        with self.recorder("second") as recorder:
            player.wait_lines(1)
            recorder.wait_tone(440, seconds=1.0)
            started = time.monotonic()
            second = self.launch(KESTRUNE_EXE, wine_path(MEDIA / "pitch770-2s.wma"))
            self.assertEqual(second.wait(3.0), 0, second.log())
            took = time.monotonic() - started
            handed = recorder.elapsed()
            self.assertEqual(player.wait_lines(2), ["pitch440-20s", "pitch770-2s"])
            player.wait_current(1)
            recorder.wait_tone(770, seconds=1.0, since=handed)
        self.assertLess(took, 3.0)
        self.assertFalse(player.program.exited())
        self.assertEqual(self.kestrune_windows(), [player.window.hwnd])

    def test_a_copied_data_message_of_megabytes_from_another_program_is_survived(self):
        player = self.start_player(wine_path(MEDIA / "pitch330-2s.wav"))
        player.wait_lines(1)
        handover_tag = 0x4B535452
        # 2 MiB was the default stack's end; 4 MiB with the hand-over's own tag and with another,
        # then 64 MiB: each refused (0), being no hand-over of the bound, and the window answers.
        for size, tag in ((4 << 20, handover_tag), (4 << 20, 1), (64 << 20, handover_tag)):
            with self.subTest(size=size, tag=tag):
                self.assertEqual(inspector("copydata", player.window.hwnd, size, tag).strip(), "0")
                self.assertEqual(tree(player.window.hwnd, timeout=10).text, MAIN_CAPTION)
        second = self.launch(KESTRUNE_EXE, wine_path(MEDIA / "pitch770-2s.wma"))
        self.assertEqual(second.wait(), 0, second.log())
        self.assertEqual(player.wait_lines(2), ["pitch330-2s", "pitch770-2s"], "hand-overs are taken as before")
        self.assertFalse(player.program.exited())

    def one_window_listing(self, count, timeout=None):
        """Waits until one Kestrune window shows `count` lines (and no other Kestrune window
        shows); returns its handle and lines."""
        seen = {}

        def listed():
            windows = self.kestrune_windows()
            seen["windows"] = windows
            if len(windows) != 1:
                return False
            seen["lines"] = tree(windows[0]).find(cls="ListBox").listbox.lines
            return len(seen["lines"]) == count
        wait_until(listed, lambda: "one Kestrune window with %d lines; saw %r" % (count, seen), timeout)
        return seen["windows"][0], seen["lines"]

    def test_two_launches_at_once_make_one_window_with_each_launchs_files_in_its_order(self):
        mine = [MEDIA / "pitch330-2s.wav", MEDIA / "pitch550-3s.mp3"]
        theirs = [MEDIA / "pitch770-2s.wma", MEDIA / "pitch660-3s.wav"]
        first, second = ["pitch330-2s", "pitch550-3s"], ["pitch770-2s", "pitch660-3s"]
        for trial in range(20):   # the first trial that fails ends the test
            programs = [self.launch(KESTRUNE_EXE, *map(wine_path, mine)),
                        self.launch(KESTRUNE_EXE, *map(wine_path, theirs))]
            window, lines = self.one_window_listing(4)
            self.assertIn(lines, (first + second, second + first), "trial %d" % trial)
            handed = programs[1] if lines[0] == first[0] else programs[0]
            self.assertEqual(handed.wait(), 0, handed.log())
            self.assertEqual(self.kestrune_windows(), [window], "trial %d" % trial)
            close_window(window)
            for program in programs:
                self.assertEqual(program.wait(), 0, program.log())

    def test_a_launch_while_the_first_is_busy_starting_for_seconds_hands_its_files_to_it(self):
        # 20,000 empty folders: the first launch's walk of them keeps its loop away for seconds
        # after its window shows (about 7 s here).
        busy = self.artifacts / "busy"
        busy.mkdir()
        for k in range(20000):
            (busy / ("f%05d" % k)).mkdir()
        first = self.launch(KESTRUNE_EXE, wine_path(busy), wine_path(MEDIA / "pitch330-2s.wav"))
        wait_until(lambda: self.kestrune_windows(), "the first launch's window")
        started = time.monotonic()
        second = self.launch(KESTRUNE_EXE, wine_path(MEDIA / "pitch770-2s.wma"), wine_path(MEDIA / "pitch550-3s.mp3"))
        window, lines = self.one_window_listing(3, timeout=120)
        self.assertEqual(lines, ["pitch330-2s", "pitch770-2s", "pitch550-3s"])
        self.assertEqual(second.wait(), 0, second.log())
        self.assertGreater(time.monotonic() - started, 2.0, "the first was busy past the hand-over's wait")
        self.assertEqual(self.kestrune_windows(), [window])
        self.assertFalse(first.exited())

    def test_a_hand_over_past_one_message_lists_every_file_in_its_order(self):
        # 2,000 relative names in a deep folder: made whole they take about 900 KiB, four messages.
        deep = self.artifacts / ("d" * 120)
        deep.mkdir()
        # Twenty-second tracks, so the first of them still plays once the 2,001 lines are read.
        names = ["%d.mp3" % k for k in range(1, 2001)]
        for name in names:
            os.link(MEDIA / "pitch440-20s.mp3", deep / name)
        whole = sum(2 * (len(wine_path(deep)) + 2 + len(name)) for name in names)
        self.assertGreater(whole, 3 * 256 * 1024)
        player = self.start_player(wine_path(MEDIA / "pitch330-2s.wav"))
        player.wait_lines(1)
        second = self.launch(KESTRUNE_EXE, *names, cwd=deep)
        self.assertEqual(second.wait(), 0, second.log())
        window, lines = self.one_window_listing(2001, timeout=120)
        self.assertEqual(window, player.window.hwnd)
        self.assertEqual(lines, ["pitch330-2s"] + [name[:-4] for name in names])
        player.wait_current(1)
