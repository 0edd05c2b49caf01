"""Playing the playlist in Kestrune as a user does: drop tracks, double-click one, and the
playlist plays on by itself, each track heard in turn, the list selection following."""

import time
import unittest

from harness import (DROP_ACCEPTED, KESTRUNE_EXE, MAIN_CAPTION, MEDIA, ROOT, E2ETestCase, HarnessError,
                     double_click, drop_on, wait_window)

# Three tones told apart by pitch and length, one of each device's formats.
PLAYLIST = [("pitch330-2s.wav", 330, 2.0), ("pitch550-3s.mp3", 550, 3.0), ("pitch770-2s.wma", 770, 2.0)]


@unittest.skipUnless((ROOT / "src" / "app" / "main.cpp").exists(), "the program entry is not written yet")
class PlaybackTest(E2ETestCase):
    def start_with(self, names):
        program = self.launch(KESTRUNE_EXE)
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
        return program, window, box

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


if __name__ == "__main__":
    unittest.main()
