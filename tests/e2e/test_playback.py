"""Playing the playlist in Kestrune as a user does: drop tracks, double-click one, and the
playlist plays on by itself, each track heard in turn, the list selection following."""

import math
import unittest

from harness import MEDIA, E2ETestCase, move, press, release, seconds, thumb_left, wait_until

# Three tones told apart by pitch and length, one of each device's formats.
PLAYLIST = [("pitch330-2s.wav", 330, 2.0), ("pitch550-3s.mp3", 550, 3.0), ("pitch770-2s.wma", 770, 2.0)]
LONG = "pitch440-20s.mp3"
# Long enough to be stepped through without a track ending on its own.
STEPS = [(LONG, 440), ("pitch550-3s.mp3", 550), ("pitch660-3s.wav", 660)]


class PlaybackTest(E2ETestCase):
    def start_with(self, names):
        return self.start_player(tracks=[MEDIA / name for name in names])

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
        player = self.start_with([name for name, _, _ in PLAYLIST])
        selections = []   # the selected line, each change as it is seen
        with self.recorder("playlist") as recorder:
            player.play_line(0)

            def first_again():
                """Three tracks, the watch's gaps, then the first heard again for a second with
                no line selected."""
                current = player.listbox().current
                if not selections or selections[-1] != current:
                    selections.append(current)
                tones = recorder.heard().tones()
                return len(tones) >= 4 and tones[3][2] - tones[3][1] >= 1.0 and current == -1
            wait_until(first_again, lambda: "the playlist to wrap; heard %r, selections %r" % (
                recorder.heard().tones(), selections))
        recording = recorder.recording
        self.assertEqual(selections, [0, 1, 2, -1], "selection changes seen")
        expected = [(pitch, length) for _, pitch, length in PLAYLIST]
        heard = recording.tones()
        self.assertTonesInOrder(recording, expected + [(330, heard[-1][2] - heard[-1][1] if heard else 0)])
        self.assertFalse(player.program.exited(), "the program still runs")

    def test_next_and_previous_move_along_the_list_and_previous_at_the_first_lets_it_play_on(self):
        player = self.start_with([name for name, _ in STEPS])
        selections = []
        # The tone each step leads to: next, next, previous, previous, then previous at the
        # first entry, which lets it play on.
        steps = [("next", 550), ("next", 660), ("previous", 550), ("previous", 440), ("previous", 440)]
        with self.recorder("steps") as recorder:
            player.play_line(0)
            clicked, pitch = 0.0, 440
            for step, following in steps:
                recorder.wait_tone(pitch, seconds=1.5, since=clicked)   # listened to for a while
                selections.append(player.listbox().current)
                clicked = recorder.elapsed()
                player.click_button(step)
                pitch = following
            # Previous at the first entry leaves it playing, uncut.
            recorder.wait_tone(440, seconds=3.0, since=clicked)
            selections.append(player.listbox().current)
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
        self.assertLess(tones[-1][1], clicked, "the first entry's tone went on through the click: %r" % tones)

    def test_pause_silences_and_resumes_where_it_was_stop_silences_and_play_starts_over(self):
        player = self.start_with([LONG])
        clicks = {}
        with self.recorder("pause") as recorder:
            def press_button(name, as_name=None):
                clicks[as_name or name] = recorder.elapsed()
                player.click_button(name)
            player.play_line(0)
            recorder.wait_tone(440, seconds=2.5)
            press_button("pause")
            recorder.wait_silence(since=clicks["pause"], seconds=1.0)
            paused_at = seconds(player.times()[0])
            recorder.wait_elapsed(recorder.elapsed() + 1.0)   # paused for a while longer
            self.assertEqual(seconds(player.times()[0]), paused_at, "the time stands still")
            press_button("pause", "resume")
            recorder.wait_tone(440, seconds=2.5, since=clicks["resume"])
            resumed = seconds(player.times()[0])
            press_button("stop")
            recorder.wait_silence(since=clicks["stop"], seconds=1.5)
            press_button("play")
            recorder.wait_tone(440, seconds=2.0, since=clicks["play"])
            restarted = seconds(player.times()[0])
            playing_for = recorder.elapsed() - clicks["play"]
        spans = recorder.recording.spans()
        self.assertEqual(len(spans), 3, "sound, pause, sound, stop, sound: %r" % recorder.recording)
        (a0, a1), (b0, b1), (c0, _) = spans
        # Each edge within a half-second window (plus the MP3 device's start) of its click.
        for edge, click_at, what in ((a1, clicks["pause"], "pause"), (b0, clicks["resume"], "resume"),
                                     (b1, clicks["stop"], "stop"), (c0, clicks["play"], "play")):
            self.assertAlmostEqual(edge, click_at + 0.25, delta=0.75, msg="%s at %.1f s: %r" % (what, click_at, spans))
        # The time stood where the sound stopped: as long as the sound was heard, to the second.
        self.assertAlmostEqual(paused_at, a1 - a0, delta=1.0, msg="paused at %d s after %r" % (paused_at, spans))
        self.assertGreaterEqual(resumed, paused_at + 1, "resumed where it was, not from the start")
        # From the beginning: no further on than the time since the click, and short of where
        # the stop left it.
        self.assertLessEqual(restarted, math.ceil(playing_for), "play started the line from its beginning")
        self.assertLess(restarted, resumed, "play started the line from its beginning")
        self.assertEqual(player.times()[1], "0 : 20", "the right time shows the length")

    def test_releasing_the_thumb_at_the_middle_moves_the_sound_there(self):
        player = self.start_with([LONG, PLAYLIST[0][0]])
        with self.recorder("seek") as recorder:
            player.play_line(0)
            recorder.wait_tone(440, seconds=2.0)
            bar = player.bar
            # The thumb (10 pixels wide) steps right once a second, with the position's tick:
            # grabbed at its right end just after a step, it is still under the pointer when
            # the press comes, however busy the machine is.
            first = thumb_left(self.screenshot(bar.rect, "before"))
            stepped = wait_until(lambda: [x for x in [thumb_left(self.screenshot(bar.rect, "before"))] if x != first],
                                 "the thumb's next step", interval=0.02)
            thumb = stepped[0]
            press(*bar.client_point(thumb + 8, 5))
            for x in range(thumb + 18, 121, 10):
                move(*bar.client_point(x, 5))
            move(*bar.client_point(120, 5))
            release()
            released = recorder.elapsed()
            recorder.wait_elapsed(released + 2.5)
            before_read = recorder.elapsed() - released
            left = seconds(player.times()[0])
            after_read = recorder.elapsed() - released
            # The long tone plays out from the middle, then the next entry's tone follows.
            recorder.wait_tone(330, seconds=1.0, since=released)
        tones = recorder.recording.tones()
        # The jump itself may break the long tone's run in two; the next entry's tone follows.
        after = [i for i, tone in enumerate(tones) if abs(tone[0] - 330) <= 10]
        self.assertTrue(after and after[0] > 0, "heard %r" % tones)
        long_tone = tones[after[0] - 1]
        self.assertAlmostEqual(long_tone[0], 440, delta=15, msg="heard %r" % tones)
        # 20 s of sound from the middle: about 10 s after the release.
        self.assertAlmostEqual(long_tone[2] - released, 10.0, delta=1.25, msg="heard %r" % tones)
        # The left time goes on from the middle: 10 s and the time since the release, read
        # between the two marks.
        self.assertIn(left, range(int(10 + before_read) - 1, math.ceil(10 + after_read) + 1),
                      "the left time %d s, read %.1f to %.1f s after the release" % (left, before_read, after_read))


if __name__ == "__main__":
    unittest.main()
