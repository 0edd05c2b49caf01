"""Playing the playlist in Kestrune as a user does: drop tracks, double-click one, and the
playlist plays on by itself, each track heard in turn, the list selection following."""

import time
import unittest

from harness import (DROP_ACCEPTED, KESTRUNE_EXE, MAIN_CAPTION, MEDIA, ROOT, E2ETestCase, HarnessError, click,
                     double_click, drop_on, move, press, release, thumb_left, wait_window)

# Three tones told apart by pitch and length, one of each device's formats.
PLAYLIST = [("pitch330-2s.wav", 330, 2.0), ("pitch550-3s.mp3", 550, 3.0), ("pitch770-2s.wma", 770, 2.0)]
LONG = "pitch440-20s.mp3"
# Long enough to be stepped through without a track ending on its own.
STEPS = [(LONG, 440), ("pitch550-3s.mp3", 550), ("pitch660-3s.wav", 660)]
# An inspector started in the same instant as the program can stall in Wine's start-up.
START_GRACE = 2.0


@unittest.skipUnless((ROOT / "src" / "app" / "main.cpp").exists(), "the program entry is not written yet")
class PlaybackTest(E2ETestCase):
    def start_with(self, names):
        program = self.launch(KESTRUNE_EXE)
        time.sleep(START_GRACE)
        window = wait_window(MAIN_CAPTION, process=program)
        box = window.find(cls="ListBox")
        self.assertIsNotNone(box, "no list box in %r" % window)
        self.assertEqual(drop_on(box, *[MEDIA / name for name in names]), DROP_ACCEPTED)
        deadline = time.monotonic() + 20
        while len(box.listbox.lines) < len(names):
            if time.monotonic() > deadline:
                raise HarnessError("the dropped tracks did not all arrive: %r" % box.listbox.lines)
            time.sleep(0.2)
            box = box.refreshed()
        strip = [w for w in window.children if w.cls == "KestruneChild" and w.rect.height == 40][0]
        buttons = sorted(strip.find_all(cls="Button"), key=lambda w: w.rect.left)
        self.buttons = dict(zip(("previous", "pause", "play", "stop", "next"), buttons))
        self.bar = [w for w in strip.children if w.cls == "KestruneChild" and w.rect.height == 10][0]
        return program, window, box

    def click_button(self, name):
        click(*self.buttons[name].rect.center)

    def times(self, window):
        """The display's left and right time texts."""
        window = window.refreshed()
        strip = [w for w in window.children if w.rect.top == window.client.top and w.children][0]
        texts = [w.text for w in sorted(strip.children, key=lambda w: w.rect.left) if w.text]
        return texts[0], texts[-1]

    @staticmethod
    def seconds(text):
        minutes, seconds = text.split(" : ")
        return int(minutes) * 60 + int(seconds)

    def selections_while(self, box, seconds):
        """The list box's selected line, each change as it is seen, over `seconds`."""
        seen = []
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            current = box.refreshed().listbox.current
            if not seen or seen[-1] != current:
                seen.append(current)
            time.sleep(0.1)
        return seen

    def assertTonesInOrder(self, recording, expected):
        heard = [(pitch, round(end - start, 1)) for pitch, start, end in recording.tones()]
        pitches = [pitch for pitch, _ in heard]
        self.assertEqual(len(pitches), len(expected), "heard %r in %r" % (heard, recording))
        for (pitch, length), (want_pitch, want_length) in zip(heard, expected):
            self.assertAlmostEqual(pitch, want_pitch, delta=want_pitch * 0.03, msg="heard %r" % heard)
            # Half-second windows at both edges of a tone may fall out of its run.
            self.assertLessEqual(length, want_length + 0.5, "heard %r" % heard)
            self.assertGreaterEqual(length, want_length - 1.0, "heard %r" % heard)

    def test_double_click_plays_the_playlist_in_order_and_wraps_to_the_first(self):
        program, window, box = self.start_with([name for name, _, _ in PLAYLIST])
        with self.recorder("playlist") as recorder:
            double_click(*box.line_point(0))
            # Three tracks, the watch's gaps, then the first again with no line selected.
            selections = self.selections_while(box, 2.0 + 3.0 + 2.0 + 2.5)
        recording = recorder.recording
        self.assertEqual(selections, [0, 1, 2, -1], "selection changes seen")
        expected = [(pitch, length) for _, pitch, length in PLAYLIST]
        heard = recording.tones()
        self.assertTonesInOrder(recording, expected + [(330, heard[-1][2] - heard[-1][1] if heard else 0)])
        self.assertTrue(program.process.poll() is None, "the program still runs")

    def test_next_and_previous_move_along_the_list_and_previous_at_the_first_lets_it_play_on(self):
        program, window, box = self.start_with([name for name, _ in STEPS])
        selections = []
        with self.recorder("steps") as recorder:
            double_click(*box.line_point(0))
            for step in ("next", "next", "previous", "previous", "previous"):
                time.sleep(2.0)
                selections.append(box.refreshed().listbox.current)
                self.click_button(step)
            time.sleep(0.3)
            selections.append(box.refreshed().listbox.current)
            last_click = recorder.elapsed()
            time.sleep(3.0)
        self.assertEqual(selections, [0, 1, 2, 1, 0, -1])
        tones = recorder.recording.tones()
        # In order, each tone once; a stray second of another tone between two (seen once in a
        # full suite run, not again) does not hide the order.
        wanted = [pitch for _, pitch in STEPS + STEPS[1::-1]]
        found = []
        for pitch, _, _ in tones:
            if len(found) < len(wanted) and abs(pitch - wanted[len(found)]) <= wanted[len(found)] * 0.03:
                found.append(wanted[len(found)])
        self.assertEqual(found, wanted, "heard %r" % tones)
        # Previous at the first entry left it playing, uncut, to the end of the recording.
        self.assertGreaterEqual(tones[-1][2], last_click + 2.5, "heard %r" % tones)

    def test_pause_silences_and_resumes_where_it_was_stop_silences_and_play_starts_over(self):
        program, window, box = self.start_with([LONG])
        clicks = {}
        with self.recorder("pause") as recorder:
            def press_button(name):
                clicks[name] = recorder.elapsed()
                self.click_button(name)
            double_click(*box.line_point(0))
            time.sleep(3.0)
            press_button("pause")
            time.sleep(1.5)
            paused_at = self.seconds(self.times(window)[0])
            time.sleep(1.0)
            self.assertEqual(self.seconds(self.times(window)[0]), paused_at, "the time stands still")
            clicks["resume"] = recorder.elapsed()
            self.click_button("pause")
            time.sleep(3.0)
            resumed = self.seconds(self.times(window)[0])
            press_button("stop")
            time.sleep(2.0)
            press_button("play")
            time.sleep(2.5)
            restarted = self.seconds(self.times(window)[0])
        spans = recorder.recording.spans()
        self.assertEqual(len(spans), 3, "sound, pause, sound, stop, sound: %r" % recorder.recording)
        (_, a1), (b0, b1), (c0, _) = spans
        # Each edge within a half-second window (plus the MP3 device's start) of its click.
        for edge, click_at, what in ((a1, clicks["pause"], "pause"), (b0, clicks["resume"], "resume"),
                                     (b1, clicks["stop"], "stop"), (c0, clicks["play"], "play")):
            self.assertAlmostEqual(edge, click_at + 0.25, delta=0.75, msg="%s at %.1f s: %r" % (what, click_at, spans))
        self.assertIn(paused_at, (2, 3))
        self.assertGreaterEqual(resumed, paused_at + 1, "resumed where it was, not from the start")
        self.assertLessEqual(restarted, 2, "play started the line from its beginning")
        self.assertEqual(self.times(window)[1], "0 : 20", "the right time shows the length")

    def test_releasing_the_thumb_at_the_middle_moves_the_sound_there(self):
        program, window, box = self.start_with([LONG, PLAYLIST[0][0]])
        with self.recorder("seek") as recorder:
            double_click(*box.line_point(0))
            time.sleep(2.5)
            bar = self.bar
            thumb = thumb_left(self.screenshot(bar.rect, "before"))
            press(*bar.client_point(thumb + 2, 5))
            for x in range(thumb + 12, 115, 10):
                move(*bar.client_point(x, 5))
            move(*bar.client_point(114, 5))
            release()
            released = recorder.elapsed()
            time.sleep(2.5)
            left = self.seconds(self.times(window)[0])
            time.sleep(10.0)
        tones = recorder.recording.tones()
        # The jump itself may break the long tone's run in two; the next entry's tone follows.
        after = [i for i, tone in enumerate(tones) if abs(tone[0] - 330) <= 10]
        self.assertTrue(after and after[0] > 0, "heard %r" % tones)
        long_tone = tones[after[0] - 1]
        self.assertAlmostEqual(long_tone[0], 440, delta=15, msg="heard %r" % tones)
        # 20 s of sound from the middle: about 10 s after the release.
        self.assertAlmostEqual(long_tone[2] - released, 10.0, delta=1.25, msg="heard %r" % tones)
        self.assertIn(left, range(11, 14), "the left time goes on from the middle")


if __name__ == "__main__":
    unittest.main()
