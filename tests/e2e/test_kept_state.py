"""Kestrune.exe keeps its playlist, the place in it and the volume from one run to the next:
closed and started again it shows the same lines with the same selection and the volume thumb
where it was left, and a track played then sounds at that level; killed during a drop, it
starts again with a list that opens, the one before the drop or the one after."""

import time

from harness import (DROP_ACCEPTED, KESTRUNE_EXE, MAIN_CAPTION, MEDIA, E2ETestCase, HarnessError, Recording,
                     double_click, drop_on, kept_state_file, press, release, wait_window)

TEAL = (124, 193, 205)
TRACK_SIZE = (100, 10)
TRACKS = ["tone440-3s.mp3", "pitch440-20s.mp3", "pitch550-3s.mp3"]
LINES = [name.rsplit(".", 1)[0] for name in TRACKS]


def wait_until(what, condition, timeout=20.0):
    """Polls `condition` until it gives something true, which it returns."""
    deadline = time.monotonic() + timeout
    while True:
        found = condition()
        if found:
            return found
        if time.monotonic() > deadline:
            raise HarnessError("waited %.0f s for %s" % (timeout, what))
        time.sleep(0.1)


def kept_lines():
    """The entries of the state file as it is on the disk now, or None without one."""
    path = kept_state_file()
    if path is None:
        return None
    data = path.read_bytes()
    head = data.split(b"\r\n", 5)
    if len(head) < 6 or head[0] != b"Kestrune state 1" or not head[4].startswith(b"list "):
        raise HarnessError("not a state file: %r" % data[:200])
    listed = head[5]
    if len(listed) != int(head[4][5:]):
        raise HarnessError("a torn state file: %d list bytes, %s said" % (len(listed), head[4]))
    return [line for line in listed.split(b"\r\n")[:-1]]


class FineRecording(Recording):
    window = 0.1


class KeptState(E2ETestCase):

    def start(self, keep_state):
        program = self.launch(KESTRUNE_EXE, keep_state=keep_state)
        main = wait_window(MAIN_CAPTION, process=program)
        return program, main, main.find(cls="ListBox")

    def lines(self, box, count):
        return wait_until("%d lines" % count, lambda: (lambda b: b if len(b.listbox.lines) == count else None)(box.refreshed()))

    def track(self, main):
        tracks = [w for w in main.walk() if (w.client.width, w.client.height) == TRACK_SIZE]
        self.assertEqual(len(tracks), 1, "one volume track")
        return tracks[0]

    def level_while_playing(self, recorder, start_play, seconds=2.5):
        with recorder:
            start_play()
            time.sleep(seconds)
        heard = FineRecording(recorder.path)
        start = heard.sound_start()
        self.assertIsNotNone(start, "nothing heard: %r" % heard)
        windows = sorted(heard.levels[int((start + 0.3) / heard.window):int((start + 1.8) / heard.window)])
        self.assertGreaterEqual(len(windows), 10, "too short a stretch of %r" % heard)
        return windows[len(windows) // 2]

    def test_list_selection_and_volume_come_back_and_a_track_then_plays_at_the_kept_level(self):
        program, main, box = self.start(keep_state=False)
        self.assertEqual(drop_on(box, *[MEDIA / name for name in TRACKS]), DROP_ACCEPTED)
        box = self.lines(box, 3)
        full = self.level_while_playing(self.recorder("full"), lambda: double_click(*box.line_point(1)))
        track = self.track(main)
        press(*track.client_point(50, 5))
        time.sleep(0.5)
        release()
        main.close()
        self.assertEqual(program.wait(), 0)
        self.assertEqual([line.rsplit(b"\\", 1)[-1] for line in kept_lines()], [name.encode() for name in TRACKS])

        program, main, box = self.start(keep_state=True)
        box = self.lines(box, 3)
        self.assertEqual(box.listbox.lines, LINES)
        self.assertEqual(box.listbox.current, 1, "the selection came back")
        time.sleep(0.5)   # the start tick, 50 ms after the loop runs, draws the thumb
        shot = self.screenshot(self.track(main).client, "thumb-after-restart")
        columns = [x for x in range(shot.width) if any(shot.pixel(x, y) != TEAL for y in range(shot.height))]
        self.assertEqual((columns[0], columns[-1]) if columns else None, (40, 59), "the thumb where it was left")

        half = self.level_while_playing(self.recorder("kept"), lambda: double_click(*box.line_point(1)))
        self.assertAlmostEqual(half - full, -6.0, delta=1.5, msg="full %.1f dBFS, after restart %.1f dBFS" % (full, half))
        main.close()
        self.assertEqual(program.wait(), 0)

    def test_a_kill_during_a_large_drop_leaves_a_list_that_opens_from_before_or_after(self):
        folder = self.artifacts / "many"
        folder.mkdir()
        for i in range(3000):
            (folder / ("t%04d.mp3" % i)).write_bytes(b"")
        program, main, box = self.start(keep_state=False)
        self.assertEqual(drop_on(box, *[MEDIA / name for name in TRACKS]), DROP_ACCEPTED)
        self.lines(box, 3)
        wait_until("the three tracks kept", lambda: kept_lines() and len(kept_lines()) == 3)

        self.assertEqual(drop_on(box, folder), DROP_ACCEPTED)
        wait_until("the folder's lines coming in", lambda: len(box.refreshed().listbox.lines) > 3)
        time.sleep(0.4)   # into the write that follows the drop, if it has not settled yet
        program.kill()

        kept = kept_lines()
        self.assertIn(len(kept), (3, 3003), "the list before the drop or after it")
        program, main, box = self.start(keep_state=True)
        box = self.lines(box, len(kept))
        self.assertEqual(box.listbox.lines[:3], LINES)
        main.close()
        self.assertEqual(program.wait(), 0)
