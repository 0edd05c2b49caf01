"""Kestrune driven from the keyboard under Wine, as a user without a mouse would: Enter plays
the selected line, Space pauses and resumes, Delete takes the line out, Ctrl+O opens the
playlist dialog, Tab reaches the play button and Space on it plays, and the media keys work
the transport both while the window has the focus and while another window has it (Wine hands
the program its hot keys then)."""

import time

from harness import (DROP_ACCEPTED, KESTRUNE_EXE, MAIN_CAPTION, MEDIA, PROBE_EXE, E2ETestCase, HarnessError,
                     click, drop_on, key, wait_gone, wait_window)

# Line 1 is long enough to be paused and resumed; the other two are told apart by pitch.
TRACKS = [("pitch550-3s.mp3", 550), ("pitch440-20s.mp3", 440), ("pitch660-3s.wav", 660)]
# An inspector started in the same instant as the program can stall in Wine's start-up.
START_GRACE = 2.0
QUIET_DB = -40.0
MENU_CLASS = "#32768"


class KeyboardTest(E2ETestCase):
    def start_player(self):
        program = self.launch(KESTRUNE_EXE)
        time.sleep(START_GRACE)
        window = wait_window(MAIN_CAPTION, process=program)
        box = window.find(cls="ListBox")
        self.assertIsNotNone(box, "no list box in %r" % window)
        self.assertEqual(drop_on(box, *[MEDIA / name for name, _ in TRACKS]), DROP_ACCEPTED)
        return program, window, self.wait_lines(box, len(TRACKS))

    def wait_lines(self, box, count, timeout=20):
        deadline = time.monotonic() + timeout
        while len(box.listbox.lines) != count:
            if time.monotonic() > deadline:
                raise HarnessError("expected %d lines, the list shows %r" % (count, box.listbox.lines))
            time.sleep(0.2)
            box = box.refreshed()
        return box

    def elapsed_seconds(self, window):
        """The display's elapsed time ("m : s") in seconds."""
        window = window.refreshed()
        strip = [w for w in window.children if w.rect.top == window.client.top and w.children][0]
        texts = [w.text for w in sorted(strip.children, key=lambda w: w.rect.left) if w.text]
        minutes, seconds = texts[0].split(" : ")
        return int(minutes) * 60 + int(seconds)

    def assertQuiet(self, recording, start, end):
        """Every half second wholly within start..end is below the silence threshold."""
        first, last = int(start / recording.window) + 1, int(end / recording.window) - 1
        levels = recording.levels[first:last]
        self.assertTrue(levels, "no half second between %.1f and %.1f in %r" % (start, end, recording))
        self.assertTrue(all(level <= QUIET_DB for level in levels),
                        "sound between %.1f and %.1f s: %r" % (start, end, recording))

    def assertPitches(self, recording, expected):
        heard = [pitch for pitch, _, _ in recording.tones()]
        self.assertEqual(len(heard), len(expected), "heard %r" % recording.tones())
        for pitch, want in zip(heard, expected):
            self.assertAlmostEqual(pitch, want, delta=want * 0.03, msg="heard %r" % recording.tones())

    def test_enter_space_delete_ctrl_o_tab_and_the_media_keys_work_the_player(self):
        program, window, box = self.start_player()
        marks = {}
        with self.recorder("keys") as recorder:
            def mark(name):
                marks[name] = recorder.elapsed()

            click(*box.line_point(1))
            time.sleep(0.3)
            key("Return")                 # the long 440 Hz tone
            time.sleep(2.0)
            mark("pause")
            key("space")
            time.sleep(2.0)
            mark("resume")
            key("space")
            time.sleep(1.5)
            key("Delete")                 # line 1 goes; its tone plays on
            box = self.wait_lines(box, 2)
            self.assertEqual(box.listbox.current, 1, "the line that took its place is selected")
            time.sleep(1.0)
            key("XF86AudioNext")          # the entry now at 1: 660 Hz
            time.sleep(1.5)
            key("XF86AudioStop")
            time.sleep(1.0)
            mark("stopped")

            key("ctrl+o")
            dialog = wait_window("Открыть плейлист", timeout=20)
            key("Escape")
            wait_gone(dialog.hwnd, timeout=20)
            time.sleep(0.5)
            mark("dialog closed")

            # Another program's window, which will take the focus; it leaves line 0 in sight.
            probe = self.launch(PROBE_EXE)
            other = wait_window("Kestrune probe", process=probe)
            click(*box.line_point(0))
            time.sleep(0.3)
            key("Tab", "Tab", "Tab")      # previous, pause, play
            key("space")                  # play: the selected line, 550 Hz
            time.sleep(1.5)
            click(other.rect.right - 20, other.rect.top + 40)
            time.sleep(0.3)
            self.assertTrue(other.refreshed().foreground, "the probe window has the focus")
            self.assertFalse(window.refreshed().foreground)
            key("XF86AudioNext")          # from line 0 to line 1: 660 Hz
            time.sleep(2.0)
        recording = recorder.recording

        self.assertPitches(recording, [440, 440, 660, 550, 660])
        self.assertQuiet(recording, marks["pause"] + 0.3, marks["resume"])
        self.assertQuiet(recording, marks["stopped"], marks["dialog closed"])
        self.assertIsNone(program.process.poll(), "the player still runs")

    def test_the_arrows_seek_and_the_menu_keys_open_the_menu_and_its_dialogs(self):
        program, window, box = self.start_player()
        click(*box.line_point(1))
        time.sleep(0.3)
        key("XF86AudioPlay")              # stopped: the play button, the selected line
        time.sleep(3.5)
        before = self.elapsed_seconds(window)
        self.assertGreaterEqual(before, 2, "the 20-second track plays")
        key("Right", "Right")             # 10 s ahead, by the bar's release
        time.sleep(1.5)
        after = self.elapsed_seconds(window)
        self.assertGreaterEqual(after - before, 10, "from %d s to %d s" % (before, after))
        self.assertLessEqual(after - before, 13, "from %d s to %d s" % (before, after))
        self.assertEqual(box.refreshed().listbox.current, 1, "the arrows left the selection alone")
        key("Left", "Left", "Left", "Left")
        time.sleep(1.5)
        self.assertLessEqual(self.elapsed_seconds(window), 2, "back to the start, clamped at 0")

        for keys, title in (("ctrl+s", "Сохранить плейлист"), ("Insert", "Open Dialog")):
            with self.subTest(keys=keys):
                key(keys)
                dialog = wait_window(title, timeout=20)
                key("Escape")
                wait_gone(dialog.hwnd, timeout=20)
                time.sleep(0.5)
        for keys in ("shift+F10", "Menu"):
            with self.subTest(keys=keys):
                key(keys)
                menu = wait_window(cls=MENU_CLASS, timeout=10, settle=0.5)
                listed = box.refreshed()
                line_top = listed.client.top + (1 - listed.listbox.top_index) * listed.listbox.item_height
                self.assertEqual((menu.rect.left, menu.rect.top), (listed.client.left, line_top),
                                 "the menu opens at the selected line")
                key("Escape")
                wait_gone(menu.hwnd, timeout=10)
                time.sleep(0.3)
        self.assertIsNone(program.process.poll(), "the player still runs")
