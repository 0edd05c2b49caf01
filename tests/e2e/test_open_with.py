"""Opening files with Kestrune from outside, as a file manager's "Open with" or a double-clicked
track does: paths on the command line are listed and the first plays; a second launch hands its
paths to the window already open and ends, so one window plays them all; a WM_COPYDATA of
megabytes from any local program, which Wine copies onto the receiving thread's stack, is
survived."""

import shutil
import time

from harness import KESTRUNE_EXE, MAIN_CAPTION, MEDIA, E2ETestCase, inspector, top_windows, tree, wine_path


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
