"""The skin's resources load by name in Kestrune.exe under Wine: the main window wears "RADU".

Another process cannot read a window's icon under Wine, but with Wine drawing the frame
itself the small icon is painted at the left of the caption bar, so the test looks for it
there, pixel by pixel, against the 16x16 image the build generated.
"""

import struct

from harness import BUILD_WINDOWS, E2ETestCase, HarnessError, Rect

ICON_FILE = BUILD_WINDOWS / "src" / "resources" / "skin" / "RADU.ico"
SMALL = 16
# Wine paints the icon onto the caption with its mask; per channel it may round a little.
TOLERANCE = 16
# The caption bar's small icon sits near its left end; no need to look further in.
SEARCH_WIDTH = 48


def read_icon_image(path, size):
    """The size x size image of an .ico file as rows of (r, g, b) or None where the mask is set.

    Only the kind the skin generator writes is read: 24 bits per pixel, a 1-bit AND mask."""
    data = path.read_bytes()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1:
        raise HarnessError("%s is not an icon file" % path)
    for i in range(count):
        width, height, _, _, _, _, _, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        if (width or 256) == size and (height or 256) == size:
            break
    else:
        raise HarnessError("%s has no %dx%d image" % (path, size, size))

    header_size, bmp_width, bmp_height, _, bits = struct.unpack_from("<IiiHH", data, offset)
    if (bmp_width, bmp_height, bits) != (size, 2 * size, 24):
        raise HarnessError("%s: the %dx%d image is %dx%d at %d bpp, not 24 bpp with a mask"
                           % (path, size, size, bmp_width, bmp_height, bits))
    colour_stride = (size * 3 + 3) // 4 * 4
    mask_stride = (size + 31) // 32 * 4
    colours = offset + header_size
    mask = colours + colour_stride * size
    rows = []
    # Both bitmaps are stored bottom row first.
    for y in range(size):
        colour_row = colours + colour_stride * (size - 1 - y)
        mask_row = mask + mask_stride * (size - 1 - y)
        row = []
        for x in range(size):
            if data[mask_row + x // 8] & (0x80 >> (x % 8)):
                row.append(None)
            else:
                b, g, r = data[colour_row + 3 * x:colour_row + 3 * x + 3]
                row.append((r, g, b))
        rows.append(row)
    return rows


def mismatches_at(shot, icon, left, top, limit):
    """Opaque icon pixels that differ from the screenshot at (left, top), counted up to limit."""
    count = 0
    for y, row in enumerate(icon):
        for x, colour in enumerate(row):
            if colour is None:
                continue
            seen = shot.pixel(left + x, top + y)
            if max(abs(a - b) for a, b in zip(seen, colour)) > TOLERANCE:
                count += 1
                if count >= limit:
                    return count
    return count


def save_icon(icon, path):
    """The expected picture beside the screenshot, transparent pixels in magenta."""
    pixels = bytes(c for row in icon for colour in row for c in (colour or (255, 0, 255)))
    path.write_bytes(b"P6\n%d %d\n255\n" % (len(icon[0]), len(icon)) + pixels)


class SkinIcon(E2ETestCase):

    def test_caption_bar_shows_the_radu_icon(self):
        if not ICON_FILE.exists():
            raise HarnessError("the generated icon is missing: %s (build the windows preset)" % ICON_FILE)
        icon = read_icon_image(ICON_FILE, SMALL)
        opaque = [colour for row in icon for colour in row if colour is not None]
        # A nearly empty or flat icon would match any caption bar.
        self.assertGreater(len(opaque), SMALL * SMALL // 4, "the icon has too few opaque pixels to recognise")
        self.assertGreater(len(set(opaque)), 8, "the icon is too flat to recognise")
        save_icon(icon, self.artifacts / "expected.ppm")

        main = self.start_player().window
        bar = Rect(main.rect.left, main.rect.top, main.rect.right, main.client.top)
        self.assertGreaterEqual(bar.height, SMALL, "no caption bar drawn above the client area: %r" % bar)
        shot = self.screenshot(bar, "caption")

        best = (len(opaque) + 1, None)
        for top in range(shot.height - SMALL + 1):
            for left in range(min(SEARCH_WIDTH, shot.width) - SMALL + 1):
                found = mismatches_at(shot, icon, left, top, best[0])
                if found < best[0]:
                    best = (found, (left, top))
        self.assertEqual(best[0], 0, "the caption bar does not show the 16x16 RADU image; the closest place, "
                         "%s, differs in %d of %d opaque pixels (see %s)" % (best[1], best[0], len(opaque),
                                                                             shot.path))
