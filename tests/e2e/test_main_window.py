"""Program start, the main window and its close, on Kestrune.exe under Wine."""

from harness import (KESTRUNE_EXE, MAIN_CAPTION, WM_CLOSE, E2ETestCase, click, drag, find_window,
                     post_message, top_windows, wait_until, wait_window)

INFO_CAPTION = "Kestrune Studio Info"
INFO_TEXT = "Сделано в Kestrune Studio."
WINDOW_BLUE = (166, 202, 240)


class ProgramStart(E2ETestCase):

    def start(self, *args):
        return self.launch(KESTRUNE_EXE, *args)

    def windows_of(self, pid, visible=True):
        return [w for w in top_windows() if w.pid == pid and (w.visible or not visible)]

    def test_ih_shows_only_the_message_box_and_ends_when_it_is_closed(self):
        for args in (["/ih"], ["/ih", "x", "y"]):
            with self.subTest(args=args):
                program = self.start(*args)
                try:
                    box = wait_window(INFO_CAPTION, process=program)
                    self.assertEqual([w.text for w in box.find_all(cls="Static") if w.text], [INFO_TEXT])
                    self.assertEqual([w.text for w in box.find_all(cls="Button")], ["OK"], "OK only")
                    self.assertEqual([w.text for w in self.windows_of(box.pid)], [INFO_CAPTION],
                                     "no player window beside the message")
                    self.assertNotIn(MAIN_CAPTION, [w.text for w in self.windows_of(box.pid, visible=False)])
                    self.assertFalse(program.exited(), "the program waits for the message to be closed")

                    click(*box.find(cls="Button").rect.center)
                    self.assertEqual(program.wait(), 0)
                finally:
                    program.kill()

    def test_other_first_arguments_run_the_player(self):
        for args in (["/IH"], ["-ih"], []):
            with self.subTest(args=args):
                program = self.start(*args)
                try:
                    main = wait_window(MAIN_CAPTION, process=program)
                    self.assertNotIn(INFO_CAPTION, [w.text for w in self.windows_of(main.pid, visible=False)])
                    main.close()
                    self.assertEqual(program.wait(), 0)
                finally:
                    program.kill()


class MainWindow(E2ETestCase):

    def setUp(self):
        super().setUp()
        self.player = self.start_player()
        self.program = self.player.program
        self.main = self.player.window

    def drag_strip(self, by=(60, 40)):
        """Drags the bare display strip (between the time labels and the logo) and waits until
        the window has moved that far: input given before the drag has been handled then."""
        before = self.main.refreshed()
        x, y = before.client_point(100, 20)
        drag(x, y, x + by[0], y + by[1])

        def moved():
            rect = self.main.refreshed().rect
            return rect if (rect.left - before.rect.left, rect.top - before.rect.top) == by else None
        return wait_until(moved, lambda: "the window to move by %r from %r; it is at %r" % (
            by, before.rect, self.main.refreshed().rect))

    def test_rectangle_caption_and_frame(self):
        main = self.main
        self.assertEqual((main.rect.left, main.rect.top, main.rect.width, main.rect.height), (20, 105, 244, 324))
        self.assertEqual(main.text, MAIN_CAPTION)
        self.assertTrue({"WS_CAPTION", "WS_SYSMENU"} <= main.style_names, main.style_names)
        self.assertFalse({"WS_MINIMIZEBOX", "WS_MAXIMIZEBOX", "WS_THICKFRAME", "WS_MINIMIZE", "WS_MAXIMIZE"}
                         & main.style_names, main.style_names)
        self.assertFalse({"WS_EX_TOPMOST", "WS_EX_TOOLWINDOW", "WS_EX_LAYERED"} & main.exstyle_names,
                         main.exstyle_names)
        self.assertTrue(main.enabled)

        # Grabbing the bottom-right corner and pulling does not resize the window; the drag of
        # the strip after it shows the program has handled the pull.
        drag(main.rect.right - 1, main.rect.bottom - 1, main.rect.right + 40, main.rect.bottom + 40)
        after = self.drag_strip()
        self.assertEqual((after.width, after.height), (244, 324))

    def test_background_shows_where_no_child_covers_it(self):
        # The list view fills what the panels leave; taking it away bares the window itself.
        list_view = self.main.find(cls="ListBox")
        self.assertIsNotNone(list_view, "the list view fills the middle of the window")
        post_message(list_view.hwnd, WM_CLOSE)

        def bared():
            main = self.main.refreshed()
            return main if main.find(cls="ListBox") is None else None
        main = wait_until(bared, "the list view to go")
        x, y = main.client.center
        # Painted once the program has handled the list view's going.
        wait_until(lambda: self.screenshot(main, "bared").pixel(x - main.rect.left, y - main.rect.top) == WINDOW_BLUE,
                   "the window's own colour %r at the middle of the client area" % (WINDOW_BLUE,))

    def test_dragging_the_bare_display_strip_moves_the_window_and_the_list_view_does_not(self):
        moved = self.drag_strip()
        self.assertEqual((moved.left, moved.top, moved.width, moved.height), (80, 145, 244, 324))

        x, y = self.main.refreshed().find(cls="ListBox").client.center
        drag(x, y, x + 60, y + 40)
        # Had the list view's drag moved the window, the strip's next one would end elsewhere.
        again = self.drag_strip(by=(-60, -40))
        self.assertEqual((again.left, again.top), (20, 105))

    def test_close_box_ends_the_process_with_exit_code_0(self):
        # Wine draws the frame itself: the close box is the last button of the caption bar.
        click(self.main.rect.right - 14, self.main.rect.top + 11)
        self.assertEqual(self.program.wait(), 0)
        self.assertIsNone(find_window(MAIN_CAPTION, visible=False))
