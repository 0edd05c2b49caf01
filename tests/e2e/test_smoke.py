"""The program starts, shows its main window, and ends with exit code 0 when it is closed."""

import unittest

from harness import KESTRUNE_EXE, MAIN_CAPTION, ROOT, E2ETestCase, wait_gone, wait_window


@unittest.skipUnless((ROOT / "src" / "app" / "main.cpp").exists(), "the program entry is not written yet")
class SmokeTest(E2ETestCase):
    def test_main_window_appears_and_close_exits_with_0(self):
        program = self.launch(KESTRUNE_EXE)
        window = wait_window(MAIN_CAPTION, process=program)
        self.assertTrue(window.visible)
        window.close()
        self.assertEqual(program.wait(15), 0)
        wait_gone(window.hwnd)


if __name__ == "__main__":
    unittest.main()
