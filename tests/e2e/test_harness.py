"""The harness's own tools, proven on the probe window (tests/e2e/tools/probe_window.cpp),
whose window, list box, colours and sound are fixed, so a fault here is the harness's."""

import unittest

from harness import (DROP_ACCEPTED, DROP_NO_TARGET, DROP_REFUSED, MEDIA, PROBE_EXE, E2ETestCase, Rect, click,
                     drop, drop_on, key, wait_gone, wait_until, wait_window, wine_path)

PROBE_CAPTION = "Kestrune probe"
STRIP_COLOUR = (10, 200, 30)
STRIP_HEIGHT = 40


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
