"""The harness's own tools, proven on the probe window (tests/e2e/tools/probe_window.cpp),
whose window, list box, colours and sound are fixed, so a fault here is the harness's."""

import array
import math
import os
import time
import unittest
import wave
from pathlib import Path

from harness import (DROP_ACCEPTED, DROP_NO_TARGET, DROP_REFUSED, MEDIA, PROBE_EXE, E2ETestCase, Rect, Recording,
                     WindowBusy, WindowGone, click, drop, drop_on, forget_kept_state, inspector, key, post_message,
                     top_windows, tree, wait_gone, wait_until, wait_window, window_text, wine_path)

PROBE_CAPTION = "Kestrune probe"
STRIP_COLOUR = (10, 200, 30)
STRIP_HEIGHT = 40
BUSY_MESSAGE = 0x0401   # WM_USER + 1: the probe's thread sleeps for wParam milliseconds


class ProbeCase(E2ETestCase):
    def start_probe(self, *args):
        program = self.launch(PROBE_EXE, *args)
        return program, wait_window(PROBE_CAPTION, process=program)


class InspectorTest(ProbeCase):
    def test_reads_rectangles_styles_and_list_box(self):
        _, window = self.start_probe()
        self.assertEqual(window.cls, "KestruneProbe")
        self.assertEqual(window.rect, Rect(40, 60, 340, 320))
        self.assertTrue(window.rect.left < window.client.left and window.client.right < window.rect.right)
        self.assertTrue(window.rect.top < window.client.top and window.client.bottom < window.rect.bottom)
        self.assertLessEqual({"WS_CAPTION", "WS_SYSMENU", "WS_VISIBLE"}, window.style_names)
        self.assertNotIn("WS_THICKFRAME", window.style_names)
        self.assertIn("WS_EX_ACCEPTFILES", window.exstyle_names)
        box = window.find(cls="ListBox")
        self.assertEqual(box.listbox.lines, ["alpha", "beta", "gamma"])
        self.assertEqual((box.listbox.current, box.listbox.selected), (-1, []))
        self.assertEqual(box.rect.top, window.client.top + STRIP_HEIGHT)

    def test_a_busy_window_is_told_from_a_gone_one(self):
        program, window = self.start_probe()
        box = window.find(cls="ListBox")
        post_message(window.hwnd, BUSY_MESSAGE, 15000)
        # Busy: its questions time out, each command says so, and list marks it unanswered
        # rather than reading an empty list box.
        with self.assertRaises(WindowBusy):
            tree(window.hwnd, timeout=0)
        with self.assertRaises(WindowBusy):
            inspector("count", box.hwnd)
        listed = [w for w in top_windows() if w.hwnd == window.hwnd]
        self.assertEqual([w.answered for w in listed], [False])
        with self.assertRaises(WindowBusy):
            listed[0].find(cls="ListBox").listbox
        # Done with its work, it answers again; tree waits for that.
        self.assertEqual(tree(window.hwnd).find(cls="ListBox").listbox.lines, ["alpha", "beta", "gamma"])

        window.close()
        self.assertEqual(program.wait(), 0)
        wait_gone(window.hwnd)
        for question in ((tree, window.hwnd), (window_text, box.hwnd), (inspector, "count", box.hwnd),
                         (post_message, window.hwnd, BUSY_MESSAGE)):
            with self.subTest(question=question[0].__name__), self.assertRaises(WindowGone):
                question[0](*question[1:])

    def test_close_ends_the_program_with_its_own_exit_code(self):
        for code in (0, 7):
            with self.subTest(exit_code=code):
                program, window = self.start_probe("--exit-code", code)
                window.close()
                self.assertEqual(program.wait(15), code)
                wait_gone(window.hwnd)


