"""Kestrune driven from the keyboard under Wine, as a user without a mouse would: Enter plays
the selected line, Space pauses and resumes, Delete takes the line out, Ctrl+O opens the
playlist dialog, Tab reaches the play button and Space on it plays, the arrows seek, the menu
keys open the menu at the selected line, and the media keys work the transport both while the
window has the focus and while another program's window has it (Wine hands the program its hot
keys then, which it holds only while a track plays or is paused); holding Right on a long WAV that plays leaves the window answering throughout."""

import subprocess
import threading
import time

from harness import (MEDIA, PROBE_EXE, E2ETestCase, click, inspector, key, seconds, wait_gone, wait_until, wait_window,
                     xdotool)

# Line 1 is long enough to be paused and resumed; the other two are told apart by pitch.
TRACKS = [("pitch550-3s.mp3", 550), ("pitch440-20s.mp3", 440), ("pitch660-3s.wav", 660)]
MENU_CLASS = "#32768"


class KeyboardTest(E2ETestCase):
    def start(self):
        return self.start_player(tracks=[MEDIA / name for name, _ in TRACKS])

    def select(self, player, line):
        click(*player.line_point(line))
        player.wait_current(line)

    def assertPitches(self, recording, expected):
        heard = [pitch for pitch, _, _ in recording.tones()]
        self.assertEqual(len(heard), len(expected), "heard %r" % recording.tones())
        for pitch, want in zip(heard, expected):
            self.assertAlmostEqual(pitch, want, delta=want * 0.03, msg="heard %r" % recording.tones())

    def test_enter_space_delete_ctrl_o_tab_and_the_media_keys_work_the_player(self):
        player = self.start()
        with self.recorder("keys") as recorder:
            self.select(player, 1)
            key("Return")                                  # the long 440 Hz tone
            recorder.wait_tone(440, seconds=1.5)
            pressed = recorder.elapsed()
            key("space")
            recorder.wait_silence(since=pressed, seconds=1.5)
            pressed = recorder.elapsed()
            key("space")
            recorder.wait_tone(440, seconds=1.0, since=pressed)

            key("Delete")                                  # line 1 goes; its tone plays on
            self.assertEqual(len(player.wait_lines(2)), 2)
            self.assertEqual(player.listbox().current, 1, "the line that took its place is selected")
            recorder.wait_tone(440, seconds=1.0, since=recorder.elapsed())
            pressed = recorder.elapsed()
            key("XF86AudioNext")                           # the entry now at 1: 660 Hz
            recorder.wait_tone(660, seconds=1.0, since=pressed)
            pressed = recorder.elapsed()
            key("XF86AudioStop")
            recorder.wait_silence(since=pressed, seconds=1.0)

            key("ctrl+o")
            dialog = wait_window("Открыть плейлист")
            key("Escape")
            wait_gone(dialog.hwnd)

            # Another program's window, which takes the focus later; line 0 stays in sight.
            probe = self.launch(PROBE_EXE)
            other = wait_window("Kestrune probe", process=probe)
            self.select(player, 0)
            key("Tab", "Tab", "Tab")                       # previous, pause, play
            pressed = recorder.elapsed()
            key("space")                                   # play: the selected line, 550 Hz
            recorder.wait_tone(550, seconds=1.0, since=pressed)
            click(other.rect.right - 20, other.rect.top + 40)
            wait_until(lambda: other.refreshed().foreground, "the probe window to have the focus")
            self.assertFalse(player.refreshed().foreground)
            pressed = recorder.elapsed()
            key("XF86AudioNext")                           # from line 0 to line 1: 660 Hz
            recorder.wait_tone(660, seconds=1.0, since=pressed)
        self.assertPitches(recorder.recording, [440, 440, 660, 550, 660])
        self.assertFalse(player.program.exited(), "the player still runs")

    def test_the_arrows_seek_and_the_menu_keys_open_the_menu_and_its_dialogs(self):
        player = self.start()
        self.select(player, 1)
        with self.recorder("arrows") as recorder:
            key("XF86AudioPlay")                           # stopped: the play button, line 1
            recorder.wait_tone(440, seconds=2.5)
        before = seconds(player.times()[0])
        pressed = time.monotonic()
        key("Right", "Right")                              # 10 s ahead, by the bar's release
        wait_until(lambda: seconds(player.times()[0]) >= before + 10, "the time to jump 10 s from %d s" % before)
        after = seconds(player.times()[0])
        self.assertLessEqual(after - before, 10 + (time.monotonic() - pressed) + 1, "from %d s to %d s" % (before, after))
        self.assertEqual(player.listbox().current, 1, "the arrows left the selection alone")
        key("Left", "Left", "Left", "Left")                # clamped at the start
        wait_until(lambda: seconds(player.times()[0]) <= 2, "the time to go back to the start")

        for keys, title in (("ctrl+s", "Сохранить плейлист"), ("Insert", "Open Dialog")):
            with self.subTest(keys=keys):
                key(keys)
                dialog = wait_window(title)
                key("Escape")
                wait_gone(dialog.hwnd)
        for keys in ("shift+F10", "Menu"):
            with self.subTest(keys=keys):
                key(keys)
                menu = wait_window(cls=MENU_CLASS, settle=0.5)
                box = player.box.refreshed()
                line_top = box.client.top + (1 - box.listbox.top_index) * box.listbox.item_height
                self.assertEqual((menu.rect.left, menu.rect.top), (box.client.left, line_top),
                                 "the menu opens at the selected line")
                key("Escape")
                wait_gone(menu.hwnd)
        self.assertFalse(player.program.exited(), "the player still runs")

    def test_the_media_hot_keys_are_held_only_while_a_track_plays_or_is_paused(self):
        player = self.start()
        self.select(player, 1)

        def free_keys(count, when):
            wait_until(lambda: inspector("hotkeys").strip() == str(count),
                       "%d of the 4 media keys free for another program %s" % (count, when))

        free_keys(4, "before the first play")
        with self.recorder("hot-keys") as recorder:
            key("Return")                                  # the long 440 Hz tone
            recorder.wait_tone(440, seconds=1.0)
            free_keys(0, "while a track plays")
            key("space")
            recorder.wait_silence(since=recorder.elapsed(), seconds=1.0)
            free_keys(0, "while it is paused")
            key("space")
            recorder.wait_tone(440, seconds=1.0, since=recorder.elapsed())
            key("XF86AudioStop")
            recorder.wait_silence(since=recorder.elapsed(), seconds=1.0)
            free_keys(4, "once it is stopped")
            pressed = recorder.elapsed()
            key("XF86AudioPlay")                           # the focused window's key, not held
            recorder.wait_tone(440, seconds=1.0, since=pressed)
            free_keys(0, "once the focused window's play key has played")
        self.assertFalse(player.program.exited(), "the player still runs")

    def test_holding_right_on_a_playing_half_hour_wav_leaves_the_window_answering(self):
        track = self.artifacts / "half-hour.wav"
        subprocess.run(["sox", "-n", "-r", "8000", "-b", "8", "-c", "1", str(track), "synth", "1800", "sine", "440",
                        "vol", "0.3"], check=True)
        player = self.start_player(tracks=[track])
        player.play_line(0)
        wait_until(lambda: seconds(player.times()[0]) >= 1, "the track to play")
        longest = []
        pinger = threading.Thread(target=lambda: longest.append(int(inspector("ping", player.window.hwnd, 12))))
        pinger.start()
        time.sleep(0.5)
        xdotool("keydown", "Right")
        try:
            time.sleep(10)
        finally:
            xdotool("keyup", "Right")
        released = time.monotonic()
        pinger.join()
        held_to = seconds(player.times()[0])
        (self.artifacts / "figures.txt").write_text("longest wait %d ms; at %d s after the hold\n" % (longest[0], held_to))
        self.assertGreater(held_to, 60, "the hold sought far ahead")
        self.assertLessEqual(longest[0], 100, "the longest wait for the window's answer, in ms")
        time.sleep(max(0.0, released + 3 - time.monotonic()))
        self.assertLessEqual(seconds(player.times()[0]) - held_to, 3 + 2, "no seeks left over after the release")
