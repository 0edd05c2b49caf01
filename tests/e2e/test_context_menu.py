"""The playlist's context menu in Kestrune.exe, used as a person uses it: a right press on the
list opens the owner-drawn menu at the pointer, and its items add a file, clear the list, and
save and open playlist files through the system's dialogs, where the test types a path."""

import os
import stat
import unittest

from harness import (answer_file_dialog, MEDIA, E2ETestCase, HarnessError, click, double_click, find_window, key, move,
                     press, release, type_text, wait_gone, wait_until, wait_window, wine_path)

MENU_CLASS = "#32768"
BAND_END = (0, 128, 128)
WHITE = (255, 255, 255)
HIGHLIGHT = (166, 202, 240)
HIGHLIGHT_FRAME = (16, 52, 90)
SEPARATOR_LINE = (0, 88, 88)
(ADD, CLEAR, SEPARATOR, SAVE, OPEN, MODES_SEPARATOR, SHUFFLE, REPEAT_TRACK, STOP_AFTER_TRACK, TIDY_SEPARATOR,
 REMOVE_REPEATS, REMOVE_MISSING, UNDO) = range(13)
SEPARATORS = (SEPARATOR, MODES_SEPARATOR, TIDY_SEPARATOR)
ITEM_COUNT = 12   # "Отменить" (UNDO) shows only while there is something to undo


class Menu:
    """The open menu: its window, a picture of it, and each item's rows. The band's last column
    is in the band's end colour from the first item's top to the last one's bottom; the items
    are nine of one height (ten with "Отменить", told from the rows when `undo` is not given) and
    three 5-pixel separators, after the second, the fifth and the ninth."""

    def __init__(self, test, window, name, undo=None):
        self.window = window
        self.shot = test.screenshot(window, name)
        mid_row = self.shot.height // 2
        ends = [x for x in range(self.shot.width) if self.shot.pixel(x, mid_row) == BAND_END]
        if not ends:
            raise HarnessError("no band in the menu picture %s" % self.shot.path)
        self.band_end = ends[0]
        rows = [y for y in range(self.shot.height) if self.shot.pixel(self.band_end, y) == BAND_END]
        first, last = rows[0], rows[-1] + 1
        if undo is None:
            # With "Отменить" the items between the separators share one more item's rows.
            undo = (last - first - 5 * len(SEPARATORS)) % (ITEM_COUNT - len(SEPARATORS)) != 0
        count = ITEM_COUNT + (1 if undo else 0)
        height = (last - first - 5 * len(SEPARATORS)) // (count - len(SEPARATORS))
        self.items = []
        top = first
        for i in range(count):
            bottom = top + (5 if i in SEPARATORS else height)
            self.items.append((top, bottom))
            top = bottom
        if self.items[-1][1] != last:
            raise HarnessError("the band's rows %d to %d are not %d items and three separators" %
                               (first, last, count - len(SEPARATORS)))

    def point(self, index):
        """Screen point in the middle of an item's caption area."""
        top, bottom = self.items[index]
        return self.window.rect.left + self.band_end + 20, self.window.rect.top + (top + bottom) // 2