class InputTest(ProbeCase):
    def test_clicks_and_keys_reach_the_list_box(self):
        _, window = self.start_probe()
        box = window.find(cls="ListBox")
        click(*box.line_point(1))
        self.wait_current(box, 1)
        key("Down")
        self.wait_current(box, 2)
        key("Home")
        self.wait_current(box, 0)
        self.assertEqual(box.refreshed().listbox.selected, [0])

    def wait_current(self, box, index):
        wait_until(lambda: box.refreshed().listbox.current == index,
                   lambda: "line %d current; it is %d" % (index, box.refreshed().listbox.current))


class DropTest(ProbeCase):
    def test_drop_delivers_each_path_whole_in_order(self):
        _, window = self.start_probe()
        folder = self.artifacts / "drop source"
        (folder / "sub dir").mkdir(parents=True)
        odd = folder / "50% #1 [x].wav"
        plain = folder / "a b.mp3"
        odd.write_bytes(b"")
        plain.write_bytes(b"")
        # A unix path, a Wine path and a folder, as a file manager would hand them over.
        self.assertEqual(drop_on(window, plain, wine_path(odd), folder / "sub dir"), DROP_ACCEPTED)
        box = window.find(cls="ListBox")
        wait_until(lambda: len(box.refreshed().listbox.lines) >= 6, "the three dropped lines")
        self.assertEqual(box.refreshed().listbox.lines[3:],
                         [wine_path(plain), wine_path(odd), wine_path(folder / "sub dir")])

    def test_window_without_accept_files_refuses_and_empty_screen_has_no_target(self):
        _, window = self.start_probe("--refuse-files", "yes")
        self.assertEqual(drop_on(window, MEDIA / "tone440-2s.wav"), DROP_REFUSED)
        self.assertEqual(window.find(cls="ListBox").refreshed().listbox.lines, ["alpha", "beta", "gamma"])
        self.assertEqual(drop(1200, 1000, MEDIA / "tone440-2s.wav"), DROP_NO_TARGET)


class ScreenshotTest(ProbeCase):
    def test_shot_is_the_window_rectangle_with_its_painted_colours(self):
        _, window = self.start_probe()
        image = self.screenshot(window)
        self.assertEqual((image.width, image.height), (window.rect.width, window.rect.height))
        cx, cy = window.client.left - window.rect.left, window.client.top - window.rect.top
        self.assertEqual(image.pixel(cx + 5, cy + 5), STRIP_COLOUR)
        self.assertEqual(image.pixel(cx + window.client.width - 1, cy + STRIP_HEIGHT - 1), STRIP_COLOUR)
        self.assertNotEqual(image.pixel(cx + 5, cy + STRIP_HEIGHT + 5), STRIP_COLOUR)
        self.assertEqual(image.count(STRIP_COLOUR), window.client.width * STRIP_HEIGHT)


def tone_wav(path, parts, rate=44100):
    """A 16-bit stereo WAV of (Hz, seconds) parts, 0 Hz for digital silence, each tone going on
    from the phase where the last one stopped, as a stream a sound server left dry goes on."""
    samples, phase = array.array("h"), 0.0
    for pitch, seconds in parts:
        for _ in range(int(rate * seconds)):
            value = int(16384 * math.sin(phase)) if pitch else 0
            samples.extend((value, value))
            phase += 2 * math.pi * pitch / rate if pitch else 0.0
    with wave.open(str(path), "wb") as out:
        out.setnchannels(2)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(samples.tobytes())
    return path


class KeptStateTest(E2ETestCase):
    def test_every_launch_forgets_what_was_kept_unless_it_is_asked_to_keep_it(self):
        # Any program, so that a renamed or older Kestrune.exe measured beside ours starts as
        # ours does; the probe stands for it.
        roaming = sorted(Path(os.environ["WINEPREFIX"]).glob("drive_c/users/*/AppData/Roaming"))
        self.assertTrue(roaming, "no application data folder in the prefix")
        state = roaming[0] / "Kestrune" / "state.kst"
        self.addCleanup(forget_kept_state)
        for keep_state, left in ((False, False), (True, True)):
            with self.subTest(keep_state=keep_state):
                state.parent.mkdir(parents=True, exist_ok=True)
                state.write_bytes(b"kept")
                program = self.launch(PROBE_EXE, keep_state=keep_state)
                self.assertEqual(state.exists(), left)
                program.kill()


