"""The display strip of Kestrune.exe under Wine: the time labels, the logo and the strip's grip.

The labels are child windows of the strip whose window text is their text, so the inspector
reads them as a screen reader would; the logo is compared pixel for pixel with the bitmap the
build generated.
"""

from harness import BUILD_WINDOWS, E2ETestCase, drag, read_picture, wait_until, window_text

LOGO_FILE = BUILD_WINDOWS / "src" / "resources" / "skin" / "BITMAP0.bmp"
LOGO_AT = (155, 2)
STRIP = (139, 185, 235)
TIME_BLUE = (0, 0, 255)
BLACK = (0, 0, 0)


class DisplayStrip(E2ETestCase):

    def setUp(self):
        super().setUp()
        self.player = self.start_player()
        self.main = self.player.window

    def strip(self):
        """The strip: the plain child window across the top of the client area, as it is now."""
        return self.player.display.refreshed()

    def labels(self):
        """The strip's children that carry a text, left to right."""
        return sorted((w for w in self.strip().children if w.text), key=lambda w: w.rect.left)

    def test_inspector_reads_both_times_and_the_word_of_between_them(self):
        labels = self.labels()
        self.assertEqual([w.text for w in labels], ["0 : 0", "из", "0 : 0"])
        self.assertEqual([window_text(w.hwnd) for w in labels], ["0 : 0", "из", "0 : 0"], "as WM_GETTEXT answers")
        strip = self.strip()
        for label, left in zip(labels, (5, 35, 60)):
            self.assertEqual((label.rect.left - strip.client.left, label.rect.top - strip.client.top), (left, 15),
                             "self-sizing keeps Left and Top: %r" % label)
        # Sized to the text, plus one pixel each way, so the three stand apart as designed.
        self.assertLess(labels[0].rect.right, labels[1].rect.left)
        self.assertLess(labels[1].rect.right, labels[2].rect.left)
        self.assertEqual(labels[0].rect.width, labels[2].rect.width, "the same text, the same width")

    def test_strip_shows_the_logo_pixel_for_pixel_and_its_colour_around_the_labels(self):
        logo = read_picture(LOGO_FILE)
        self.assertEqual((len(logo[0]), len(logo)), (80, 35))
        strip = self.strip()
        shot = self.screenshot(strip, "strip")
        self.assertEqual((shot.width, shot.height), (238, 39))
        left, top = LOGO_AT
        wrong = [(x, y) for y, row in enumerate(logo) for x, colour in enumerate(row)
                 if shot.pixel(left + x, top + y) != colour]
        self.assertEqual(wrong[:10], [], "%d of %d logo pixels differ (see %s)" % (len(wrong), 80 * 35, shot.path))

        for label, ink in zip(self.labels(), (TIME_BLUE, BLACK, TIME_BLUE)):
            x0, y0 = label.rect.left - strip.rect.left, label.rect.top - strip.rect.top
            seen = {shot.pixel(x, y) for y in range(y0, y0 + label.rect.height) for x in range(x0, x0 + label.rect.width)}
            self.assertEqual(seen, {STRIP, ink}, "%r: only its letters on the strip's colour" % label)
            ring = [shot.pixel(x, y) for x in range(x0 - 1, x0 + label.rect.width + 1) for y in (y0 - 1, y0 + label.rect.height)]
            self.assertEqual(set(ring), {STRIP}, "%r: the strip's colour around it" % label)

    def test_a_press_on_a_label_does_not_drag_the_window_and_one_on_the_bare_strip_does(self):
        before = self.main.rect
        for label in self.labels():
            x, y = label.rect.center
            drag(x, y, x + 60, y + 40)

        # Input is handled in order: the window moves by the bare strip's drag once the presses
        # on the labels are done with, and comes back with the drag back only if none of them
        # moved it too.
        x, y = self.strip().client_point(120, 8)
        drag(x, y, x + 60, y + 40)
        self.wait_at(before.left + 60, before.top + 40)
        drag(x + 60, y + 40, x, y)
        self.wait_at(before.left, before.top)

    def wait_at(self, left, top):
        def there():
            rect = self.main.refreshed().rect
            return (rect.left, rect.top) == (left, top)
        wait_until(there, lambda: "the window at %d,%d; it is at %r" % (left, top, self.main.refreshed().rect))
