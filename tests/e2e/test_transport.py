"""The transport panel in Kestrune.exe under Wine: the five buttons' pictures at their places,
the hover picture under the pointer, and the position bar stepped by its left arrow and dragged
by its thumb.

The bar's position is read from the screen: the thumb's left edge is the first pixel of the
highlight colour on the bar's middle row right of the left arrow. A fresh program has the
thumb at x 10 (position 0 of 0..100 on a 234-pixel bar, scale 2.04).
"""

import struct
import time

from harness import (BUILD_WINDOWS, KESTRUNE_EXE, MAIN_CAPTION, E2ETestCase, HarnessError, double_click, move,
                     pointer_position, press, release, thumb_left, wait_window)

SKIN = BUILD_WINDOWS / "src" / "resources" / "skin"
START_GRACE = 2.0
TEAL = (124, 193, 205)
RIGHT = 3   # xdotool's number of the right button
# Left edge, normal, hover and held picture of each button, left to right.
BUTTONS = [
    ("previous", 5, "BITMAP16", "BITMAP17", "BITMAP18"),
    ("pause", 25, "BITMAP10", "BITMAP11", "BITMAP12"),
    ("play", 45, "BITMAP4", "BITMAP5", "BITMAP6"),
    ("stop", 65, "BITMAP13", "BITMAP14", "BITMAP15"),
    ("next", 85, "BITMAP7", "BITMAP8", "BITMAP9"),
]
BAR_WIDTH = 234


def read_bmp(name):
    """The skin bitmap as rows of (r, g, b), top row first (32 bits per pixel, bottom-up)."""
    data = (SKIN / (name + ".bmp")).read_bytes()
    if data[:2] != b"BM":
        raise HarnessError("%s.bmp is not a bitmap file" % name)
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 32 or height <= 0:
        raise HarnessError("%s.bmp: %d bits per pixel, height %d; expected a 32-bit bottom-up DIB"
                           % (name, bits, height))
    rows = []
    for y in range(height):
        row_at = offset + (height - 1 - y) * width * 4
        rows.append([(data[row_at + 4 * x + 2], data[row_at + 4 * x + 1], data[row_at + 4 * x])
                     for x in range(width)])
    return rows


def differing(shot, picture):
    return sum(1 for y, row in enumerate(picture) for x, colour in enumerate(row) if shot.pixel(x, y) != colour)


