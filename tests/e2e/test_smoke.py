"""The program starts, shows its main window, and ends with exit code 0 when it is closed."""

import unittest

from harness import E2ETestCase, wait_gone


class SmokeTest(E2ETestCase):
    def test_main_window_appears_and_close_exits_with_0(self):
        player = self.start_player()
        self.assertTrue(player.window.visible)
        self.assertEqual(player.close(), 0)
        wait_gone(player.window.hwnd)


if __name__ == "__main__":
    unittest.main()
