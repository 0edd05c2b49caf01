"""The transport panel in Kestrune.exe under Wine: the five buttons' pictures at their places,
the hover picture under the pointer, and the position bar stepped by its left arrow and dragged
by its thumb.

The bar's position is read from the screen: the thumb's left edge is the first pixel of the
highlight colour on the bar's middle row right of the left arrow. A fresh program has the
thumb at x 10 (position 0 of 0..100 on a 234-pixel bar, scale 2.04).
"""

import time

from harness import (BUILD_WINDOWS, E2ETestCase, double_click, move, pointer_position, press, read_picture,
                     release, thumb_left, wait_until)

SKIN = BUILD_WINDOWS / "src" / "resources" / "skin"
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
    return read_picture(SKIN / (name + ".bmp"))


def differing(shot, picture):
    return sum(1 for y, row in enumerate(picture) for x, colour in enumerate(row) if shot.pixel(x, y) != colour)


class TransportPanel(E2ETestCase):

    def setUp(self):
        super().setUp()
        self.player = self.start_player()
        self.main = self.player.window
        self.panel = self.player.transport
        self.buttons = [self.player.buttons[name] for name in self.player.BUTTONS]
        self.bar = self.player.bar

    def button_shot(self, button, name):
        return self.screenshot(button.rect, name)

    def assert_picture(self, button, picture_name, shot_name):
        shot = self.button_shot(button, shot_name)
        self.assertEqual(differing(shot, read_bmp(picture_name)), 0,
                         "the button at %r does not show %s (see %s)" % (button.rect, picture_name, shot.path))

    def wait_picture(self, button, picture_name, shot_name):
        """Waits until the button shows the picture (drawn once the program has had the input)."""
        picture = read_bmp(picture_name)
        shots = []

        def shows():
            shots[:] = [self.button_shot(button, shot_name)]
            return differing(shots[0], picture) == 0
        wait_until(shows, lambda: "the button at %r to show %s (see %s)" % (button.rect, picture_name, shots[0].path))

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
        self.wait_picture(play, "BITMAP5", "play-hover")
        move(*self.away())
        self.wait_picture(play, "BITMAP4", "play-left")

    def test_held_button_shows_the_held_picture(self):
        stop = self.buttons[3]
        press(*stop.rect.center)
        try:
            self.wait_picture(stop, "BITMAP15", "stop-held")
        finally:
            move(*self.away())
            release()

    def wait_thumb(self, name, moved_from=None, at=None):
        """The thumb's x once the program has drawn it moved from `moved_from` and standing
        still (two pictures in a row agree), or once it stands at `at`."""
        seen = []

        def ready():
            seen.append(self.thumb_x(name))
            if at is not None:
                return seen[-1] == at
            return len(seen) >= 2 and seen[-1] == seen[-2] != moved_from
        wait_until(ready, lambda: "the thumb %s; seen at %r" % (
            "at %d" % at if at is not None else "moved from %d and still" % moved_from, seen))
        return seen[-1]

    def test_dragging_the_thumb_to_the_middle_moves_it_there_and_the_left_arrow_brings_it_back(self):
        self.assertEqual(self.thumb_x("fresh"), 10)
        # Grab the thumb at its left edge and drag to x 112: position nearest(102 / 2.04) = 50.
        # The thumb follows the pointer to the middle...
        press(*self.bar_point(10))
        for x in range(20, 113, 10):
            move(*self.bar_point(x))
        move(*self.bar_point(112))
        self.wait_thumb("dragged", at=112)
        release()
        self.assertEqual(self.thumb_x("released"), 112, "and stays there on release")

        # Holding the left arrow: one step at once, the next after 500 ms, then one per 50 ms.
        press(*self.bar_point(4))
        try:
            def stepped():
                x = self.thumb_x("arrow-first")
                return x if x < 112 else None
            first = wait_until(stepped, "the first step at the press")
            time.sleep(1.0)   # held for a second
            later = self.thumb_x("arrow-later")
        finally:
            release()
        stopped = self.wait_thumb("arrow-released", moved_from=None)
        time.sleep(0.4)   # watched for a while after it stopped
        after = self.thumb_x("arrow-after")
        self.assertGreaterEqual(first, 108, "only about one step before the repeat starts")
        self.assertLess(later, first - 10, "the repeat moves the thumb towards the start")
        self.assertGreater(stopped, 10, "releasing stops it short of the start")
        self.assertEqual(after, stopped, "releasing stops it")

    def test_a_quick_double_click_on_the_right_arrow_is_two_steps(self):
        double_click(*self.bar_point(BAR_WIDTH - 5))
        # Position 2: nearest(2 * 2.04) = 4 pixels right of the start.
        self.assertEqual(self.wait_thumb("double-click", moved_from=10), 14)

    def test_the_left_button_keeps_the_pointer_on_the_bar_until_it_is_released(self):
        press(*self.bar_point(100))
        try:
            # The program confines the pointer once it has the press: the hand moving away
            # leaves it on the bar.
            def kept():
                move(*self.away())
                return self.bar.rect.contains(*pointer_position())
            wait_until(kept, lambda: "the pointer kept on the bar %r; it went to %r" % (self.bar.rect, pointer_position()))
        finally:
            release()

        def freed():
            move(*self.away())
            return pointer_position() == self.away()
        wait_until(freed, "the pointer freed on release")

    def test_the_bar_holds_the_mouse_while_the_right_button_is_down_and_lets_go_on_its_release_anywhere(self):
        play = self.buttons[2]
        press(*self.bar_point(150), button=RIGHT)
        try:
            move(*play.rect.center)
            time.sleep(0.4)   # watched for a while: the button does not light up
            self.assert_picture(play, "BITMAP4", "play-while-bar-holds")
        finally:
            release(RIGHT)
        # Released over the play button: the bar lets go, so the button sees the pointer again.
        move(play.rect.center[0] + 2, play.rect.center[1] + 1)
        self.wait_picture(play, "BITMAP5", "play-after-release")
