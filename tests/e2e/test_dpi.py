"""At a higher display DPI under Wine the window's client area looks exactly as it does at 96 DPI:
the text is sized for 96 DPI as the skin is, and the window grows by what Wine's larger frame
takes, since Wine scales nothing for a program that is not DPI-aware."""

from harness import MEDIA, E2ETestCase, wine_run

DESKTOP = r"HKCU\Control Panel\Desktop"
TRACKS = ["pitch330-2s.wav", "tone440-3s.mp3", "pitch770-2s.wma"]


def set_dpi(dpi):
    """The DPI the programs started from now on take (Wine reads it when a program starts)."""
    wine_run("reg", "add", DESKTOP, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f")


class DpiTest(E2ETestCase):

    def client_at(self, dpi):
        """The window's client area with three lines in the list, as a picture, and its rectangle."""
        set_dpi(dpi)
        player = self.start_player(tracks=[MEDIA / name for name in TRACKS])
        player.wait_lines(3)
        client = player.refreshed().client
        shot = self.screenshot(client, "client-%d" % dpi)
        self.assertEqual(player.close(), 0)
        return client, shot

    def test_the_client_area_looks_the_same_at_96_and_at_192_dpi(self):
        self.addCleanup(set_dpi, 96)
        client96, at96 = self.client_at(96)
        client192, at192 = self.client_at(192)
        self.assertEqual((client192.width, client192.height), (client96.width, client96.height))
        differing = [(x, y) for y in range(at96.height) for x in range(at96.width)
                     if at96.pixel(x, y) != at192.pixel(x, y)]
        self.assertEqual(differing[:8], [], "%d of %d pixels differ (pictures in %s)" % (
            len(differing), at96.width * at96.height, self.artifacts))
