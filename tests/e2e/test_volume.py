"""The volume slider in Kestrune.exe under Wine: where the thumb shows after start and after
the track is held, pixel for pixel against the thumb picture the build generated, and what
holding it does to the sound of a playing track."""

import time

from harness import BUILD_WINDOWS, MEDIA, E2ETestCase, move, press, read_picture, release, seconds, wait_until

SKIN = BUILD_WINDOWS / "src" / "resources" / "skin"
TEAL = (124, 193, 205)
TRACK_SIZE = (100, 10)
# The start tick comes 50 ms after the loop runs; a drag tick every 50 ms.
TICK = 0.05
# The RMS of the committed tones.
TONE_DBFS = -9.0


class SliderCase(E2ETestCase):
    """A test that watches a volume track (self.track) show the thumb picture."""

    def setUp(self):
        super().setUp()
        self.thumb = read_picture(SKIN / "BITMAP3.bmp")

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

    def wait_thumb(self, name, thumb_left):
        """Waits until the track shows the thumb from thumb_left on; fails showing the pixels
        that differ."""
        wrong = []

        def shown():
            wrong[:] = self.wrong_pixels(name, thumb_left)
            return not wrong
        wait_until(shown, lambda: "the thumb at x %d to %d: %d pixels differ, %r" % (
            thumb_left, thumb_left + 19, len(wrong), wrong[:5]))


class VolumeSlider(SliderCase):

    def setUp(self):
        super().setUp()
        self.track = self.start_player().volume

    def test_thumb_at_the_right_end_after_start_and_under_the_pointer_while_held(self):
        self.wait_thumb("after-start", 80)

        at = self.track.client_point(50, 5)
        press(*at)
        try:
            self.wait_thumb("held-at-50", 40)
        finally:
            release()

        # Released: the thumb stays where it was, the pointer moving elsewhere changes nothing.
        move(at[0] + 30, at[1])
        time.sleep(6 * TICK)   # watched for six ticks
        wrong = self.wrong_pixels("released", 40)
        self.assertEqual(wrong[:5], [], "%d pixels differ after the release" % len(wrong))


class HeardVolume(SliderCase):
    """Holding the slider at x = 50 while a track plays: the level the program set reaches the
    device that plays it, whichever type the track is, and the sound halves; and the level is
    this program's own."""

    def level(self, heard, since, until):
        """The median level, in dBFS, of the recording's windows from `since` to `until`."""
        windows = heard.stretch(since, until)
        self.assertGreaterEqual(len(windows), 5, "too short a stretch of %r" % heard)
        return windows[len(windows) // 2]

    def test_holding_the_slider_at_50_halves_the_sound_of_wav_mp3_and_wma(self):
        for name in ("tone440-3s.wav", "tone440-3s.mp3", "tone440-3s.wma"):
            with self.subTest(name):
                player = self.start_player(tracks=[MEDIA / name])
                with self.recorder(name, window=0.1) as recorder:
                    player.play_line(0)
                    full, half = player.hold_volume(recorder, 50, 440)
                self.assertAlmostEqual(half - full, -6.0, delta=1.5,
                                       msg="full %.1f dBFS, held at 50 %.1f dBFS" % (full, half))
                self.assertEqual(player.close(), 0)

    def test_a_player_at_level_0_leaves_another_players_wav_at_full(self):
        """Where the level goes by the mixer (under Wine) it is the program's own: a second
        player's WAV plays at full while the first is at 0, and the first stays at 0."""
        tone = MEDIA / "tone440-3s.wav"
        quiet = self.start_player(tracks=[tone])
        self.track = quiet.volume
        press(*quiet.volume.client_point(0, 5))
        try:
            self.wait_thumb("at-0", -10)
        finally:
            release()

        other = self.start_player(tracks=[tone], beside=[quiet])
        with self.recorder("other-player", window=0.1) as recorder:
            other.play_line(0)
            start = recorder.wait_tone(440, seconds=2.0)[1]
        self.assertAlmostEqual(self.level(recorder.recording, start + 0.2, start + 1.9), TONE_DBFS, delta=1.5,
                               msg="the other player's WAV: %r" % recorder.recording)
        self.assertEqual(other.close(), 0)

        # The first player's level held all along: its WAV plays unheard until its slider is
        # raised.
        with self.recorder("player-at-0", window=0.1) as recorder:
            quiet.play_line(0)
            wait_until(lambda: seconds(quiet.times()[0]) >= 1, lambda: "the first player's track to play a second; "
                       "the display shows %r" % (quiet.times(),))
            raised = recorder.elapsed()
            press(*quiet.volume.client_point(99, 5))
            try:
                recorder.wait_tone(440, seconds=0.5, since=raised)
            finally:
                release()
        start = recorder.recording.sound_start()
        self.assertGreaterEqual(start, raised, "sound at a level of 0: %r" % recorder.recording)
        self.assertEqual(quiet.close(), 0)
