"""The play modes of Kestrune.exe under Wine, heard on the sound sink: shuffle plays each of five
tones once in a round and previous goes back to the one heard before; repeat the track plays one
tone over and over; stop after the track leaves silence when it ends; and a click at the middle
of the position bar's track plays a minute-long tone on from about half way."""

import array
import math
import sys
import wave

import test_context_menu as context_menu
from harness import E2ETestCase, click, find_window, key, seconds, wait_gone, wait_until, wait_window

PITCHES = [440, 330, 550, 660, 770]
RATE = 11025


def write_tone(path, pitch, length):
    """A sine tone as the test media are made: mono 16-bit PCM, peak 0.5, 5 ms fades."""
    frames = int(RATE * length)
    fade = int(RATE * 0.005)
    step = 2 * math.pi * pitch / RATE
    samples = array.array("h", (int(16383 * min(1.0, i / fade, (frames - 1 - i) / fade) * math.sin(step * i))
                                for i in range(frames)))
    if sys.byteorder != "little":
        samples.byteswap()
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(samples.tobytes())
    return path


class PlayModesTest(E2ETestCase):
    def tones(self, lengths):
        """WAV tracks of the pitches in PITCHES, one per length, in the test's artifacts."""
        folder = self.artifacts / "tracks"
        folder.mkdir(parents=True, exist_ok=True)
        return [write_tone(folder / ("tone%d.wav" % pitch), pitch, length) for pitch, length in zip(PITCHES, lengths)]

    def pitch_of(self, pitch):
        """The pitch of PITCHES that a heard pitch is, or None."""
        return next((want for want in PITCHES if abs(pitch - want) <= want * 0.03), None)

    def new_tone(self, recorder, last):
        """The pitch (one of PITCHES) of the tone heard last, once it is another than `last` and
        has been heard for a second. Told by the change of pitch rather than by the time of a
        click, since the recording may place a start a little before the click that made it."""
        def found():
            tones = recorder.heard().tones()
            if not tones:
                return None
            pitch, start, end = tones[-1]
            heard = self.pitch_of(pitch)
            return heard if heard and heard != last and end - start >= 1.0 else None
        return wait_until(found, lambda: "a tone other than %r; heard %r" % (last, recorder.heard().tones()))

    def choose_item(self, player, item, name):
        x, y = player.box.refreshed().client_point(30, 8)
        click(x, y, 3)
        menu = context_menu.Menu(self, wait_window(cls=context_menu.MENU_CLASS), name)
        click(*menu.point(item))
        wait_gone(menu.window.hwnd)
        return menu

    def ticks(self, menu):
        """For each check item, whether its band holds pixels of the caption's colour."""
        marks = {}
        for item in (context_menu.SHUFFLE, context_menu.REPEAT_TRACK, context_menu.STOP_AFTER_TRACK):
            top, bottom = menu.items[item]
            marks[item] = any(menu.shot.pixel(x, y) == (0, 0, 0)
                              for x in range(menu.band_end - 1) for y in range(top, bottom))
        return marks

    def test_shuffle_plays_each_tone_once_a_round_and_previous_goes_back_to_the_one_before(self):
        # Longer than the wait for any step, so no track ends on its own and takes a step.
        player = self.start_player(tracks=self.tones([40] * 5))
        with self.recorder("shuffle") as recorder:
            player.play_line(0)
            heard = [self.new_tone(recorder, None)]
            menu = self.choose_item(player, context_menu.SHUFFLE, "menu-before")
            self.assertEqual(set(self.ticks(menu).values()), {False}, "no tick before any mode is on")
            for _ in range(4):
                player.click_button("next")
                heard.append(self.new_tone(recorder, heard[-1]))
            player.click_button("previous")
            back = self.new_tone(recorder, heard[-1])
        self.assertEqual(heard[0], 440, "line 0 first")
        self.assertEqual(sorted(heard), sorted(PITCHES), "each tone once in the round: %r" % heard)
        self.assertEqual(back, heard[-2], "previous: the tone heard before; heard %r" % heard)
        menu = context_menu.Menu(self, self.open_menu_window(player), "menu-after")
        key("Escape")
        wait_gone(menu.window.hwnd)
        self.assertEqual(self.ticks(menu), {context_menu.SHUFFLE: True, context_menu.REPEAT_TRACK: False,
                                            context_menu.STOP_AFTER_TRACK: False})

    def open_menu_window(self, player):
        x, y = player.box.refreshed().client_point(30, 8)
        click(x, y, 3)
        return wait_window(cls=context_menu.MENU_CLASS)

    def test_alt_r_repeats_the_track_and_alt_t_stops_after_it(self):
        player = self.start_player(tracks=self.tones([2, 2]))
        with self.recorder("repeat", window=0.1) as recorder:
            player.play_line(0)
            recorder.wait_tone(440, seconds=0.5)
            key("alt+r")
            # The track is 2 s long; the device opens again within the watch's 300 ms, which
            # the recording hears as one run: 6.5 s of it is three plays and more.
            recorder.wait_tone(440, seconds=6.5)
            key("alt+r", "alt+t")   # repeat off, stop after the track on
            marked = recorder.elapsed()
            ended = recorder.wait_silence(since=marked, seconds=3.0)
            listened = recorder.elapsed()
        tones = recorder.recording.tones()
        self.assertEqual({self.pitch_of(p) for p, _, _ in tones}, {440}, "only line 0's tone: %r" % tones)
        self.assertLess(ended - marked, 2.5, "silence once the track playing at the mark ended")
        self.assertGreaterEqual(listened - ended, 3.0)
        self.assertEqual(player.listbox().current, 0, "stopped on its own line")
        self.assertEqual(player.times()[0], "0 : 0", "stopped as the stop button stops")

    def test_the_modes_keys_leave_the_system_menu_closed_and_the_next_key_to_the_list(self):
        player = self.start_player(tracks=self.tones([6] * 5))
        click(*player.line_point(0))
        player.wait_current(0)
        for modes_key in ("alt+s", "alt+r", "alt+t", "alt+s"):
            key(modes_key)
            current = player.listbox().current
            # Had the system taken Alt as its own, Down would open the window's menu.
            key("Down")
            player.wait_current(current + 1)
            self.assertIsNone(find_window(cls=context_menu.MENU_CLASS), "a menu opened after %s" % modes_key)

    def test_a_click_at_the_middle_of_the_bar_plays_a_minute_long_track_on_from_half_way(self):
        folder = self.artifacts / "tracks"
        folder.mkdir(parents=True, exist_ok=True)
        track = write_tone(folder / "minute.wav", 440, 60)
        player = self.start_player(tracks=[track])
        with self.recorder("bar-click") as recorder:
            player.play_line(0)
            recorder.wait_tone(440, seconds=1.5)
            self.assertLess(seconds(player.times()[0]), 10)
            click(*player.bar.client_point(player.bar.rect.width // 2, 5))
            clicked = recorder.elapsed()
            wait_until(lambda: seconds(player.times()[0]) >= 30, "the time to show half way")
            at = seconds(player.times()[0])
            recorder.wait_elapsed(clicked + 3.0)
            later = seconds(player.times()[0])
            recorder.wait_tone(440, seconds=2.5, since=clicked)
        self.assertLessEqual(at, 33, "from about 30 s")
        self.assertGreaterEqual(later, 31, "and on from there: %d s" % later)
        self.assertLessEqual(later, 36)
        self.assertEqual(player.times()[1], "1 : 0")