class RecordingTest(E2ETestCase):
    def test_tones_read_their_own_pitch_where_they_start_stop_or_drop_out_inside_a_half_second(self):
        # A tone starting 0.3 s into a half second, with gaps of 5 and 24 ms as a starved sound
        # server leaves, then another tone right after it and silence.
        dropouts = [(440, 0.4), (0, 0.005), (440, 0.3), (0, 0.024), (440, 0.3), (0, 0.005), (440, 1.0)]
        path = tone_wav(self.artifacts / "tones.wav", [(0, 0.8)] + dropouts + [(660, 1.5), (0, 1.0)])
        recording = Recording(path)
        self.assertEqual([pitch for pitch, _, _ in recording.tones()], [440, 660], recording.tones())
        for pitch in recording.pitches[1:5]:   # the tone's first half second too, the gaps' all
            self.assertAlmostEqual(pitch, 440, delta=440 * 0.01, msg=recording.pitches)
        self.assertEqual(recording.spans(), [(0.5, 4.5)])
        self.assertAlmostEqual(recording.duration, 5.334, delta=0.01)


class SoundTest(ProbeCase):
    def test_recording_shows_when_a_tone_plays_and_how_loud(self):
        with self.recorder() as recorder:
            recorder.wait_elapsed(1.0)   # a second of silence before the tone
            program, _ = self.start_probe("--play", wine_path(MEDIA / "tone440-2s.wav"))
            tone = recorder.wait_tone(440, seconds=1.0)
            recorder.wait_silence(since=tone[1], seconds=1.0)
        recording = recorder.recording
        spans = recording.spans()
        self.assertEqual(len(spans), 1, recording)
        start, end = spans[0]
        self.assertGreaterEqual(start, 1.0, recording)
        # A 2 s tone covers four half seconds, or touches five when it starts inside one.
        self.assertIn(end - start, (2.0, 2.5), recording)
        # The tone's RMS is -9 dBFS; the sink plays it at full volume.
        self.assertAlmostEqual(recording.loudest(), -9.0, delta=1.5, msg=recording)
        self.assertLess(recording.levels[0], -60, recording)


if __name__ == "__main__":
    unittest.main()


class WineStartTest(unittest.TestCase):
    """A program Wine could not start is started again; a program that ran and failed is not."""

    def run_with_stand_in(self, first_output, first_code):
        import harness
        import tempfile
        with tempfile.TemporaryDirectory() as folder:
            starts = Path(folder) / "starts"
            stand_in = Path(folder) / "wine"
            # Fails the first start as told, then ends well; counts its starts.
            stand_in.write_text("#!/bin/sh\necho x >> '%s'\nif [ $(wc -l < '%s') -eq 1 ]; then\n"
                                "  echo '%s' >&2; exit %d\nfi\necho ran\n" % (starts, starts, first_output, first_code))
            stand_in.chmod(0o755)
            saved = harness.wine_command
            harness.wine_command = lambda: [str(stand_in)]
            try:
                done = harness._run_wine(["program.exe"], check=False)
            finally:
                harness.wine_command = saved
            return done, len(starts.read_text().split())

    def test_only_a_start_fault_of_wine_itself_starts_the_program_again(self):
        cases = [("wine: failed to map the shared user data: c0000018", 1, 0, b"ran\n", 2),
                 ("wine: Unhandled page fault", 1, 1, b"", 1)]
        for said, code, returncode, stdout, starts in cases:
            with self.subTest(said):
                done, started = self.run_with_stand_in(said, code)
                self.assertEqual((done.returncode, done.stdout, started), (returncode, stdout, starts))
