"""Tidying the list in Kestrune.exe under Wine, as a user does it: "Удалить повторы" and
"Удалить отсутствующие" from the menu leave the lines expected, Ctrl+Z brings the missing one
back, a drag moves line 3 to line 0 and Alt+Down moves it back down, typing finds a line and
Enter plays it, and the playing line is deleted and put back with Ctrl+Z; after each, next
plays the tone of the line that now follows, heard on the sound sink."""

import time

import test_context_menu as context_menu
import test_play_modes as play_modes
from harness import E2ETestCase, click, key, move, press, release, type_text, wait_gone, wait_until, wait_window

NAMES = ["alpha", "bravo", "charlie", "delta", "echo"]


class TidyTest(E2ETestCase):
    new_tone = play_modes.PlayModesTest.new_tone
    pitch_of = play_modes.PlayModesTest.pitch_of

    def choose(self, player, item, name, undo):
        x, y = player.box.refreshed().client_point(30, 8)
        click(x, y, 3)
        menu = context_menu.Menu(self, wait_window(cls=context_menu.MENU_CLASS), name, undo=undo)
        click(*menu.point(item))
        wait_gone(menu.window.hwnd)

    def wait_lines(self, player, lines):
        wait_until(lambda: player.lines() == lines, lambda: "the lines %r; they are %r" % (lines, player.lines()))

    def settled(self, player, lines, current):
        """The list as expected, and still so a moment later, before the next key goes."""
        self.wait_lines(player, lines)
        player.wait_current(current)
        time.sleep(0.5)
        self.assertEqual((player.lines(), player.listbox().current), (lines, current), "moved on by itself")

    def test_removals_undo_a_move_and_typing_each_leave_next_playing_the_line_after(self):
        folder = self.artifacts / "tracks"
        folder.mkdir(parents=True, exist_ok=True)
        tone = {name: (folder / (name + ".wav"), pitch) for name, pitch in zip(NAMES, play_modes.PITCHES)}
        for path, pitch in tone.values():
            play_modes.write_tone(path, pitch, 10)
        order = ["alpha", "bravo", "alpha", "charlie", "delta", "echo"]
        player = self.start_player(tracks=[tone[name][0] for name in order])
        self.assertEqual(player.lines(), order)

        self.choose(player, context_menu.REMOVE_REPEATS, "menu-repeats", undo=False)
        self.wait_lines(player, NAMES)
        tone["delta"][0].unlink()   # its drive unplugged
        self.choose(player, context_menu.REMOVE_MISSING, "menu-missing", undo=True)
        self.wait_lines(player, ["alpha", "bravo", "charlie", "echo"])
        click(*player.line_point(0))
        player.wait_current(0)
        key("ctrl+z")
        self.wait_lines(player, NAMES)
        play_modes.write_tone(*tone["delta"], 10)   # and plugged in again

        # Tenth-of-a-second windows: a WAV sounds at once, and a half-second window could
        # place its start before the key that started it.
        heard = []
        with self.recorder("tidy", window=0.1) as recorder:
            def enter_then_next(lines, current):
                self.settled(player, lines, current)
                key("Return")
                heard.append(self.new_tone(recorder, heard[-1] if heard else None))
                player.click_button("next")
                heard.append(self.new_tone(recorder, heard[-1]))

            # Line 3 pressed and held over line 1 shows the mark over line 1, then lands on 0.
            box = player.box.refreshed()
            height = box.listbox.item_height
            press(*player.line_point(3))
            for line in (2, 1):
                move(*player.line_point(line))
            time.sleep(0.3)
            shot = self.screenshot(box, "drag-over-line-1")
            x = box.client.left - box.rect.left + box.client.width - 4
            top = box.client.top - box.rect.top + height
            self.assertEqual(shot.pixel(x, top), (255, 255, 255), "the mark on line 1's top edge")
            self.assertNotEqual(shot.pixel(x, top + height // 2), (255, 255, 255), "line 1 highlighted beneath")
            move(*player.line_point(0))
            release()
            enter_then_next(["delta", "alpha", "bravo", "charlie", "echo"], 0)

            click(*player.line_point(0))
            player.wait_current(0)
            key("alt+Down")
            enter_then_next(["alpha", "delta", "bravo", "charlie", "echo"], 1)

            click(*player.line_point(4))
            player.wait_current(4)
            type_text("ch")
            enter_then_next(["alpha", "delta", "bravo", "charlie", "echo"], 3)

            # The playing line (echo's) taken out and put back: it is the current track again, so
            # next goes on round to the first line. Clicked first: the keys go to the list.
            click(*player.line_point(4))
            player.wait_current(4)
            key("Delete")
            self.wait_lines(player, ["alpha", "delta", "bravo", "charlie"])
            key("ctrl+z")
            self.wait_lines(player, ["alpha", "delta", "bravo", "charlie", "echo"])
            player.click_button("next")
            heard.append(self.new_tone(recorder, heard[-1]))
        pitch = {name: p for name, (_, p) in tone.items()}
        self.assertEqual(heard, [pitch[n] for n in ("delta", "alpha", "delta", "bravo", "charlie", "echo", "alpha")],
                         "delta dragged to the top, then alpha; moved back down, then bravo; charlie found, then "
                         "echo; echo's line taken out and put back, then alpha")
