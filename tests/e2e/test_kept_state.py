"""Kestrune.exe keeps its playlist, the place in it and the volume from one run to the next:
closed and started again it shows the same lines with the same selection and the volume thumb
where it was left, and a track played then sounds at that level; killed during a drop, it
starts again with a list that opens, the one before the drop or the one after; finding no state
file but the copies an earlier version's killed replace left, it starts with the newest whole one."""

import time

from harness import MEDIA, E2ETestCase, HarnessError, click, kept_state_file, press, release, wait_until

TEAL = (124, 193, 205)
TRACKS = ["tone440-3s.mp3", "pitch440-20s.mp3", "pitch550-3s.mp3"]
LINES = [name.rsplit(".", 1)[0] for name in TRACKS]


def kept_entries():
    """The entries of the state file as it is on the disk now; None without one."""
    path = kept_state_file()
    if path is None:
        return None
    data = path.read_bytes()
    head = data.split(b"\r\n", 7)
    if len(head) < 8 or head[0] != b"Kestrune state 2" or not head[6].startswith(b"list "):
        raise HarnessError("not a state file: %r" % data[:200])
    listed = head[7]
    if len(listed) != int(head[6][5:]):
        raise HarnessError("a torn state file: %d list bytes where %s" % (len(listed), head[6]))
    return listed.split(b"\r\n")[:-1]


class KeptState(E2ETestCase):

    def level_of_line(self, player, index, name):
        """The median level of a second and a half of line `index` played by a double click."""
        with self.recorder(name, window=0.1) as recorder:
            player.play_line(index)
            pitch, start, _ = recorder.wait_tone(440, seconds=1.8)
        windows = sorted(recorder.recording.levels[int((start + 0.3) / 0.1):int((start + 1.8) / 0.1)])
        self.assertGreaterEqual(len(windows), 10, "too short a stretch of %r" % recorder.recording)
        return windows[len(windows) // 2]

    def test_list_selection_and_volume_come_back_and_a_track_then_plays_at_the_kept_level(self):
        player = self.start_player(tracks=[MEDIA / name for name in TRACKS])
        full = self.level_of_line(player, 1, "full")
        press(*player.volume.client_point(50, 5))
        try:
            wait_until(lambda: self.thumb_columns(player, "held") == (40, 59), "the thumb under the pointer at 50")
        finally:
            release()
        self.assertEqual(player.close(), 0)
        self.assertEqual([line.rsplit(b"\\", 1)[-1] for line in kept_entries()], [n.encode() for n in TRACKS])

        player = self.start_player(keep_state=True)
        self.assertEqual(player.wait_lines(3), LINES)
        self.assertEqual(player.listbox().current, 1, "the selection came back")
        # The start tick draws the thumb 50 ms into the loop.
        wait_until(lambda: self.thumb_columns(player, "after-restart") == (40, 59),
                   lambda: "the thumb at 40..59 after the restart; it covers %r" % (self.thumb_columns(player, "last"),))
        kept = self.level_of_line(player, 1, "kept")
        self.assertAlmostEqual(kept - full, -6.0, delta=1.5, msg="full %.1f dBFS, after the restart %.1f dBFS" % (full, kept))
        self.assertEqual(player.close(), 0)

    def thumb_columns(self, player, name):
        """The first and last columns of the volume track that are not the bare track."""
        shot = self.screenshot(player.volume.client, "thumb-" + name)
        columns = [x for x in range(shot.width) if any(shot.pixel(x, y) != TEAL for y in range(shot.height))]
        return (columns[0], columns[-1]) if columns else None

    def test_a_kill_during_a_large_drop_leaves_a_list_that_opens_from_before_or_after(self):
        folder = self.artifacts / "many"
        folder.mkdir(exist_ok=True)
        for i in range(3000):
            (folder / ("t%04d.mp3" % i)).write_bytes(b"")
        player = self.start_player(tracks=[MEDIA / name for name in TRACKS])
        wait_until(lambda: kept_entries() and len(kept_entries()) == 3, "the three tracks kept")

        player.drop(folder)
        wait_until(lambda: len(player.lines()) > 3, "the folder's lines coming in")
        player.program.kill()

        kept = kept_entries()
        self.assertIn(len(kept), (3, 3003), "the list from before the drop or after it")
        player = self.start_player(keep_state=True)
        self.assertEqual(player.wait_lines(len(kept))[:3], LINES)
        self.assertEqual(player.close(), 0)

    def test_a_start_without_a_state_file_takes_the_newest_whole_copy_and_its_first_write_tidies_up(self):
        player = self.start_player(tracks=[MEDIA / name for name in TRACKS[:2]])
        self.assertEqual(player.close(), 0)
        older = kept_state_file().read_bytes()
        player = self.start_player(keep_state=True)
        player.wait_lines(2)
        player.drop(MEDIA / TRACKS[2])
        player.wait_lines(3)
        self.assertEqual(player.close(), 0)
        state = kept_state_file()
        newer = state.read_bytes()
        # As a kill between the two renames of an earlier version's replace left them: the old
        # state under the backup name, the new one in the new file; and a later copy cut short.
        state.unlink()
        (state.parent / "~kestrune-3999999996-7-1.tmp").write_bytes(older)
        time.sleep(0.05)   # the file system's times are a few milliseconds coarse
        (state.parent / "~kestrune-3999999996-7-0.tmp").write_bytes(newer)
        time.sleep(0.05)
        (state.parent / "~kestrune-3999999996-8-0.tmp").write_bytes(newer[:-5])

        player = self.start_player(keep_state=True)
        self.assertEqual(player.wait_lines(3), LINES, "the newest copy that reads whole")
        click(*player.line_point(0))
        wait_until(lambda: kept_state_file() is not None, "the state written after the click")
        wait_until(lambda: sorted(p.name for p in state.parent.iterdir()) == ["state.kst"],
                   lambda: "the state file alone in its folder; it holds %r" % sorted(p.name for p in state.parent.iterdir()))
        self.assertEqual(len(kept_entries()), 3)
        self.assertEqual(player.close(), 0)
