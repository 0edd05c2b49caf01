"""The volume slider in Kestrune.exe under Wine: where the thumb shows after start and after
the track is held, pixel for pixel against the thumb picture the build generated."""

import time

from harness import (BUILD_WINDOWS, KESTRUNE_EXE, MAIN_CAPTION, E2ETestCase, HarnessError, _parse_ppm, _run,
                     move, press, release, wait_window)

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