class TransportPanel(E2ETestCase):

    def setUp(self):
        super().setUp()
        self.program = self.launch(KESTRUNE_EXE)
        time.sleep(START_GRACE)
        self.main = wait_window(MAIN_CAPTION, process=self.program)
        panels = [w for w in self.main.children if w.cls == "KestruneChild" and w.rect.height == 40]
        self.assertEqual(len(panels), 1, "one 40-pixel strip: %r" % self.main.children)
        self.panel = panels[0]
        self.buttons = sorted(self.panel.find_all(cls="Button"), key=lambda w: w.rect.left)
        bars = [w for w in self.panel.children if w.cls == "KestruneChild" and w.rect.height == 10
                and w.rect.width == BAR_WIDTH]
        self.assertEqual(len(bars), 1, "one position bar: %r" % self.panel.children)
        self.bar = bars[0]

    def button_shot(self, button, name):
        return self.screenshot(button.rect, name)

    def assert_picture(self, button, picture_name, shot_name):
        shot = self.button_shot(button, shot_name)
        self.assertEqual(differing(shot, read_bmp(picture_name)), 0,
                         "the button at %r does not show %s (see %s)" % (button.rect, picture_name, shot.path))

    def thumb_x(self, name):
        return thumb_left(self.screenshot(self.bar.rect, name))

    def bar_point(self, x):
        return self.bar.client_point(x, 5)

    def away(self):
        return self.main.client_point(100, 100)

    def test_buttons_show_their_normal_pictures_at_their_places(self):
        self.assertEqual(len(self.buttons), 5)
        for button, (name, left, normal, _, _) in zip(self.buttons, BUTTONS):
            with self.subTest(button=name):
                self.assertEqual((button.rect.left - self.panel.client.left, button.rect.top - self.panel.client.top,
                                  button.rect.width, button.rect.height), (left, 5, 20, 20))
                self.assertTrue({"WS_TABSTOP", "WS_VISIBLE"} <= button.style_names, button.style_names)
                self.assert_picture(button, normal, name)
        self.screenshot(self.main, "window")

    def test_hover_shows_the_hover_picture_and_leaving_the_normal_one(self):
        play = self.buttons[2]
        move(*play.rect.center)
        time.sleep(0.4)
        self.assert_picture(play, "BITMAP5", "play-hover")
        move(*self.away())
        time.sleep(0.4)
        self.assert_picture(play, "BITMAP4", "play-left")

    def test_held_button_shows_the_held_picture(self):
        stop = self.buttons[3]
        press(*stop.rect.center)
        try:
            time.sleep(0.4)
            self.assert_picture(stop, "BITMAP15", "stop-held")
        finally:
            move(*self.away())
            release()

    def test_dragging_the_thumb_to_the_middle_moves_it_there_and_the_left_arrow_brings_it_back(self):
        self.assertEqual(self.thumb_x("fresh"), 10)
        # Grab the thumb at its left edge and drag to x 112: position nearest(102 / 2.04) = 50.
        press(*self.bar_point(10))
        for x in range(20, 113, 10):
            move(*self.bar_point(x))
        move(*self.bar_point(112))
        time.sleep(0.3)
        held_at = self.thumb_x("dragged")
        release()
        self.assertEqual(held_at, 112, "the thumb follows the pointer to the middle")
        self.assertEqual(self.thumb_x("released"), 112, "and stays there on release")

        # Holding the left arrow: one step at once, the next after 500 ms, then one per 50 ms.
        press(*self.bar_point(4))
        try:
            time.sleep(0.25)
            first = self.thumb_x("arrow-first")
            time.sleep(1.0)
            later = self.thumb_x("arrow-later")
        finally:
            release()
        stopped = self.thumb_x("arrow-released")
        time.sleep(0.4)
        after = self.thumb_x("arrow-after")
        self.assertLess(first, 112, "the first step comes at the press")
        self.assertGreaterEqual(first, 108, "only about one step before the repeat starts")
        self.assertLess(later, first - 10, "the repeat moves the thumb towards the start")
        self.assertEqual(after, stopped, "releasing stops it")

    def test_a_quick_double_click_on_the_right_arrow_is_two_steps(self):
        double_click(*self.bar_point(BAR_WIDTH - 5))
        # Position 2: nearest(2 * 2.04) = 4 pixels right of the start.
        self.assertEqual(self.thumb_x("double-click"), 14)

    def test_the_left_button_keeps_the_pointer_on_the_bar_until_it_is_released(self):
        press(*self.bar_point(100))
        try:
            # The program confines the pointer while it handles the press: let it take the
            # press before the hand moves on.
            time.sleep(0.3)
            move(*self.away())
            x, y = pointer_position()
        finally:
            release()
        time.sleep(0.3)
        self.assertTrue(self.bar.rect.contains(x, y), "the pointer went to %d,%d, off the bar %r" % (x, y, self.bar.rect))
        move(*self.away())
        self.assertEqual(pointer_position(), self.away(), "freed on release")

    def test_the_bar_holds_the_mouse_while_the_right_button_is_down_and_lets_go_on_its_release_anywhere(self):
        play = self.buttons[2]
        press(*self.bar_point(150), button=RIGHT)
        try:
            move(*play.rect.center)
            time.sleep(0.4)
            self.assert_picture(play, "BITMAP4", "play-while-bar-holds")
        finally:
            release(RIGHT)
        # Released over the play button: the bar lets go, so the button sees the pointer again.
        move(play.rect.center[0] + 2, play.rect.center[1] + 1)
        time.sleep(0.4)
        self.assert_picture(play, "BITMAP5", "play-after-release")