class ContextMenuTest(E2ETestCase):
    def start(self, tracks=()):
        self.player = self.start_player(tracks=tracks)
        return self.player.window, self.player.box

    def wait_lines(self, box, count):
        return self.player.wait_lines(count)

    def shows_no(self, window, colour, name):
        """The window's picture, once no pixel of it is in that colour."""
        shot = self.screenshot(window, name)
        return shot if shot.count(colour) == 0 else None

    def right_press(self, box, at=(30, 8)):
        x, y = box.client_point(*at)
        press(x, y, 3)
        release(3)
        return x, y

    def open_menu(self, box, name="menu"):
        self.right_press(box)
        return Menu(self, wait_window(cls=MENU_CLASS), name)

    def choose(self, box, item):
        menu = self.open_menu(box)
        click(*menu.point(item))
        wait_gone(menu.window.hwnd)

    def tracks(self, *names):
        folder = self.artifacts / "tracks"
        folder.mkdir(parents=True, exist_ok=True)
        paths = []
        for name in names:
            path = folder / name
            path.write_bytes((MEDIA / "tone440-2s.wav").read_bytes())
            paths.append(path)
        return paths

    def test_a_right_press_opens_the_drawn_menu_and_escape_closes_it(self):
        window, box = self.start(self.tracks("one.wav", "two.wav"))
        # The middle press, then the left one: once the left press has selected its line, both
        # have been handled, and neither opened a menu.
        for button in (2, 1):
            x, y = box.client_point(30, 8)
            press(x, y, button)
            release(button)
        self.player.wait_current(0)
        self.assertIsNone(find_window(cls=MENU_CLASS), "a middle or left press opened a menu")

        x, y = box.client_point(30, 24)   # over line 1
        press(x, y, 3)
        try:
            menu_window = wait_window(cls=MENU_CLASS)   # open on the press
        finally:
            release(3)
        self.assertEqual((menu_window.rect.left, menu_window.rect.top), (x, y), "opens at the pointer")
        move(x - 20, y - 20)   # off the menu: nothing highlighted
        wait_until(lambda: self.shows_no(menu_window, HIGHLIGHT, "menu"), "the menu without a highlighted item")
        menu = Menu(self, menu_window, "menu")
        heights = [bottom - top for top, bottom in menu.items]
        self.assertEqual([heights[i] for i in SEPARATORS], [5, 5, 5])
        self.assertEqual(len(set(h for i, h in enumerate(heights) if i not in SEPARATORS)), 1, heights)
        item_height = heights[0]
        shot = menu.shot

        top, bottom = menu.items[CLEAR]
        band_start = menu.band_end - (item_height + 4) + 1
        first = shot.pixel(band_start, top)
        self.assertTrue(first[0] == first[1] == first[2] and first[0] > 150, first)   # the button face grey
        # One column a colour, red falling to 0 and green toward 128, evenly.
        reds = [shot.pixel(x, top)[0] for x in range(band_start, menu.band_end + 1)]
        self.assertEqual(reds, sorted(reds, reverse=True))
        self.assertEqual(len(set(reds)), len(reds), "every column its own colour")
        self.assertEqual(shot.pixel(menu.band_end + 1, top), WHITE)
        self.assertEqual(shot.pixel(menu.band_end + 1, bottom - 1), WHITE)
        self.assertGreater(sum(1 for x in range(menu.band_end + 5, shot.width - 4) for yy in range(top, bottom)
                               if shot.pixel(x, yy) == (0, 0, 0)), 20, "a black caption")

        top, bottom = menu.items[SEPARATOR]
        line_row = top + 2
        line = [x for x in range(shot.width) if shot.pixel(x, line_row) == SEPARATOR_LINE]
        self.assertEqual(line[0], menu.band_end + 1 + 5)
        self.assertEqual(line, list(range(line[0], line[-1] + 1)))
        self.assertEqual(shot.pixel(line[0], line_row - 1), WHITE)

        move(*menu.point(SAVE))
        top, bottom = menu.items[SAVE]

        def highlighted():
            shot = self.screenshot(menu_window, "menu-hover")
            return shot if shot.pixel(band_start + 3, top + 3) == HIGHLIGHT else None
        # Filled, band included.
        hover = wait_until(highlighted, "the item under the pointer highlighted")
        self.assertEqual(hover.pixel(band_start, top), HIGHLIGHT_FRAME)
        self.assertEqual(hover.pixel(menu.band_end + 1, bottom - 1), HIGHLIGHT_FRAME)

        key("Escape")
        wait_gone(menu_window.hwnd)
        box = box.refreshed()
        self.assertEqual(box.listbox.lines, ["one", "two"])
        self.assertEqual(box.listbox.current, 0, "the right press left the selection")
        self.assertIsNone(find_window(cls="#32770"), "no dialog")

    def test_add_save_clear_open_through_the_menu(self):
        first, second = self.tracks("First Song.01.wav", "second.wav")
        window, box = self.start([first])
        self.choose(box, ADD)
        answer_file_dialog("Open Dialog", wine_path(second))
        self.assertEqual(self.wait_lines(box, 2), ["First Song.01", "second"])

        lists = self.artifacts / "lists"
        lists.mkdir()
        self.choose(box, SAVE)
        answer_file_dialog("Сохранить плейлист", wine_path(lists / "party"))
        expected = ("%s\r\n%s\r\n" % (wine_path(first), wine_path(second))).encode("latin-1")
        # A name typed without an extension gets the first filter entry's, ".plsg".
        self.assertEqual(os.listdir(lists), ["party.plsg"])
        self.assertEqual((lists / "party.plsg").read_bytes(), expected)

        self.choose(box, CLEAR)
        self.assertEqual(self.wait_lines(box, 0), [])

        self.choose(box, OPEN)
        answer_file_dialog("Открыть плейлист", wine_path(lists / "party.plsg"))
        self.assertEqual(self.wait_lines(box, 2), ["First Song.01", "second"])

    def test_an_empty_list_saves_an_empty_file(self):
        window, box = self.start()
        lists = self.artifacts / "lists"
        lists.mkdir()
        self.choose(box, SAVE)
        answer_file_dialog("Сохранить плейлист", wine_path(lists / "empty.plsg"))
        self.assertEqual((lists / "empty.plsg").read_bytes(), b"")

    def test_return_in_the_open_dialog_on_its_own_text_nul_leaves_the_list_alone(self):
        # The dialog's default text "nul" names the NUL device, which is no playlist.
        lists = self.artifacts / "lists"
        lists.mkdir()
        tracks = self.tracks("one.wav", "two.wav")
        window, box = self.start(tracks)
        self.choose(box, OPEN)
        dialog = wait_window("Открыть плейлист")
        key("Return")
        wait_gone(dialog.hwnd)
        # A save after it shows the list it left, once the program has got that far.
        self.choose(box, SAVE)
        answer_file_dialog("Сохранить плейлист", wine_path(lists / "after.plsg"))
        wait_until(lambda: (lists / "after.plsg").exists(), "the playlist saved after the open")
        self.assertEqual(self.player.lines(), ["one", "two"])
        self.assertEqual((lists / "after.plsg").read_bytes(),
                         "".join(wine_path(t) + "\r\n" for t in tracks).encode("latin-1"))

    def test_an_irregular_playlist_file_opens_as_its_lines(self):
        lists = self.artifacts / "lists"
        lists.mkdir()
        playlist = lists / "odd.plsg"
        playlist.write_bytes(b"C:\\a\\first.mp3\r\nC:\\b\\second.wav\rC:\\c\\lf\nin.wma\r\n\r\nC:\\d\\last.mp3")
        window, box = self.start()
        self.choose(box, OPEN)
        answer_file_dialog("Открыть плейлист", wine_path(playlist))
        # A line's name is what follows its last ':' or '\\', the LF being a plain character.
        self.assertEqual(self.wait_lines(box, 5), ["first", "second", "lf\nin", "", "last"])

    def test_a_playlist_line_of_5000_characters_starts_and_is_passed_over(self):
        # Reading such a line back when its entry started once smashed the program's stack.
        lists = self.artifacts / "lists"
        lists.mkdir()
        playlist = lists / "long.plsg"
        name = "a" * 5000
        tone = self.tracks("after.wav")[0]
        playlist.write_bytes(("Z:\\%s.wav\r\n%s\r\n" % (name, wine_path(tone))).encode("latin-1"))
        window, box = self.start()
        self.choose(box, OPEN)
        answer_file_dialog("Открыть плейлист", wine_path(playlist))
        self.assertEqual(self.wait_lines(box, 2), [name, "after"])
        with self.recorder("long line") as recorder:
            double_click(*self.player.line_point(0))
            self.player.wait_current(1)   # the missing entry was passed over
            recorder.wait_tone(440, seconds=1.0)
        self.assertNotIn("Unhandled", self.player.program.log())
        self.assertFalse(self.player.program.exited())
        self.assertEqual(self.player.lines(), [name, "after"])

    def test_saving_over_a_read_only_playlist_leaves_it_and_its_folder(self):
        lists = self.artifacts / "lists"
        lists.mkdir()
        playlist = lists / "kept.plsg"
        playlist.write_bytes(b"C:\\old.mp3\r\n")
        os.chmod(playlist, stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)
        window, box = self.start(self.tracks("one.wav"))
        self.choose(box, SAVE)
        dialog = wait_window("Сохранить плейлист")
        type_text(wine_path(playlist))
        key("Return")
        # The dialog asks before replacing an existing file; the first button says yes.
        confirm = wait_window(cls="#32770")
        if confirm.hwnd != dialog.hwnd:
            key("Return")
        wait_gone(dialog.hwnd)
        # The program answers the inspector only when it is done with the dialog's answer.
        self.assertEqual(self.player.lines(), ["one"])
        self.assertEqual(playlist.read_bytes(), b"C:\\old.mp3\r\n")
        self.assertEqual(os.listdir(lists), ["kept.plsg"])

    def test_clearing_while_a_track_plays_empties_the_list_and_the_sound_goes_on(self):
        window, box = self.start([MEDIA / "pitch440-20s.mp3"])
        with self.recorder("clear while playing") as recorder:
            self.player.play_line(0)
            recorder.wait_tone(440, seconds=1.5)
            cleared = recorder.elapsed()
            self.choose(box, CLEAR)
            self.assertEqual(self.wait_lines(box, 0), [])
            recorder.wait_elapsed(cleared + 3.0)   # listening on
        tones = recorder.recording.tones()
        self.assertEqual(len(tones), 1, "heard %r" % tones)
        pitch, start, end = tones[0]
        self.assertAlmostEqual(pitch, 440, delta=440 * 0.03)
        self.assertGreaterEqual(end, cleared + 2.5, "the tone went on after the clear: %r" % tones)

    def test_a_track_ending_while_the_open_dialog_is_up_is_followed_by_the_next(self):
        lists = self.artifacts / "lists"
        lists.mkdir()
        playlist = lists / "next.plsg"
        playlist.write_bytes(("%s\r\n" % wine_path(MEDIA / "pitch770-2s.wma")).encode("latin-1"))
        window, box = self.start([MEDIA / "pitch330-2s.wav", MEDIA / "pitch550-3s.mp3"])
        with self.recorder("end during dialog") as recorder:
            self.player.play_line(0)
            self.choose(box, OPEN)
            dialog = wait_window("Открыть плейлист")
            opened = recorder.elapsed()
            # The first track ends and the second starts behind the dialog.
            recorder.wait_tone(550, seconds=1.0, since=opened)
            type_text(wine_path(playlist))
            key("Return")
            wait_gone(dialog.hwnd)
            self.assertEqual(self.wait_lines(box, 1), ["pitch770-2s"])
        # What plays after the second track (the list wraps to its first line) depends on how
        # long the typing took; the first end, behind the dialog, must have started the second.
        pitches = [pitch for pitch, _, _ in recorder.recording.tones()]
        self.assertGreaterEqual(len(pitches), 2, "heard %r" % pitches)
        for heard, want in zip(pitches[:2], (330, 550)):
            self.assertAlmostEqual(heard, want, delta=want * 0.03, msg="heard %r" % pitches)


if __name__ == "__main__":
    unittest.main()
