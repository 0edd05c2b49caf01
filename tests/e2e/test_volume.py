"""The volume slider in Kestrune.exe under Wine: where the thumb shows after start and after
the track is held, pixel for pixel against the thumb picture the build generated, and what
holding it does to the sound of a playing track."""

import time

from harness import (BUILD_WINDOWS, DROP_ACCEPTED, KESTRUNE_EXE, MAIN_CAPTION, MEDIA, E2ETestCase, HarnessError,
                     Recording, _parse_ppm, _run, double_click, drop_on, move, press, release, wait_window)

SKIN = BUILD_WINDOWS / "src" / "resources" / "skin"
TEAL = (124, 193, 205)
TRACK_SIZE = (100, 10)
# The start tick comes 50 ms after the loop runs; a drag tick every 50 ms.
TICK = 0.05
START_GRACE = 2.0


def read_picture(name):
    """A skin bitmap as rows of (r, g, b), decoded by ImageMagick."""
    width, height, rgb = _parse_ppm(_run(["convert", str(SKIN / (name + ".bmp")), "-depth", "8", "ppm:-"]).stdout)
    return [[tuple(rgb[3 * (y * width + x):3 * (y * width + x) + 3]) for x in range(width)] for y in range(height)]


class VolumeSlider(E2ETestCase):

    def setUp(self):
        super().setUp()
        self.program = self.launch(KESTRUNE_EXE)
        time.sleep(START_GRACE)
        self.main = wait_window(MAIN_CAPTION, process=self.program)
        tracks = [w for w in self.main.walk() if (w.client.width, w.client.height) == TRACK_SIZE]
        if len(tracks) != 1:
            raise HarnessError("expected one 100x10 track window, found %r" % tracks)
        self.track = tracks[0]
        self.thumb = read_picture("BITMAP3")

    def wrong_pixels(self, name, thumb_left):
        """The track's pixels that are not the thumb from thumb_left on over the teal track."""
        shot = self.screenshot(self.track.client, name)
        wrong = []
        for y in range(TRACK_SIZE[1]):
            for x in range(TRACK_SIZE[0]):
                tx = x - thumb_left
                expected = self.thumb[y][tx] if 0 <= tx < len(self.thumb[0]) else TEAL
                if shot.pixel(x, y) != expected:
                    wrong.append((x, y, shot.pixel(x, y), expected))
        return wrong

    def test_thumb_at_the_right_end_after_start_and_under_the_pointer_while_held(self):
        wrong = self.wrong_pixels("after-start", 80)
        self.assertEqual(wrong[:5], [], "%d pixels differ from the thumb at x 80 to 99" % len(wrong))

        at = self.track.client_point(50, 5)
        press(*at)
        try:
            time.sleep(8 * TICK)
            wrong = self.wrong_pixels("held-at-50", 40)
        finally:
            release()
        self.assertEqual(wrong[:5], [], "%d pixels differ from the thumb at x 40 to 59" % len(wrong))

        # Released: the thumb stays where it was, the pointer moving elsewhere changes nothing.
        move(at[0] + 30, at[1])
        time.sleep(6 * TICK)
        wrong = self.wrong_pixels("released", 40)
        self.assertEqual(wrong[:5], [], "%d pixels differ after the release" % len(wrong))


class FineRecording(Recording):
    window = 0.1


class HeardVolume(E2ETestCase):
    """Holding the slider at x = 50 while a compressed track plays: the level the program set
    reaches the device (under Wine through the device's own volume) and the sound halves."""

    def test_holding_the_slider_at_50_halves_the_sound_of_mp3_and_wma(self):
        for name in ("tone440-3s.mp3", "tone440-3s.wma"):
            with self.subTest(name):
                program = self.launch(KESTRUNE_EXE)
                time.sleep(START_GRACE)
                main = wait_window(MAIN_CAPTION, process=program)
                box = main.find(cls="ListBox")
                self.assertEqual(drop_on(box, MEDIA / name), DROP_ACCEPTED)
                deadline = time.monotonic() + 10
                while not box.listbox.lines:
                    if time.monotonic() > deadline:
                        raise HarnessError("the dropped track did not arrive")
                    time.sleep(0.2)
                    box = box.refreshed()
                track = [w for w in main.walk() if (w.client.width, w.client.height) == TRACK_SIZE][0]

                with self.recorder(name) as recorder:
                    double_click(*box.line_point(0))
                    time.sleep(1.5)
                    pressed = recorder.elapsed()
                    press(*track.client_point(50, 5))
                    time.sleep(2.5)
                    release()
                heard = FineRecording(recorder.path)
                start, end = heard.sound_start(), heard.sound_end()
                self.assertIsNotNone(start, "nothing heard: %r" % heard)

                def level(since, until):
                    windows = sorted(heard.levels[int(since / heard.window):int(until / heard.window)])
                    self.assertGreaterEqual(len(windows), 5, "too short a stretch of %r" % heard)
                    return windows[len(windows) // 2]

                full = level(start + 0.2, pressed - 0.1)
                half = level(pressed + 0.3, end - 0.2)
                self.assertAlmostEqual(half - full, -6.0, delta=1.5,
                                       msg="full %.1f dBFS, held at 50 %.1f dBFS" % (full, half))
                main.close()
                program.wait()
